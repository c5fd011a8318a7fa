# Included by packaging/windows/CMakeLists.txt when it is configured: gathers in LICENSES_DIR
# the licence of everything the Windows game folder ships besides the game itself, taken from
# where each part came from:
#   - SDL2, SDL2_image (with stb_image), SDL2_mixer (with stb_vorbis), SDL2_ttf, FreeType and
#     FFmpeg: from the Debian source packages scripts/build-windows-deps built them from (in
#     its cache's sources/, at the versions of the manifest.txt beside the prefix), with each
#     package's debian/copyright, which lists the code it bundles;
#   - the IPA font: from Debian's fonts-ipafont-gothic; Inconsolata, which the game carries
#     inside it: from Debian's fonts-inconsolata;
#   - libwinpthread-1.dll and the C runtime start-up code: mingw-w64's copyright, and GCC's
#     runtime library exception, from Debian's mingw-w64 packages;
#   - the map data of the demo content: ../licenses/map-data.txt; the notes above: this
#     folder's licenses/.
# What both the Windows folder and the browser's site ship is gathered by
# ../debian_library_licenses.cmake. Our own notes are written as windows_text.cmake says. The
# work is done again only when the manifest, these files or the notes change.
#
# In: DEPS_PREFIX (the prefix of the Windows libraries), LICENSES_DIR (written),
#     NOTES_DIR (packaging/windows/licenses).

set(BUILDER scripts/build-windows-deps)
include("${CMAKE_CURRENT_LIST_DIR}/../debian_library_licenses.cmake")
debian_licenses_read_manifest()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_manifest}")

set(_map_data_note "${CMAKE_CURRENT_LIST_DIR}/../licenses/map-data.txt")
file(GLOB _notes "${NOTES_DIR}/*")
debian_licenses_stamp(_stamp "${CMAKE_CURRENT_LIST_FILE}"
                      "${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake" "${_map_data_note}" ${_notes})
debian_licenses_up_to_date("${_stamp}" _up_to_date)
if(_up_to_date)
  return()
endif()
message(STATUS "Gathering the licences of the Windows game folder in ${LICENSES_DIR}")
debian_licenses_begin()

# Writes one of our own notes, its @VARIABLES@ filled in.
include("${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake")
function(_note name target)
  get_filename_component(folder "${LICENSES_DIR}/${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  windows_text("${NOTES_DIR}/${name}" "${LICENSES_DIR}/${target}")
endfunction()

# --- SDL2 and its satellites, FreeType, FFmpeg.
debian_licenses_libraries()
# FFmpeg's note of where its source is, with the configure line it recorded in its DLL.
file(GLOB _avcodec "${DEPS_PREFIX}/bin/avcodec-*.dll")
debian_licenses_ffmpeg_configuration("${_avcodec}" "--enable-cross-compile"
                                     FFMPEG_CONFIGURATION)
_note(ffmpeg-source.txt FFmpeg/SOURCE.txt)

# --- The IPA font.
debian_licenses_ipa_text(_ipa)
windows_text_write("${_ipa}" "${LICENSES_DIR}/IPAfont/IPA_Font_License_Agreement_v1.0.txt")
debian_licenses_package_version(fonts-ipafont-gothic IPAFONT_DEBIAN_VERSION)
_note(ipafont.txt IPAfont/README.txt)

# --- Inconsolata, built into vorn-quiz.exe (the kit's font where no Japanese font is found):
# Debian's copyright file, which holds its copyright notice and the SIL Open Font License.
_take(/usr/share/doc/fonts-inconsolata/copyright Inconsolata/debian-copyright.txt)
debian_licenses_package_version(fonts-inconsolata INCONSOLATA_DEBIAN_VERSION)

# --- mingw-w64 (libwinpthread-1.dll, the start-up code linked into the game) and GCC's runtime.
_take(/usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64/copyright.txt)
file(READ /usr/share/doc/gcc-mingw-w64-x86-64-posix/copyright _gcc)
_take_section("${_gcc}" "GCC RUNTIME LIBRARY EXCEPTION"
              "requirements of the license of GCC." GCC/gcc-runtime-library-exception.txt)
_note(gcc-runtime.txt GCC/README.txt)

# --- The demo content's maps, and the index of this folder.
set(DATA_CG "DATA\\CG")
windows_text("${_map_data_note}" "${LICENSES_DIR}/map-data.txt")
_note(index.txt README.txt)

debian_licenses_end("${_stamp}")
