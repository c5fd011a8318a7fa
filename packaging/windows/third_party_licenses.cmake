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
#   - the map data of the demo content, and the notes above: this folder's licenses/.
# Our own notes are written as windows_text.cmake says. The work is done again only when the
# manifest, this file or the notes change.
#
# In: DEPS_PREFIX (the prefix of the Windows libraries), LICENSES_DIR (written),
#     NOTES_DIR (packaging/windows/licenses).

get_filename_component(_deps_key_dir "${DEPS_PREFIX}/.." ABSOLUTE)
get_filename_component(_deps_sources "${DEPS_PREFIX}/../../sources" ABSOLUTE)
set(_manifest "${_deps_key_dir}/manifest.txt")
if(NOT EXISTS "${_manifest}")
  message(FATAL_ERROR
    "${_manifest} is missing: the licences of the Windows libraries are taken from the "
    "Debian sources that scripts/build-windows-deps records there. Run scripts/build-windows-deps.")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_manifest}")

# The version of each Debian package the libraries were built from ("libsdl2 2.26.5+dfsg-1").
file(STRINGS "${_manifest}" _manifest_lines)
foreach(_line IN LISTS _manifest_lines)
  if(_line MATCHES "^([a-z0-9.+-]+) ([^ ]+)$")
    set(_version_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()

file(SHA256 "${CMAKE_CURRENT_LIST_FILE}" _recipe_hash)
file(GLOB _notes "${NOTES_DIR}/*" "${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake")
foreach(_note IN LISTS _notes)
  file(SHA256 "${_note}" _note_hash)
  string(APPEND _recipe_hash " ${_note_hash}")
endforeach()
file(READ "${_manifest}" _stamp)
string(APPEND _stamp "${_recipe_hash}\n")
set(_stamp_file "${LICENSES_DIR}.stamp")
if(EXISTS "${_stamp_file}")
  file(READ "${_stamp_file}" _old_stamp)
  if(_old_stamp STREQUAL _stamp AND IS_DIRECTORY "${LICENSES_DIR}")
    return()
  endif()
endif()
message(STATUS "Gathering the licences of the Windows game folder in ${LICENSES_DIR}")
file(REMOVE_RECURSE "${LICENSES_DIR}" "${_stamp_file}")
set(_scratch "${LICENSES_DIR}.unpacked")
file(REMOVE_RECURSE "${_scratch}")

# The Debian package's version without its epoch ("7:5.1.9-0+deb12u1" -> "5.1.9-0+deb12u1"),
# and its upstream part ("5.1.9"), as its source files are named.
function(_debian_versions package out_full out_upstream)
  if(NOT DEFINED _version_${package})
    message(FATAL_ERROR "${_manifest} names no version of ${package}")
  endif()
  string(REGEX REPLACE "^[0-9]+:" "" full "${_version_${package}}")
  string(REGEX REPLACE "-[^-]+$" "" upstream "${full}")
  set(${out_full} "${full}" PARENT_SCOPE)
  set(${out_upstream} "${upstream}" PARENT_SCOPE)
endfunction()

# Unpacks the files at PATHS (relative to the tarball's top folder) of a Debian package's
# upstream tarball, and its debian/copyright, into _scratch/PACKAGE. Sets PACKAGE_top to the
# folder the upstream files are in.
function(_unpack package)
  _debian_versions(${package} full upstream)
  file(GLOB tarballs "${_deps_sources}/${package}_${upstream}.orig.tar.*")
  list(FILTER tarballs EXCLUDE REGEX "\\.asc$")
  set(debian_tarball "${_deps_sources}/${package}_${full}.debian.tar.xz")
  if(NOT tarballs OR NOT EXISTS "${debian_tarball}")
    message(FATAL_ERROR
      "The Debian sources of ${package} ${full} are not in ${_deps_sources}: run "
      "scripts/build-windows-deps, which keeps them there.")
  endif()
  list(GET tarballs 0 tarball)
  # In a pattern "*" crosses folders too: "*/LICENSE.txt" would take every LICENSE.txt.
  # What is unpacked is then taken from the top folder alone.
  set(patterns)
  foreach(path IN LISTS ARGN)
    list(APPEND patterns "*/${path}")
  endforeach()
  file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${_scratch}/${package}/upstream"
       PATTERNS ${patterns})
  file(ARCHIVE_EXTRACT INPUT "${debian_tarball}" DESTINATION "${_scratch}/${package}"
       PATTERNS debian/copyright)
  file(GLOB top LIST_DIRECTORIES true "${_scratch}/${package}/upstream/*")
  list(LENGTH top count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${tarball}: expected one top folder, found: ${top}")
  endif()
  set(${package}_top "${top}" PARENT_SCOPE)
endfunction()

# Copies FILE to LICENSES_DIR/TARGET, failing when the source lacks it.
function(_take file target)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: the Debian source differs from what this expects")
  endif()
  get_filename_component(folder "${LICENSES_DIR}/${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${file}" "${LICENSES_DIR}/${target}")
endfunction()

# Writes the part of TEXT from the first line holding BEGIN to the end of the line holding
# END (the end of TEXT when END is empty) to LICENSES_DIR/TARGET.
function(_take_section text begin end target)
  string(FIND "${text}" "${begin}" from)
  if(from EQUAL -1)
    message(FATAL_ERROR "no \"${begin}\" for ${target}")
  endif()
  string(SUBSTRING "${text}" ${from} -1 section)
  if(NOT end STREQUAL "")
    string(FIND "${section}" "${end}" to)
    if(to EQUAL -1)
      message(FATAL_ERROR "no \"${end}\" for ${target}")
    endif()
    string(LENGTH "${end}" end_length)
    math(EXPR to "${to} + ${end_length}")
    string(SUBSTRING "${section}" 0 ${to} section)
  endif()
  file(WRITE "${LICENSES_DIR}/${target}" "${section}\n")
endfunction()

# Writes one of our own notes, its @VARIABLES@ filled in.
include("${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake")
function(_note name target)
  get_filename_component(folder "${LICENSES_DIR}/${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  windows_text("${NOTES_DIR}/${name}" "${LICENSES_DIR}/${target}")
endfunction()

# --- SDL2 and its satellites: zlib licence; SDL2's HIDAPI (game controllers) and YUV
# conversion code, and the stb headers, under their own.
_unpack(libsdl2 LICENSE.txt src/hidapi/LICENSE.txt src/hidapi/LICENSE-bsd.txt
        src/video/yuv2rgb/LICENSE)
_take("${libsdl2_top}/LICENSE.txt" SDL2/LICENSE.txt)
_take("${libsdl2_top}/src/hidapi/LICENSE.txt" SDL2/hidapi-LICENSE.txt)
_take("${libsdl2_top}/src/hidapi/LICENSE-bsd.txt" SDL2/hidapi-LICENSE-bsd.txt)
_take("${libsdl2_top}/src/video/yuv2rgb/LICENSE" SDL2/yuv2rgb-LICENSE.txt)
_take("${_scratch}/libsdl2/debian/copyright" SDL2/debian-copyright.txt)

set(_stb_begin "This software is available under 2 licenses")
set(_stb_end "WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.")

_unpack(libsdl2-image LICENSE.txt stb_image.h)
_take("${libsdl2-image_top}/LICENSE.txt" SDL2_image/LICENSE.txt)
file(READ "${libsdl2-image_top}/stb_image.h" _stb_image)
_take_section("${_stb_image}" "${_stb_begin}" "${_stb_end}" SDL2_image/stb_image-LICENSE.txt)
_take("${_scratch}/libsdl2-image/debian/copyright" SDL2_image/debian-copyright.txt)

_unpack(libsdl2-mixer LICENSE.txt src/codecs/stb_vorbis/stb_vorbis.h)
_take("${libsdl2-mixer_top}/LICENSE.txt" SDL2_mixer/LICENSE.txt)
file(READ "${libsdl2-mixer_top}/src/codecs/stb_vorbis/stb_vorbis.h" _stb_vorbis)
_take_section("${_stb_vorbis}" "${_stb_begin}" "${_stb_end}" SDL2_mixer/stb_vorbis-LICENSE.txt)
_take("${_scratch}/libsdl2-mixer/debian/copyright" SDL2_mixer/debian-copyright.txt)

_unpack(libsdl2-ttf LICENSE.txt)
_take("${libsdl2-ttf_top}/LICENSE.txt" SDL2_ttf/LICENSE.txt)
_take("${_scratch}/libsdl2-ttf/debian/copyright" SDL2_ttf/debian-copyright.txt)

# --- FreeType, linked into SDL2_ttf.dll: used under the FreeType Licence (FTL), of its two.
_unpack(freetype LICENSE.TXT docs/FTL.TXT)
_take("${freetype_top}/LICENSE.TXT" FreeType/LICENSE.TXT)
_take("${freetype_top}/docs/FTL.TXT" FreeType/FTL.TXT)
_take("${_scratch}/freetype/debian/copyright" FreeType/debian-copyright.txt)

# --- FFmpeg: LGPL 2.1 or later as configured (no --enable-gpl, no --enable-nonfree), with the
# note of where its source is. The configure line is the one FFmpeg recorded in its DLL.
_unpack(ffmpeg COPYING.LGPLv2.1 LICENSE.md)
_take("${ffmpeg_top}/COPYING.LGPLv2.1" FFmpeg/COPYING.LGPLv2.1.txt)
_take("${ffmpeg_top}/LICENSE.md" FFmpeg/LICENSE.md)
_take("${_scratch}/ffmpeg/debian/copyright" FFmpeg/debian-copyright.txt)
file(GLOB _avcodec "${DEPS_PREFIX}/bin/avcodec-*.dll")
file(STRINGS "${_avcodec}" _ffmpeg_configuration REGEX "--enable-cross-compile" LIMIT_COUNT 1)
if(NOT _ffmpeg_configuration)
  message(FATAL_ERROR "${_avcodec} holds no configure line")
endif()
if(_ffmpeg_configuration MATCHES "--enable-(gpl|nonfree|version3)")
  message(FATAL_ERROR "FFmpeg was configured with --enable-${CMAKE_MATCH_1}: "
                      "its licence is no longer the LGPL 2.1 this folder ships")
endif()
# The prefix was a temporary link: only the options matter.
string(REGEX REPLACE "^--prefix=[^ ]* " "" FFMPEG_CONFIGURATION "${_ffmpeg_configuration}")
set(FFMPEG_DEBIAN_VERSION "${_version_ffmpeg}")
_note(ffmpeg-source.txt FFmpeg/SOURCE.txt)

# --- The IPA font: the licence agreement of Debian's copyright file (Japanese, then English),
# without that file's indent and its "." for empty lines.
set(_ipa_copyright /usr/share/doc/fonts-ipafont-gothic/copyright)
file(READ "${_ipa_copyright}" _ipa)
string(FIND "${_ipa}" "\nLicense: IPA-1\n" _ipa_from REVERSE)
if(_ipa_from EQUAL -1)
  message(FATAL_ERROR "${_ipa_copyright} holds no IPA-1 licence text")
endif()
math(EXPR _ipa_from "${_ipa_from} + 16")
string(SUBSTRING "${_ipa}" ${_ipa_from} -1 _ipa)
string(FIND "${_ipa}" "\n\n" _ipa_to)
string(SUBSTRING "${_ipa}" 0 ${_ipa_to} _ipa)
string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" _ipa "${_ipa}")
string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" _ipa "${_ipa}")
string(REGEX REPLACE "(^|\n) " "\\1" _ipa "${_ipa}")
windows_text_write("${_ipa}\n"
                   "${LICENSES_DIR}/IPAfont/IPA_Font_License_Agreement_v1.0.txt")
execute_process(COMMAND dpkg-query -W -f=\${Version} fonts-ipafont-gothic
                OUTPUT_VARIABLE IPAFONT_DEBIAN_VERSION ERROR_QUIET)
if(IPAFONT_DEBIAN_VERSION STREQUAL "")
  set(IPAFONT_DEBIAN_VERSION "(version unknown)")
endif()
_note(ipafont.txt IPAfont/README.txt)

# --- Inconsolata, built into vorn-quiz.exe (the kit's font where no Japanese font is found):
# Debian's copyright file, which holds its copyright notice and the SIL Open Font License.
_take(/usr/share/doc/fonts-inconsolata/copyright Inconsolata/debian-copyright.txt)
execute_process(COMMAND dpkg-query -W -f=\${Version} fonts-inconsolata
                OUTPUT_VARIABLE INCONSOLATA_DEBIAN_VERSION ERROR_QUIET)
if(INCONSOLATA_DEBIAN_VERSION STREQUAL "")
  set(INCONSOLATA_DEBIAN_VERSION "(version unknown)")
endif()

# --- mingw-w64 (libwinpthread-1.dll, the start-up code linked into the game) and GCC's runtime.
_take(/usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64/copyright.txt)
file(READ /usr/share/doc/gcc-mingw-w64-x86-64-posix/copyright _gcc)
_take_section("${_gcc}" "GCC RUNTIME LIBRARY EXCEPTION"
              "requirements of the license of GCC." GCC/gcc-runtime-library-exception.txt)
_note(gcc-runtime.txt GCC/README.txt)

# --- The demo content's maps, and the index of this folder.
_note(map-data.txt map-data.txt)
foreach(_package libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype)
  string(TOUPPER "${_package}" _name)
  string(REPLACE "-" "_" _name "${_name}")
  set(${_name}_DEBIAN_VERSION "${_version_${_package}}")
endforeach()
_note(index.txt README.txt)

file(REMOVE_RECURSE "${_scratch}")
file(WRITE "${_stamp_file}" "${_stamp}")
