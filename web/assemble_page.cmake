# Puts the page together as one file that needs nothing beside it:
#   cmake -DTEMPLATE=page.html -DMODULE=module.js "-DSTYLES=a.css;b.css"
#         "-DSCRIPTS=x.js;y.js" -DOUTPUT=videopoker.html -P assemble_page.cmake
# The template's @STYLE@ takes every stylesheet, @SCRIPTS@ the module and then
# every script, each in a <script> element of its own, in the order given.
cmake_minimum_required(VERSION 3.25)

function(read_inlinable file out)
  if(file STREQUAL "")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  file(READ ${file} text)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${file} contains </script, which would end its element early")
  endif()
  string(FIND "${lower}" "</style" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${file} contains </style, which would end its element early")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(style "")
foreach(file IN LISTS STYLES)
  read_inlinable("${file}" text)
  string(APPEND style "${text}")
endforeach()

set(scripts "")
foreach(file IN LISTS MODULE SCRIPTS)
  if(file STREQUAL "")
    continue()
  endif()
  read_inlinable("${file}" text)
  string(APPEND scripts "<script>\n${text}\n</script>\n")
endforeach()

file(READ ${TEMPLATE} page)
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCRIPTS@" "${scripts}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
