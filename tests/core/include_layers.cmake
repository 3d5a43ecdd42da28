# The core's code keeps one direction: the locale's interface stands alone; image/ (the image,
# the memory map, the tables, the text and the pricing) stands on it; the loaded game (game.h)
# on image/; files/ and editing/ on the game, neither on the other; reports/ on all of them.
# Run as `cmake -DSOURCE_DIR=<src/core> -P include_layers.cmake`; it fails naming every include
# that points the wrong way.
cmake_minimum_required(VERSION 3.25)

# Each layer, lowest first; the names of one entry are peers and may not include one another.
set(layers user_locale image game "files editing" reports)

set(rank 0)
foreach(entry IN LISTS layers)
  string(REPLACE " " ";" names "${entry}")
  foreach(name IN LISTS names)
    set(rank_of_${name} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The layer of a file or an include: its folder, or for a file at the top its own name.
function(layer_of path result)
  if(path MATCHES "/")
    string(REGEX REPLACE "/.*" "" name "${path}")
  else()
    string(REGEX REPLACE "\\.(h|cpp)$" "" name "${path}")
  endif()
  set(${result} "${name}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(wrong "")
foreach(source IN LISTS sources)
  layer_of("${source}" folder)
  if(NOT DEFINED rank_of_${folder})
    string(APPEND wrong "  ${source}: it belongs to no layer\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
    if(NOT EXISTS "${SOURCE_DIR}/${header}")
      continue()  # not the core's
    endif()
    layer_of("${header}" target)
    if(target STREQUAL folder OR rank_of_${target} LESS rank_of_${folder})
      continue()
    endif()
    string(APPEND wrong "  ${source}: ${line}\n")
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "Includes that point the wrong way:\n${wrong}")
endif()
