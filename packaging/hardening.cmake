# Debian's hardening flags for the program and the code linked into it, as dpkg-buildflags
# gives them to every Debian package. The build type keeps deciding optimisation and debug
# information, so their -O and -g are left out; _FORTIFY_SOURCE needs an optimised build.
option(LAGUNOV_HARDENING "Build the program with the hardening flags of dpkg-buildflags" ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LAGUNOV_HARDENING OR LAGUNOV_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (dpkg-dev) not found: the program is built without hardening flags")
  return()
endif()

function(lagunov_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g)")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

lagunov_buildflags(CPPFLAGS cppFlags)
lagunov_buildflags(CFLAGS cFlags)
lagunov_buildflags(CXXFLAGS cxxFlags)
lagunov_buildflags(LDFLAGS ldFlags)
foreach(target lagunov ${LAGUNOV_LIBRARIES})
  target_compile_options(${target} PRIVATE ${cppFlags} "$<$<COMPILE_LANGUAGE:C>:${cFlags}>"
                         "$<$<COMPILE_LANGUAGE:CXX>:${cxxFlags}>")
endforeach()
target_link_options(lagunov PRIVATE ${ldFlags})
