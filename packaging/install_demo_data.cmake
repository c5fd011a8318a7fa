# Run by `cmake --install`: makes sure the build folder BUILD_DIR holds the demo DATA before it
# is copied, without ever reaching the network. DATA that is there is used as it is; otherwise
# the generator runs only when its npm packages are installed already (in GENERATOR_DIR), and
# the install stops with what to run first when they are not.
cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD_DIR GENERATOR_DIR MAKE_DEMO_DATA)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

if(IS_DIRECTORY "${BUILD_DIR}/DATA")
  return()
endif()
if(NOT IS_DIRECTORY "${GENERATOR_DIR}/node_modules")
  message(FATAL_ERROR
    "${BUILD_DIR} has no DATA yet, and an install does not download the generator's npm "
    "packages. Run this first (it needs the network once), then install again:\n"
    "  ${MAKE_DEMO_DATA} ${BUILD_DIR}")
endif()
execute_process(COMMAND "${MAKE_DEMO_DATA}" "${BUILD_DIR}" RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "the demo content could not be generated")
endif()
