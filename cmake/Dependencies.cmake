# The system libraries, all from packages.txt.

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
find_file(TEXT_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET jdk NORMALIZE ${javac}/../..)
set(JNI_INCLUDE_DIRS ${jdk}/include ${jdk}/include/linux)
set(JVM_LIBRARY ${jdk}/lib/server/libjvm.so)

# Imports PkgConfig::<name>, without the compiler options that would not match the precompiled header.
function(import_libraries name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    get_target_property(options PkgConfig::${name} INTERFACE_COMPILE_OPTIONS)
    list(FILTER options INCLUDE REGEX "^-D")
    list(FILTER options EXCLUDE REGEX "^-D_")
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
endfunction()

import_libraries(Media sdl2 SDL2_image SDL2_mixer glesv2 freetype2)
import_libraries(Curl libcurl)
import_libraries(Crypto libcrypto)
import_libraries(Zip minizip zlib)
import_libraries(Art librsvg-2.0 pangocairo)
import_libraries(Deflate libdeflate)
import_libraries(Sqlite sqlite3)
import_libraries(HttpServer cpp-httplib)
add_link_options(-Wl,--as-needed)
