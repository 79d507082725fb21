# The compiler, its warnings and the ways in which builds are kept fast.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Ravelin needs clang 19 or later: g++ 12 frees a capturing lambda twice when it shares an "
    "expression with co_await. Use `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
  -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  # The standard library of g++ 12 sets this off from inside its own std::stable_sort.
  -Wno-deprecated-declarations
  # One seed gives one result at every optimisation level.
  -ffp-contract=off)
add_link_options(-fuse-ld=lld)

option(RAVELIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(RAVELIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these, nothing that uses a precompiled header is ever found in the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
  list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
