find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(ENGINE REQUIRED sdl2 SDL2_image glesv2 freetype2 ode openal sqlite3 pugixml libcurl)

# Only include paths and libraries: the packages' compile flags would spoil the shared precompiled header.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LINK_LIBRARIES})
