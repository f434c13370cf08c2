set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share the cache; the sloppiness lets it hold precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave fields out on purpose. Without contraction a seed gives the same run on every machine.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # The first two report the standard library's own code in GCC 12, the third every copy of a small vector.
  add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-range-loop-construct)
endif()
if(TREVANT_STRICT)
  add_compile_options(-Werror)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(TREVANT_SANITIZE)
  add_compile_options(-fsanitize=${TREVANT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TREVANT_SANITIZE})
endif()

set(COMMON_HEADERS <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list>
    <map> <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# The first target to ask owns the precompiled header, and the others reuse it.
function(use_project_settings target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE glm::glm fmt::fmt)
  get_property(owner GLOBAL PROPERTY COMMON_HEADERS_OWNER)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS})
    set_property(GLOBAL PROPERTY COMMON_HEADERS_OWNER ${target})
  endif()
endfunction()
