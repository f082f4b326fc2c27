find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 egl freetype2 openal sqlite3 libcurl libcrypto libzstd
                  libxxhash stb imgui libnotify)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM Recast Detour DetourCrowd Threads::Threads)

pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fluidsynth freetype2 libzstd libxxhash stb)
add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE PkgConfig::BAKE Recast Detour Threads::Threads)

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
