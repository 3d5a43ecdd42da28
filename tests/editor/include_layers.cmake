# The window's code keeps one direction: the shared controls and state in window/ depend on no
# other folder of the window; the shared services beside them (the prompts, the file commands,
# the team display, the list machinery, ...) depend on window/ and on one another; an area of
# handlers depends on those but never on another area; form/ assembles them all. Run as
# `cmake -DSOURCE_DIR=<src/editor> -P include_layers.cmake`; it fails naming every include that
# points the wrong way.
cmake_minimum_required(VERSION 3.25)

set(base window)
set(shared prompts commands desktop teamview stripes hints lists)
set(areas names managed transfers figures rankings leagues history session find spreadsheet
  recent help)
set(top form)
set(all ${base} ${shared} ${areas} ${top})

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(wrong "")
foreach(source IN LISTS sources)
  if(NOT source MATCHES "/")
    continue()  # main.cpp starts the program and may use everything
  endif()
  string(REGEX REPLACE "/.*" "" folder "${source}")
  if(NOT folder IN_LIST all)
    string(APPEND wrong "  ${source}: its folder belongs to no layer\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
    if(target STREQUAL folder OR NOT target IN_LIST all)
      continue()  # its own folder, or the core and the platform below the window
    endif()
    set(allowed FALSE)
    if(folder IN_LIST top)
      set(allowed TRUE)
    elseif(target IN_LIST base AND NOT folder IN_LIST base)
      set(allowed TRUE)
    elseif(target IN_LIST shared AND (folder IN_LIST shared OR folder IN_LIST areas))
      set(allowed TRUE)
    endif()
    if(NOT allowed)
      string(APPEND wrong "  ${source}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "Includes that point the wrong way:\n${wrong}")
endif()
