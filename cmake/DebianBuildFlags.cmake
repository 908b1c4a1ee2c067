# Debian's build flags, as dpkg-buildflags gives them to every Debian package,
# with all of its hardening: fortified C library calls, a stack protector, and
# relocations made read-only and bound at start (relro, bindnow). The build
# type keeps the say over optimisation and debugging information; a build
# without optimisation leaves the flags out, since fortifying needs it.
option(KELVOR_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags from dpkg-buildflags" ON)

find_program(KELVOR_DPKG_BUILDFLAGS dpkg-buildflags)
if(KELVOR_DEBIAN_BUILD_FLAGS AND KELVOR_DPKG_BUILDFLAGS AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(kelvor_debian_flags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${KELVOR_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=")
        set(kelvor_debian_${kind} ${flags})
    endforeach()
    add_compile_options(${kelvor_debian_CPPFLAGS} ${kelvor_debian_CXXFLAGS})
    add_link_options(${kelvor_debian_LDFLAGS})
    string(JOIN " " shown ${kelvor_debian_CPPFLAGS} ${kelvor_debian_CXXFLAGS} ${kelvor_debian_LDFLAGS})
    message(STATUS "Debian build flags: ${shown}")
endif()
