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

# The sounds are written by a program of their own. It is optimised in every preset, and links nothing of the game, so
# that it runs again only when its own sources change.
file(GLOB synth_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/content/sounds/*.cpp)
add_executable(trevant-synth ${synth_sources})
target_include_directories(trevant-synth PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(trevant-synth PRIVATE -O2 -fno-sanitize=all)
set(sounds_stamp ${CMAKE_BINARY_DIR}/sounds.stamp)
add_custom_command(OUTPUT ${sounds_stamp} DEPENDS trevant-synth
                   COMMAND trevant-synth ${ASSET_DIR}/sounds
                   COMMAND ${CMAKE_COMMAND} -E touch ${sounds_stamp} COMMENT "Synthesising the sounds")
list(APPEND ASSET_FILES ${sounds_stamp})

add_custom_target(assets ALL DEPENDS ${ASSET_FILES})
