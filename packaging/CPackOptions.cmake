# Read by cpack as it makes each package (CPACK_PROJECT_CONFIG_FILE).
#
# Without dpkg-shlibdeps CPack only warns, and makes a Debian package that
# depends on the font alone: one that installs anywhere and then fails to
# start for want of Qt. No package, then, rather than that one.
if(CPACK_GENERATOR STREQUAL "DEB")
    cmake_policy(PUSH)
    # A program is one that may be run, not any file of its name.
    cmake_policy(SET CMP0109 NEW)
    find_program(PLEXIDOR_SHLIBDEPS dpkg-shlibdeps)
    cmake_policy(POP)
    if(NOT PLEXIDOR_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is not installed, which finds the libraries the package depends on: "
            "install dpkg-dev (bash scripts/setup.sh run dpkg-dev)")
    endif()
endif()
