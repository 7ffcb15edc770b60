find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)

# Recast and Detour come without a CMake file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

# What only the platform layer may use.
add_library(paws_platform_libraries INTERFACE)
target_include_directories(paws_platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(paws_platform_libraries INTERFACE
  PkgConfig::MEDIA nlohmann_json::nlohmann_json box2d::box2d ${RECAST_LIBRARY} ${DETOUR_LIBRARY}
  ${DETOUR_CROWD_LIBRARY})
