find_package(benchmark REQUIRED)

file(GLOB sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(bench ${sources})
menagerie_expose(bench bench)
menagerie_use(bench game_support test_support driver game framework platform)
target_link_libraries(bench PRIVATE benchmark::benchmark_main)
add_dependencies(bench package)
