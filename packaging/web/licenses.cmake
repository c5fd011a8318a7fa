# Run by scripts/build-web (cmake -P): gathers in LICENSES_DIR the licence of everything the
# browser's site ships besides the game itself, taken from where each part came from:
#   - SDL2, SDL2_image (with stb_image), SDL2_mixer (with stb_vorbis), SDL2_ttf, FreeType and
#     FFmpeg, built into vorn-quiz.wasm: by ../debian_library_licenses.cmake, from the Debian
#     source packages scripts/build-web-deps built them from;
#   - emscripten's runtime and system libraries: Debian's copyright file of emscripten, and
#     musl's own;
#   - the IPA font: from Debian's fonts-ipafont-gothic; Inconsolata, when the game carries it
#     (WITH_INCONSOLATA): from Debian's fonts-inconsolata;
#   - the map data of the demo content: ../licenses/map-data.txt; our notes: licenses/.
# Plain UTF-8 text with Unix line ends, as a browser shows it. The work is done again only when
# the manifest, these files or the notes change.
#
# In: DEPS_PREFIX (the prefix of the browser's libraries), LICENSES_DIR (written),
#     WITH_INCONSOLATA (ON when the game has the Latin font built in).
cmake_minimum_required(VERSION 3.25)
foreach(variable DEPS_PREFIX LICENSES_DIR WITH_INCONSOLATA)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

set(BUILDER scripts/build-web-deps)
set(NOTES_DIR "${CMAKE_CURRENT_LIST_DIR}/licenses")
set(_map_data_note "${CMAKE_CURRENT_LIST_DIR}/../licenses/map-data.txt")
include("${CMAKE_CURRENT_LIST_DIR}/../debian_library_licenses.cmake")
debian_licenses_read_manifest()

file(GLOB _notes "${NOTES_DIR}/*")
debian_licenses_stamp(_stamp "${CMAKE_CURRENT_LIST_FILE}" "${_map_data_note}" ${_notes})
string(APPEND _stamp "WITH_INCONSOLATA=${WITH_INCONSOLATA}\n")
debian_licenses_up_to_date("${_stamp}" _up_to_date)
if(_up_to_date)
  return()
endif()
message(STATUS "Gathering the licences of the browser's site in ${LICENSES_DIR}")
debian_licenses_begin()

# Writes the note IN to LICENSES_DIR/TARGET, its @VARIABLES@ filled in.
function(_note in target)
  get_filename_component(folder "${LICENSES_DIR}/${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(READ "${in}" text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${LICENSES_DIR}/${target}" "${text}")
endfunction()

if(NOT DEFINED _version_emscripten)
  message(FATAL_ERROR "${_manifest} names no version of emscripten")
endif()
set(EMSCRIPTEN_DEBIAN_VERSION "${_version_emscripten}")

# --- SDL2 and its satellites, FreeType, FFmpeg; FFmpeg's note of where its source is, with the
# configure line it recorded in its library.
debian_licenses_libraries()
debian_licenses_ffmpeg_configuration("${DEPS_PREFIX}/lib/libavutil.a" "--target-os="
                                     FFMPEG_CONFIGURATION)
_note("${NOTES_DIR}/ffmpeg-source.txt" FFmpeg/SOURCE.txt)

# --- emscripten.
_take(/usr/share/doc/emscripten/copyright emscripten/debian-copyright.txt)
_take(/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT emscripten/musl-COPYRIGHT.txt)
_note("${NOTES_DIR}/emscripten.txt" emscripten/README.txt)

# --- The fonts.
debian_licenses_ipa_text(_ipa)
file(WRITE "${LICENSES_DIR}/IPAfont/IPA_Font_License_Agreement_v1.0.txt" "${_ipa}")
debian_licenses_package_version(fonts-ipafont-gothic IPAFONT_DEBIAN_VERSION)
_note("${NOTES_DIR}/ipafont.txt" IPAfont/README.txt)
set(INCONSOLATA "")
if(WITH_INCONSOLATA)
  _take(/usr/share/doc/fonts-inconsolata/copyright Inconsolata/debian-copyright.txt)
  debian_licenses_package_version(fonts-inconsolata INCONSOLATA_DEBIAN_VERSION)
  set(INCONSOLATA
      "                      Inconsolata (Debian's fonts-inconsolata ${INCONSOLATA_DEBIAN_VERSION}), the\n"
      "                      font the game writes its notices in where it has no Japanese\n"
      "                      font: SIL Open Font License 1.0, Inconsolata/\n")
  string(JOIN "" INCONSOLATA ${INCONSOLATA})
endif()

# --- The demo content's maps, and the index of this folder.
set(DATA_CG "DATA/CG")
_note("${_map_data_note}" map-data.txt)
file(READ "${NOTES_DIR}/index.txt" _index)
string(REPLACE "@INCONSOLATA@\n" "${INCONSOLATA}" _index "${_index}")
string(CONFIGURE "${_index}" _index @ONLY)
file(WRITE "${LICENSES_DIR}/README.txt" "${_index}")

debian_licenses_end("${_stamp}")
