# The Debian package, made by cpack --preset package from what the install
# rules put in place. Its Depends line is dpkg-shlibdeps' reading of the
# libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The videopoker developers")
set(CPACK_PACKAGE_CONTACT "The videopoker developers <developers@videopoker.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jacks or better video poker, played from the keyboard")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_PACKAGE_HOMEPAGE_URL ${VP_HOMEPAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/deb-tools.cmake)
# What deb-tools.cmake dates the package by: the commit of the sources, or
# without git the release date at midnight UTC, counted in days from the
# civil date (years from March, so that the leap day ends a year).
set(CPACK_VP_SOURCE_DIR ${PROJECT_SOURCE_DIR})
string(REGEX MATCH "^([0-9]+)-([0-9][0-9])-([0-9][0-9])$" release_date ${VP_RELEASE_DATE})
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "1${CMAKE_MATCH_2} - 100")  # "08" is no octal number
math(EXPR day "1${CMAKE_MATCH_3} - 100")
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
endif()
math(EXPR era_year "${year} % 400")
math(EXPR year_day "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR era_day "${era_year} * 365 + ${era_year} / 4 - ${era_year} / 100 + ${year_day}")
math(EXPR CPACK_VP_RELEASE_EPOCH "((${year} / 400) * 146097 + ${era_day} - 719468) * 86400")

include(CPack)
