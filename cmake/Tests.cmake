find_package(GTest REQUIRED)
include(GoogleTest)

# Test code is not worth optimising, and compiles in half the time this way.
function(menagerie_test_code target)
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE GTest::gmock)
    target_precompile_headers(${target} PRIVATE ${MENAGERIE_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
endfunction()

menagerie_library(test_support tests/support USES platform)
menagerie_test_code(test_support)
set_property(SOURCE tests/support/test_paths.cpp PROPERTY COMPILE_DEFINITIONS
             MENAGERIE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" MENAGERIE_BUILD_DIR="${CMAKE_BINARY_DIR}")

menagerie_library(game_support tests/game_support USES test_support driver game framework platform)
menagerie_test_code(game_support)

# menagerie_tests(FOLDER USES layers…): the program FOLDER_tests, from every source below tests/FOLDER.
function(menagerie_tests folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    set(name ${folder}_tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    add_executable(${name} ${sources})
    menagerie_expose(${name} tests/${folder})
    menagerie_use(${name} test_support ${ARG_USES})
    menagerie_test_code(${name})
    target_link_libraries(${name} PRIVATE GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

menagerie_tests(platform USES server platform)
# Some of its tests make malformed inputs for the libraries themselves.
target_link_libraries(platform_tests PRIVATE platform_libraries)
menagerie_tests(framework USES server framework platform)
menagerie_tests(game USES game_support driver server game framework platform)
menagerie_tests(tools USES game_support baker driver server game framework platform)
