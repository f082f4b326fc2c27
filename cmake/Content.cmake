set(MENAGERIE_PACKAGE ${CMAKE_BINARY_DIR}/package)

# menagerie_package(NAME FOLDERS…): bakes the content folders into NAME in the build folder. It runs in every build; the
# baker itself sees when there is nothing to do. The drawing libraries keep caches until exit, hence no leak check.
function(menagerie_package name)
    add_custom_target(${name} ALL
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake> --content ${ARGN}
                --package ${CMAKE_BINARY_DIR}/${name} --cache ${CMAKE_BINARY_DIR}/bake_cache --code tools/bake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Baking ${name}"
        VERBATIM)
    add_dependencies(${name} bake)
endfunction()

menagerie_package(package content)
menagerie_package(test_package content/kit tests/content)

function(menagerie_needs package)
    foreach(target IN LISTS ARGN)
        if(TARGET ${target})
            add_dependencies(${target} ${package})
        endif()
    endforeach()
endfunction()

# Deferred until the test programs exist.
cmake_language(DEFER CALL menagerie_needs package menagerie drive game_tests)
cmake_language(DEFER CALL menagerie_needs test_package tools_tests)
cmake_language(DEFER CALL add_dependencies tools_tests menagerie drive)
