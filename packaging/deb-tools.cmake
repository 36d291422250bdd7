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

# The same commit makes the same package, byte for byte: every time in it
# (the archive members', the files') is the commit's, unless the caller set
# SOURCE_DATE_EPOCH. Outside a git checkout, the release date stands in.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_VP_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_failed ERROR_QUIET)
  if(git_failed OR NOT commit_time MATCHES "^[0-9]+$")
    set(commit_time ${CPACK_VP_RELEASE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
endif()
