# Read by cpack before it makes the package. Without dpkg-shlibdeps (or the
# file program it is fed through) CPack still writes a .deb, but one with no
# Depends line, which installs where SDL is missing and then cannot start:
# so no package is made at all.
cmake_policy(SET CMP0109 NEW)  # a program must be executable to be found
foreach(tool_and_package IN ITEMS "dpkg-shlibdeps:dpkg-dev" "file:file")
  string(REPLACE ":" ";" pair ${tool_and_package})
  list(GET pair 0 tool)
  list(GET pair 1 package)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool}, which works out the package's Depends line, is missing: "
                        "install the Debian package ${package}")
  endif()
endforeach()
