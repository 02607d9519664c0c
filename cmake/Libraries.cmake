find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE REQUIRED sdl2 glesv2 egl bullet-float64 openal sqlite3 freetype2)
pkg_check_modules(COMMON REQUIRED fmt stb)

# What only the engine may see. Their own compiler flags are left out: they would spoil the precompiled headers.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LINK_LIBRARIES} Recast Detour DetourCrowd)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE ${COMMON_LINK_LIBRARIES})
