# The platform layer, and the programs that draw.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 egl sqlite3 libcurl)

brackwater_library(platform src/platform)
target_link_libraries(platform PUBLIC engine PkgConfig::PlatformLibraries)
if(BRACKWATER_SANITIZE)
    target_sources(platform INTERFACE ${PROJECT_SOURCE_DIR}/tools/sanitizers/SystemLeaks.cpp)
endif()
target_compile_options(platform PRIVATE $<$<CONFIG:Debug>:-O1>)

add_executable(brackwater src/main.cpp)
add_dependencies(brackwater word_lists)
target_link_libraries(brackwater PRIVATE game publisher platform)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE playtest_core platform source_folder)

brackwater_executable(preview tools/preview)
target_link_libraries(preview PRIVATE game publisher platform source_folder)

# Only an optimised build gives figures worth having.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    find_package(benchmark REQUIRED)
    find_library(DetourCrowdLibrary DetourCrowd REQUIRED)
    brackwater_executable(bench tools/bench)
    target_link_libraries(bench
        PRIVATE playtest_core platform source_folder benchmark::benchmark ${DetourCrowdLibrary} ${DetourLibrary})
endif()
