# The core's code keeps one direction: the locale's interface stands alone; image/ (the image,
# the memory map, the tables, the text and the pricing) stands on it; the loaded game (game.h)
# on image/; files/ and editing/ on the game, neither on the other; reports/ on all of them;
# sheets/, the spreadsheet's import and export over the edits and the reports, on top.
# Run as `cmake -DSOURCE_DIR=<src/core> -P include_layers.cmake`; it fails naming every include
# that points the wrong way.
cmake_minimum_required(VERSION 3.25)

# Each layer, lowest first; the names of one entry are peers and may not include one another.
set(layers user_locale image game "files editing" reports sheets)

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

# Appends to `wrong` each include of `source` that points up, or that it belongs to no layer.
function(check source)
  layer_of("${source}" folder)
  if(NOT DEFINED rank_of_${folder})
    set(wrong "${wrong}  ${source}: it belongs to no layer\n" PARENT_SCOPE)
    return()
  endif()
  # The includes at the start of a line; those that name a header of the core are checked.
  file(READ "${SOURCE_DIR}/${source}" text)
  string(REGEX MATCHALL "\n#include \"[^\"]+\"" includes "\n${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" header "${include}")
    layer_of("${header}" target)
    if(EXISTS "${SOURCE_DIR}/${header}" AND NOT target STREQUAL folder AND
       NOT rank_of_${target} LESS rank_of_${folder})
      string(APPEND wrong "  ${source}: #include \"${header}\"\n")
    endif()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

set(wrong "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(source IN LISTS sources)
  check("${source}")
endforeach()
if(wrong)
  message(FATAL_ERROR "Includes that point the wrong way:\n${wrong}")
endif()
