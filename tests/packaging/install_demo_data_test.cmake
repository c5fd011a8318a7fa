# The install's demo content step (packaging/install_demo_data.cmake) in throw-away folders
# under WORK: it uses DATA that is there, runs the generator only when its packages are
# installed, and otherwise stops and says what to run, never running the generator itself.
cmake_minimum_required(VERSION 3.25)

foreach(variable SCRIPT WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
# A stand-in generator that records its call and writes DATA, as make-demo-data does.
set(generator "${WORK}/make-demo-data")
file(WRITE "${generator}" "#!/bin/sh\ntouch \"$1.generated\" && mkdir -p \"$1/DATA\"\n")
file(CHMOD "${generator}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# case: DATA present?, node_modules present?, should succeed?, should the generator run?
foreach(case "data;no-packages;ok;not-run" "no-data;no-packages;fails;not-run"
             "no-data;packages;ok;run")
  list(GET case 0 data)
  list(GET case 1 packages)
  list(GET case 2 outcome)
  list(GET case 3 run)
  set(build "${WORK}/${data}-${packages}/build")
  set(tool "${WORK}/${data}-${packages}/tool")
  file(MAKE_DIRECTORY "${build}" "${tool}")
  if(data STREQUAL "data")
    file(MAKE_DIRECTORY "${build}/DATA")
  endif()
  if(packages STREQUAL "packages")
    file(MAKE_DIRECTORY "${tool}/node_modules")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${build} -DGENERATOR_DIR=${tool}
      -DMAKE_DEMO_DATA=${generator} -P "${SCRIPT}"
    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(outcome STREQUAL "ok" AND NOT result EQUAL 0)
    message(FATAL_ERROR "${case}: the step failed:\n${said}")
  endif()
  if(outcome STREQUAL "fails")
    if(result EQUAL 0)
      message(FATAL_ERROR "${case}: the step succeeded without DATA or the generator's packages")
    endif()
    # CMake wraps a message's lines at spaces, where a long folder name puts them.
    string(REGEX REPLACE "[ \n]+" " " flat "${said}")
    string(FIND "${flat}" "Run this first" tells)
    string(FIND "${flat}" "${generator} ${build}" command)
    if(tells EQUAL -1 OR command EQUAL -1)
      message(FATAL_ERROR "${case}: the message does not say what to run:\n${said}")
    endif()
  endif()
  if(run STREQUAL "run" AND NOT EXISTS "${build}.generated")
    message(FATAL_ERROR "${case}: the generator did not run")
  endif()
  if(run STREQUAL "not-run" AND EXISTS "${build}.generated")
    message(FATAL_ERROR "${case}: the generator ran")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
