set(MENAGERIE_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string> <string_view>
    <typeindex> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target the headers of one folder and of no other, so that including a higher layer does not compile.
function(menagerie_expose target folder)
    set(link ${CMAKE_BINARY_DIR}/include/${target}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include/${target})
endfunction()

# Components and asset types register themselves, so a program takes every object file of the layers it uses.
function(menagerie_use target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# menagerie_library(NAME FOLDER [USES layers…]): every source below the folder, apart from a main.cpp.
function(menagerie_library name folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    menagerie_expose(${name} ${folder})
    menagerie_use(${name} ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${MENAGERIE_COMMON_HEADERS})
    if(MENAGERIE_QUICK AND NOT name MATCHES "^(platform|baker)$")
        target_compile_options(${name} PRIVATE -O0)
    endif()
endfunction()

function(menagerie_program name main)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    menagerie_use(${name} ${ARG_USES})
    target_compile_options(${name} PRIVATE -O0)
endfunction()
