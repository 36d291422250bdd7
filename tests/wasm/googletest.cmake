# GoogleTest for the WebAssembly run: there is no GoogleTest built for the
# browser's system root, so it is built here with em++ from the sources that
# Debian's googletest package ships. Its targets carry the names the test
# folders use (GTest::gtest, GTest::gtest_main).
set(VP_GOOGLETEST_SOURCE /usr/src/googletest)
if(NOT EXISTS ${VP_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "${VP_GOOGLETEST_SOURCE} is missing: install the Debian package googletest.")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VP_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Not our code: it keeps its own flags, not the project's warnings.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")
