# Targets whose sources are found by folder, so that a new file touches no build file.

add_library(precompiled STATIC ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <fstream> <functional> <list> <map>
    <memory> <numeric> <optional> <random> <set> <source_location> <span> <sstream> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector>)

function(use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# All sources and headers under the given folders, except the main.cpp of programs.
function(find_sources result)
    set(found)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND found ${files})
    endforeach()
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Precompiled.cpp PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS ... [USES layers...] [LIBRARIES system libraries...])
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    find_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})

    set(header_folders ${sources})
    list(FILTER header_folders INCLUDE REGEX "\\.h$")
    list(TRANSFORM header_folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES header_folders)
    if(name MATCHES "^engine")
        target_include_directories(${name} PRIVATE ${header_folders})
    else()
        target_include_directories(${name} PUBLIC ${header_folders})
    endif()

    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
    use_precompiled_header(${name})
endfunction()

# add_program(name main.cpp USES layers...)
function(add_program name main)
    cmake_parse_arguments(program "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${program_USES})
    use_precompiled_header(${name})
endfunction()
