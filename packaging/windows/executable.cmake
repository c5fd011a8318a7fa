# Included where vorn-quiz is defined, on Windows: what the executable itself carries.
#   - The game's icon, made now from packaging/vorn-quiz.svg (rsvg-convert draws each size,
#     icotool packs them; the largest is kept as PNG, as Windows takes it), and the version of
#     the CMake project, as Windows resources (vorn-quiz.rc.in, compiled by windres).
#   - No debug sections: static libstdc++ and the C runtime bring 1.6 MB of them. They are
#     kept beside the build in vorn-quiz.exe.debug, which the stripped executable names
#     (a debugger finds it there); the game folder holds the stripped executable only.

find_program(VORN_RSVG_CONVERT rsvg-convert)
find_program(VORN_ICOTOOL icotool)
if(NOT VORN_RSVG_CONVERT OR NOT VORN_ICOTOOL)
  message(FATAL_ERROR "The Windows game's icon is made with rsvg-convert and icotool: install "
                      "librsvg2-bin and icoutils (scripts/install-deps windows).")
endif()

set(_icon_svg "${PROJECT_SOURCE_DIR}/packaging/vorn-quiz.svg")
set(_icon_dir "${CMAKE_CURRENT_BINARY_DIR}/icon")
set(VORN_ICON_FILE "${_icon_dir}/vorn-quiz.ico")
set(_draw_sizes)
set(_icon_pngs)
foreach(_size 16 24 32 48 256)
  set(_png "${_icon_dir}/vorn-quiz-${_size}.png")
  list(APPEND _draw_sizes
    COMMAND "${VORN_RSVG_CONVERT}" -w ${_size} -h ${_size} -o "${_png}" "${_icon_svg}")
  if(_size EQUAL 256)
    list(APPEND _icon_pngs --raw=${_png})
  else()
    list(APPEND _icon_pngs "${_png}")
  endif()
endforeach()
add_custom_command(OUTPUT "${VORN_ICON_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_icon_dir}"
  ${_draw_sizes}
  COMMAND "${VORN_ICOTOOL}" --create -o "${VORN_ICON_FILE}" ${_icon_pngs}
  DEPENDS "${_icon_svg}"
  COMMENT "Making the game's icon"
  VERBATIM)

set(_resources "${CMAKE_CURRENT_BINARY_DIR}/vorn-quiz.rc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/vorn-quiz.rc.in" "${_resources}" @ONLY)
target_sources(vorn-quiz PRIVATE "${_resources}")
# windres reads the icon file itself: a new icon compiles the resources again.
set_source_files_properties("${_resources}" PROPERTIES OBJECT_DEPENDS "${VORN_ICON_FILE}")

add_custom_command(TARGET vorn-quiz POST_BUILD
  COMMAND "${CMAKE_OBJCOPY}" --only-keep-debug "$<TARGET_FILE:vorn-quiz>"
    "$<TARGET_FILE:vorn-quiz>.debug"
  COMMAND "${CMAKE_OBJCOPY}" --strip-all "--add-gnu-debuglink=$<TARGET_FILE:vorn-quiz>.debug"
    "$<TARGET_FILE:vorn-quiz>"
  BYPRODUCTS "${CMAKE_CURRENT_BINARY_DIR}/vorn-quiz.exe.debug"
  COMMENT "Keeping the debug sections of vorn-quiz.exe in vorn-quiz.exe.debug"
  VERBATIM)
