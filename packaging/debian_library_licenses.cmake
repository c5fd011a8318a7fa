# Included by the licence gatherers of the Windows game folder and of the browser's site: the
# licences of the libraries both build from Debian's source packages (SDL2, SDL2_image with
# stb_image, SDL2_mixer with stb_vorbis, SDL2_ttf, FreeType, FFmpeg) and of the IPA font,
# taken from where each came from. The libraries' build script keeps the sources in its
# cache's sources/ and the versions it built in the manifest.txt beside the prefix; each
# package's debian/copyright, which lists the code it bundles, goes with its licence.
#
#   debian_licenses_read_manifest()   sets _manifest, _deps_sources and _version_<package>
#                                     from DEPS_PREFIX; fails when the manifest is missing
#   debian_licenses_stamp(OUT FILE...)  the manifest and the hashes of the FILEs: what the
#                                     gathered licences were made from
#   debian_licenses_begin()           empties LICENSES_DIR and the scratch folder
#   debian_licenses_libraries()       the libraries' licences and copyright files
#   debian_licenses_ipa_text(OUT)     the IPA Font License Agreement v1.0 (Japanese, then
#                                     English), from Debian's fonts-ipafont-gothic
#   debian_licenses_package_version(PACKAGE OUT)  the version dpkg has installed
#   debian_licenses_end(STAMP)        removes the scratch folder, writes the stamp
#
# In: DEPS_PREFIX (the libraries' prefix), LICENSES_DIR (written), BUILDER (the script that
# builds the libraries, named in the messages).

macro(debian_licenses_read_manifest)
  get_filename_component(_deps_key_dir "${DEPS_PREFIX}/.." ABSOLUTE)
  get_filename_component(_deps_sources "${DEPS_PREFIX}/../../sources" ABSOLUTE)
  set(_manifest "${_deps_key_dir}/manifest.txt")
  if(NOT EXISTS "${_manifest}")
    message(FATAL_ERROR
      "${_manifest} is missing: the licences of the libraries are taken from the "
      "Debian sources that ${BUILDER} records there. Run ${BUILDER}.")
  endif()
  # The version of each Debian package the libraries were built from ("libsdl2 2.26.5+dfsg-1").
  file(STRINGS "${_manifest}" _manifest_lines)
  foreach(_line IN LISTS _manifest_lines)
    if(_line MATCHES "^([a-z0-9.+-]+) ([^ ]+)$")
      set(_version_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(_scratch "${LICENSES_DIR}.unpacked")
  set(_stamp_file "${LICENSES_DIR}.stamp")
endmacro()

function(debian_licenses_stamp out)
  set(hashes)
  foreach(file "${CMAKE_CURRENT_FUNCTION_LIST_FILE}" ${ARGN})
    file(SHA256 "${file}" hash)
    string(APPEND hashes " ${hash}")
  endforeach()
  file(READ "${_manifest}" stamp)
  string(STRIP "${hashes}" hashes)
  set(${out} "${stamp}${hashes}\n" PARENT_SCOPE)
endfunction()

# Whether LICENSES_DIR was gathered from exactly STAMP.
function(debian_licenses_up_to_date stamp out)
  set(${out} FALSE PARENT_SCOPE)
  if(EXISTS "${_stamp_file}" AND IS_DIRECTORY "${LICENSES_DIR}")
    file(READ "${_stamp_file}" old)
    if(old STREQUAL stamp)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

macro(debian_licenses_begin)
  file(REMOVE_RECURSE "${LICENSES_DIR}" "${_stamp_file}" "${_scratch}")
endmacro()

function(debian_licenses_end stamp)
  file(REMOVE_RECURSE "${_scratch}")
  file(WRITE "${_stamp_file}" "${stamp}")
endfunction()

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
      "${BUILDER}, which keeps them there.")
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

macro(debian_licenses_libraries)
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
  _take_section("${_stb_vorbis}" "${_stb_begin}" "${_stb_end}"
                SDL2_mixer/stb_vorbis-LICENSE.txt)
  _take("${_scratch}/libsdl2-mixer/debian/copyright" SDL2_mixer/debian-copyright.txt)

  _unpack(libsdl2-ttf LICENSE.txt)
  _take("${libsdl2-ttf_top}/LICENSE.txt" SDL2_ttf/LICENSE.txt)
  _take("${_scratch}/libsdl2-ttf/debian/copyright" SDL2_ttf/debian-copyright.txt)

  # --- FreeType, linked into SDL2_ttf: used under the FreeType Licence (FTL), of its two.
  _unpack(freetype LICENSE.TXT docs/FTL.TXT)
  _take("${freetype_top}/LICENSE.TXT" FreeType/LICENSE.TXT)
  _take("${freetype_top}/docs/FTL.TXT" FreeType/FTL.TXT)
  _take("${_scratch}/freetype/debian/copyright" FreeType/debian-copyright.txt)

  # --- FFmpeg: LGPL 2.1 or later as configured (no --enable-gpl, no --enable-nonfree); the
  # note of where its source is, and how it was configured, is each gatherer's own.
  _unpack(ffmpeg COPYING.LGPLv2.1 LICENSE.md)
  _take("${ffmpeg_top}/COPYING.LGPLv2.1" FFmpeg/COPYING.LGPLv2.1.txt)
  _take("${ffmpeg_top}/LICENSE.md" FFmpeg/LICENSE.md)
  _take("${_scratch}/ffmpeg/debian/copyright" FFmpeg/debian-copyright.txt)
  set(FFMPEG_DEBIAN_VERSION "${_version_ffmpeg}")

  foreach(_package libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype)
    string(TOUPPER "${_package}" _name)
    string(REPLACE "-" "_" _name "${_name}")
    set(${_name}_DEBIAN_VERSION "${_version_${_package}}")
  endforeach()
endmacro()

# FFmpeg's configure options as FFmpeg recorded them in FILE (a library it built), checked to
# be those of the LGPL: the options without the prefix, which was a temporary folder.
function(debian_licenses_ffmpeg_configuration file marker out)
  file(STRINGS "${file}" configuration REGEX "${marker}" LIMIT_COUNT 1)
  if(NOT configuration)
    message(FATAL_ERROR "${file} holds no configure line")
  endif()
  if(configuration MATCHES "--enable-(gpl|nonfree|version3)")
    message(FATAL_ERROR "FFmpeg was configured with --enable-${CMAKE_MATCH_1}: "
                        "its licence is no longer the LGPL 2.1 shipped with it")
  endif()
  string(REGEX REPLACE "^--prefix=[^ ]* " "" configuration "${configuration}")
  set(${out} "${configuration}" PARENT_SCOPE)
endfunction()

# The licence agreement of Debian's copyright file of the IPA font (Japanese, then English),
# without that file's indent and its "." for empty lines.
function(debian_licenses_ipa_text out)
  set(copyright /usr/share/doc/fonts-ipafont-gothic/copyright)
  file(READ "${copyright}" ipa)
  string(FIND "${ipa}" "\nLicense: IPA-1\n" from REVERSE)
  if(from EQUAL -1)
    message(FATAL_ERROR "${copyright} holds no IPA-1 licence text")
  endif()
  math(EXPR from "${from} + 16")
  string(SUBSTRING "${ipa}" ${from} -1 ipa)
  string(FIND "${ipa}" "\n\n" to)
  string(SUBSTRING "${ipa}" 0 ${to} ipa)
  string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" ipa "${ipa}")
  string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" ipa "${ipa}")
  string(REGEX REPLACE "(^|\n) " "\\1" ipa "${ipa}")
  set(${out} "${ipa}\n" PARENT_SCOPE)
endfunction()

function(debian_licenses_package_version package out)
  execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
                  OUTPUT_VARIABLE version ERROR_QUIET)
  if(version STREQUAL "")
    set(version "(version unknown)")
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()
