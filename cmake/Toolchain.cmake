# How everything is compiled and where it goes.

option(KELMORA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(KELMORA_THREAD_SANITIZE "Build with the thread sanitizer, which reports data races" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

# Fused multiply-add would make fights replay differently from one processor to the next.
add_compile_options(-Wall -Wextra -ffp-contract=off -fPIC -fno-semantic-interposition)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # The linker of the compiler's own release, whatever other one the machine has as its plain ld.lld.
    string(REGEX MATCH "^[0-9]+" compiler_major ${CMAKE_CXX_COMPILER_VERSION})
    find_program(LLD NAMES ld.lld-${compiler_major} ld.lld REQUIRED)
    add_link_options(-fuse-ld=lld --ld-path=${LLD})
endif()

if(KELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)  # an index that is wrong, yet stays inside its object
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)  # what guides the fuzzers
    add_link_options(-fsanitize=address,undefined)
    # Programs only: the runtime's own defaults are weak, so ours must be strong, and so be linked once. A library's
    # archive that carried them would clash when it is linked whole into the game's library.
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_defaults>)
endif()

if(KELMORA_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_library(thread_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerDefaults.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:thread_sanitizer_defaults>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
