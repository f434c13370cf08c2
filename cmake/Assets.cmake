# The programs find their assets in ../share/trevant, in the build folder as in an installation.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/share/trevant)
set(ASSET_FILES)

macro(package_asset source name)
  add_custom_command(OUTPUT ${ASSET_DIR}/${name} DEPENDS ${source}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_DIR}/${name} COMMENT "Packaging ${name}")
  list(APPEND ASSET_FILES ${ASSET_DIR}/${name})
endmacro()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name ${names})
  package_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_path(ROBOTO_DIR Roboto-BlackItalic.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF truetype/roboto/unhinted google-roboto TTF)
foreach(face BlackItalic Black Bold Medium)
  package_asset(${ROBOTO_DIR}/Roboto-${face}.ttf fonts/Roboto-${face}.ttf)
endforeach()

add_custom_target(assets ALL DEPENDS ${ASSET_FILES})
