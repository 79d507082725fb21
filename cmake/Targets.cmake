# How layers and programs are declared.

# Sets `result` to every source file below the given folders.
function(ravelin_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ravelin_layer(<name> FOLDERS <folder>... [EXCLUDE <regex>] [PRECOMPILE <header>...])
#
# A layer is made of whole folders. Link it as Ravelin::<name>, which passes all its objects on to the
# program, because components register themselves and an archive would lose them.
function(ravelin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "FOLDERS;PRECOMPILE")
  ravelin_sources(sources ${arg_FOLDERS})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  add_library(Whole${name} INTERFACE)
  target_link_libraries(Whole${name} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
  add_library(Ravelin::${name} ALIAS Whole${name})
  if(arg_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE})
  endif()
endfunction()

# Holds for the targets that this folder declares from here on. Optimising instrumented code doubles
# the time that it takes to compile, and only the engine's inner loops win that back.
function(ravelin_sanitize_unoptimised)
  if(RAVELIN_SANITIZE)
    add_compile_options(-O0)
  endif()
endfunction()
