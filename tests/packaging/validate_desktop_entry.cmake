# Installs the menu entry into PREFIX from the build folder BUILD_DIR, then lets
# desktop-file-validate judge it: errors and warnings fail (hints do not), the entry must
# start the game in the folder it was installed into, and every other line (the Japanese names
# among them) must be the template's, byte for byte.
cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD_DIR PREFIX VALIDATOR TEMPLATE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS "${VALIDATOR}")
  message(FATAL_ERROR "desktop-file-validate is missing: install desktop-file-utils (scripts/install-deps)")
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component menu_entry
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(entry "${PREFIX}/vorn-quiz.desktop")
execute_process(
  COMMAND "${VALIDATOR}" --no-hints "${entry}"
  RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate rejects the installed entry:\n${said}")
endif()

# UTF-8: without it file(STRINGS) drops every other byte, and a folder or a name in Japanese
# with it.
file(STRINGS "${entry}" lines ENCODING UTF-8)
foreach(expected "Exec=\"${PREFIX}/vorn-quiz\"" "Path=${PREFIX}" "Icon=${PREFIX}/vorn-quiz.svg")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "the installed entry has no line ${expected}:\n${lines}")
  endif()
endforeach()
file(STRINGS "${TEMPLATE}" template_lines ENCODING UTF-8)
foreach(expected IN LISTS template_lines)
  if(NOT expected MATCHES "@GAME_DIR@" AND NOT expected IN_LIST lines)
    message(FATAL_ERROR "the installed entry has no line ${expected}:\n${lines}")
  endif()
endforeach()
if(NOT EXISTS "${PREFIX}/vorn-quiz.svg")
  message(FATAL_ERROR "the icon the entry names was not installed")
endif()
file(REMOVE_RECURSE "${PREFIX}")
