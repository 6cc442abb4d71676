# Shared compile settings for every Bistro target.
add_library(bistro_options INTERFACE)
target_compile_options(bistro_options INTERFACE
  -Wall -Wextra -Wpedantic
  # Game maths is single precision and must not depend on fused multiply-add.
  -ffp-contract=off)
if(BISTRO_WERROR)
  target_compile_options(bistro_options INTERFACE -Werror)
endif()
if(BISTRO_SANITIZE)
  target_compile_options(bistro_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bistro_options INTERFACE -fsanitize=address,undefined)
endif()
if(BISTRO_FUZZ)
  # Coverage for libFuzzer in every target; the fuzz programs link the fuzzer's own main.
  # clang 14 cannot emit coroutines checked by UBSan's function check together with coverage.
  target_compile_options(bistro_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
  target_link_options(bistro_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(BISTRO_RELEASE_BUILD)
  target_compile_definitions(bistro_options INTERFACE BISTRO_RELEASE=1)
endif()
target_compile_definitions(bistro_options INTERFACE
  BISTRO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  BISTRO_VERSION="${PROJECT_VERSION}")

# bistro_glob(<var> <dir>...): the .cpp files of the given folders (not recursive).
function(bistro_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# bistro_glob_tree(<var> <dir>): the .cpp files below a folder, recursively.
function(bistro_glob_tree out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A library that may not have sources yet still needs one translation unit.
function(bistro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_unit.cpp")
    if(NOT EXISTS "${stub}")
      file(WRITE "${stub}" "// ${name} has no sources of its own yet.\nnamespace { [[maybe_unused]] int unit = 0; }\n")
    endif()
    set(ARG_SOURCES "${stub}")
  endif()
  # Shared in the sanitizer tree: each of its test programs would otherwise hold a sanitized copy
  # of the whole game (over 100 MB each).
  if(BISTRO_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC bistro_options)
endfunction()
