#!/usr/bin/env bash
# The Windows zip that scripts/build-windows makes, as a player unzips it: one top folder,
# vorn-quiz/, with the game, every DLL it loads, the font, the demo DATA without a save, the
# licences and the read-mes; and every DLL that the executable or a shipped DLL imports is
# either shipped or part of Windows itself, so that nothing is missing on a clean Windows.
# Unpacks into a temporary folder (or WORK, emptied first).
# Usage: windows_zip_test.bash ZIP [WORK]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: windows_zip_test.bash ZIP [WORK]" >&2
  exit 2
fi
zip="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
if [ ! -f "$zip" ]; then
  echo "no zip at $zip: make it with scripts/build-windows" >&2
  exit 2
fi
objdump=x86_64-w64-mingw32-objdump
for tool in "$objdump" wrestool icotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: scripts/install-deps windows installs it" >&2
    exit 2
  fi
done
# The version the executable must carry: the CMake project's.
version="$(sed -n 's/^project(VornQuiz VERSION \([0-9.]*\).*/\1/p' \
  "$(dirname "$0")/../../CMakeLists.txt")"
if [ -z "$version" ]; then
  echo "no project version in CMakeLists.txt" >&2
  exit 2
fi
if [ $# -eq 2 ]; then
  work="$2"
  rm -rf "$work"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

failures=0
check() { # check WHAT CONDITION...
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
non_empty_file() { [ -f "$1" ] && [ -s "$1" ]; }

# Windows' own DLLs, which every Windows has: what the game and its libraries may import
# without shipping it. Anything else imported must be in the folder.
system_dlls=(
  kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll ole32.dll oleaut32.dll
  imm32.dll version.dll winmm.dll setupapi.dll bcrypt.dll msvcrt.dll
)
is_system_dll() {
  local name="${1,,}" system
  [[ "$name" == api-ms-win-* ]] && return 0
  for system in "${system_dlls[@]}"; do
    [ "$name" = "$system" ] && return 0
  done
  return 1
}

# --- The archive: one top folder; the Japanese read-me's name marked as UTF-8, or Windows
# shows it garbled.
listing="$(cmake -E tar tf "$zip")"
tops="$(cut -d/ -f1 <<<"$listing" | sort -u)"
check "one top folder, vorn-quiz/ (found: $(tr '\n' ' ' <<<"$tops"))" [ "$tops" = "vorn-quiz" ]

# The central directory entry of a name: "PK\1\2", then the general purpose flags at +8 and
# the name at +46. Bit 11 of the flags says the name is UTF-8.
utf8_flagged() {
  local name="$1" offset header flags
  while read -r offset; do
    header="$(od -An -tx1 -j $((offset - 46)) -N 4 "$zip" | tr -d ' \n')"
    [ "$header" = "504b0102" ] || continue
    flags="$(od -An -tu2 --endian=little -j $((offset - 46 + 8)) -N 2 "$zip" | tr -d ' ')"
    (((flags & 0x800) != 0)) && return 0
    return 1
  done < <(LC_ALL=C grep -obUaF "$name" "$zip" | cut -d: -f1)
  return 1
}
check "the name vorn-quiz/お読みください.txt is marked as UTF-8" utf8_flagged "vorn-quiz/お読みください.txt"

(cd "$work" && cmake -E tar xf "$zip")
game="$work/vorn-quiz"

# --- The game and its DLLs: the executable a 64-bit Windows program without a console
# window; exactly one of each DLL (FFmpeg's named by their major versions).
check "vorn-quiz.exe is a 64-bit Windows program" \
  grep -q "file format pei-x86-64" <("$objdump" -f "$game/vorn-quiz.exe" 2>&1)
check "vorn-quiz.exe opens no console window (GUI subsystem)" \
  grep -qE "^Subsystem[[:space:]]+00000002" <("$objdump" -p "$game/vorn-quiz.exe" 2>&1)
# Its icon (every size Explorer and the taskbar ask for), its version, and no debug sections.
icon_sizes() {
  # (icotool cannot read a PNG-compressed size from a pipe.)
  wrestool -x --type=group_icon -o "$work/icon.ico" "$game/vorn-quiz.exe" 2>/dev/null &&
    icotool -l "$work/icon.ico" 2>/dev/null |
    sed -n 's/.*--width=\([0-9]*\) --height=\1 .*/\1/p' | sort -n | paste -sd ' '
}
sizes="$(icon_sizes)"
check "vorn-quiz.exe has the game's icon in 16, 24, 32, 48 and 256 pixels (found: ${sizes:-none})" \
  [ "$sizes" = "16 24 32 48 256" ]
# The version resource's texts (UTF-16), each name followed by its value.
version_names_the_game() {
  local texts
  texts="|$(wrestool -x --raw --type=version "$game/vorn-quiz.exe" 2>/dev/null |
    strings -el | tr '\n' '|')"
  grep -qF "|FileVersion|$version|" <<<"$texts" &&
    grep -qF "|ProductVersion|$version|" <<<"$texts" &&
    grep -qF "|ProductName|Vorn Quiz|" <<<"$texts"
}
check "vorn-quiz.exe's version resource names Vorn Quiz $version" version_names_the_game
debug_sections="$("$objdump" -h "$game/vorn-quiz.exe" | awk '$2 ~ /^\.debug/ { print $2 }' |
  paste -sd ' ')"
check "vorn-quiz.exe has no debug sections${debug_sections:+ (found: $debug_sections)}" \
  [ -z "$debug_sections" ]

one_match() { # one_match PATTERN: exactly one DLL of that name pattern in the folder
  local matches
  matches=$(find "$game" -maxdepth 1 -name "$1" -size +0 | wc -l)
  [ "$matches" -eq 1 ]
}
for pattern in SDL2.dll SDL2_image.dll SDL2_mixer.dll SDL2_ttf.dll libwinpthread-1.dll \
  'avcodec-[0-9]*.dll' 'avutil-[0-9]*.dll' 'swresample-[0-9]*.dll' 'swscale-[0-9]*.dll'; do
  check "one $pattern" one_match "$pattern"
done

# --- Every import is shipped or Windows' own.
shipped=()
while IFS= read -r -d '' file; do
  shipped+=("$(basename "$file")")
done < <(find "$game" -maxdepth 1 -iname '*.dll' -print0)
is_shipped() {
  local name="${1,,}" file
  for file in "${shipped[@]}"; do
    [ "$name" = "${file,,}" ] && return 0
  done
  return 1
}
missing=()
for file in "$game/vorn-quiz.exe" "$game"/*.dll; do
  [ -f "$file" ] || continue
  imports="$("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')"
  if [ -z "$imports" ]; then
    missing+=("$(basename "$file") (no imports read)")
    continue
  fi
  while read -r import; do
    if ! is_shipped "$import" && ! is_system_dll "$import"; then
      missing+=("$(basename "$file") imports $import")
    fi
  done <<<"$imports"
done
not_so="$(if [ ${#missing[@]} -gt 0 ]; then printf '; %s' "${missing[@]}"; fi)"
check "every imported DLL is shipped or Windows' own${not_so:+ (not so${not_so/;/:})}" \
  [ ${#missing[@]} -eq 0 ]

# --- The font the kit falls back on: a TrueType file where the kit looks for it.
check "fonts/ipag.ttf is a TrueType font" \
  [ "$(od -An -tx1 -N 4 "$game/fonts/ipag.ttf" 2>/dev/null | tr -d ' ')" = "00010000" ]

# --- The demo DATA, and no one's save in it.
for folder in CG CG/FRAME CG/HUSEN CG/MAP CG/PHOTO CG/PHOTOFRAME DATABASE MOVIE SAVE \
  SOUND/BGM SOUND/SE; do
  check "DATA/$folder is there" [ -d "$game/DATA/$folder" ]
done
for file in DATABASE/VornData2.csv DATABASE/VornData3.csv DATABASE/VornData4.csv \
  DATABASE/VornData6.csv MOVIE/ending.mpg SOUND/BGM/title.ogg CG/title_logo.png; do
  check "DATA/$file is there" non_empty_file "$game/DATA/$file"
done
saves="$(find "$game" -iname 'save.dat*' -printf '%P ')"
check "no save in the zip${saves:+ (found: $saves)}" [ -z "$saves" ]

# --- The licences.
for file in README.txt map-data.txt \
  SDL2/LICENSE.txt SDL2/hidapi-LICENSE.txt SDL2/hidapi-LICENSE-bsd.txt SDL2/yuv2rgb-LICENSE.txt \
  SDL2_image/LICENSE.txt SDL2_image/stb_image-LICENSE.txt \
  SDL2_mixer/LICENSE.txt SDL2_mixer/stb_vorbis-LICENSE.txt SDL2_ttf/LICENSE.txt \
  FreeType/FTL.TXT FFmpeg/COPYING.LGPLv2.1.txt FFmpeg/SOURCE.txt \
  IPAfont/IPA_Font_License_Agreement_v1.0.txt mingw-w64/copyright.txt \
  GCC/README.txt GCC/gcc-runtime-library-exception.txt Inconsolata/debian-copyright.txt; do
  check "licenses/$file is there" non_empty_file "$game/licenses/$file"
done
for package in SDL2 SDL2_image SDL2_mixer SDL2_ttf FreeType FFmpeg; do
  check "licenses/$package/debian-copyright.txt is there" \
    non_empty_file "$game/licenses/$package/debian-copyright.txt"
done
check "the licence of the font built into vorn-quiz.exe, Inconsolata, is its Open Font License" \
  grep -qF "SIL OPEN FONT LICENSE" "$game/licenses/Inconsolata/debian-copyright.txt"
check "FFmpeg's note names the Debian version to fetch the source of" \
  grep -qE "apt-get source ffmpeg=[0-9]+:[0-9.]+-" "$game/licenses/FFmpeg/SOURCE.txt"
lgpl_configuration() {
  grep -q -- "--enable-shared" "$1" && ! grep -qE -- "--enable-(gpl|nonfree)" "$1"
}
check "FFmpeg's note holds its configure line, without GPL parts" \
  lgpl_configuration "$game/licenses/FFmpeg/SOURCE.txt"
unfilled="$(grep -rlE "@[A-Z_]+@" "$game/licenses" || true)"
check "no @VARIABLE@ left unfilled in the notes${unfilled:+ (in: $unfilled)}" [ -z "$unfilled" ]

# --- The read-mes: UTF-8 with a byte order mark (both hold Japanese) and Windows line ends,
# saying how to start, which Windows, the full-screen key, where the save is, what a save
# error means and what to do about it; the English one that the game is in Japanese, how to
# play and what its buttons say.
crlf_utf8_text() {
  non_empty_file "$1" &&
    [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] &&
    iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1 &&
    ! LC_ALL=C grep -qv $'\r$' "$1" &&
    [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = "0d0a" ]
}
for readme in README.txt お読みください.txt; do
  check "$readme is UTF-8 with a byte order mark and Windows line ends" \
    crlf_utf8_text "$game/$readme"
  for words in 'vorn-quiz.exe' 'DATA\SAVE\Save.dat' 'licenses' '64' 'Windows Vista' 'Wine 8' \
    'Alt+Enter' 'セーブエラー' 'Program Files' 'fonts\ipag.ttf'; do
    check "$readme names $words" grep -qF "$words" "$game/$readme"
  done
done
check "README.txt says that the game is in Japanese" \
  grep -qF "The game is all in Japanese" "$game/README.txt"
for words in 'How to play' 'はどれでしょう' 'スタート' 'アルバム' 'クレジット' 'おわる' 'タイトルへ' \
  'ロック中' 'まだ見つけていない写真' 'Read-only'; do
  check "README.txt names $words" grep -qF "$words" "$game/README.txt"
done
check "お読みください.txt names 読み取り専用" grep -qF "読み取り専用" "$game/お読みください.txt"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed for $zip"
  exit 1
fi
echo "all checks passed for $zip"
