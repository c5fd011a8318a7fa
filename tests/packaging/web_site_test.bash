#!/usr/bin/env bash
# The browser's site that scripts/build-web makes, as a teacher copies it to a web space: the
# page and its files, the game's script and wasm, the font, the quiz's DATA as plain files
# without a save, game-files.txt naming files that are there, the service worker's version
# matching the files, brotli copies equal to their originals, nothing addressed from the
# server's root (the site works from any folder), and the licences.
# Usage: web_site_test.bash SITE_FOLDER
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: web_site_test.bash SITE_FOLDER" >&2
  exit 2
fi
site="$1"
if [ ! -d "$site" ]; then
  echo "no site at $site: make it with scripts/build-web" >&2
  exit 2
fi
for tool in node brotli sha256sum; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: scripts/install-deps web installs it" >&2
    exit 2
  fi
done

failures=0
check() { # check WHAT CONDITION...
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
non_empty_file() { [ -f "$1" ] && [ -s "$1" ]; }
starts_with_bytes() { [ "$(od -An -tx1 -N "$((${#2} / 2))" "$1" 2>/dev/null | tr -d ' \n')" = "$2" ]; }
holds() { grep -sqF -- "$2" "$1"; }

# --- The page and the game.
for file in index.html page.js site.css service-worker.js site.webmanifest icon.svg \
  vorn-quiz.js vorn-quiz.wasm fonts/ipag.ttf game-files.txt licenses/README.txt; do
  check "$file is there" non_empty_file "$site/$file"
done
check "vorn-quiz.wasm is WebAssembly" starts_with_bytes "$site/vorn-quiz.wasm" 0061736d01000000
check "fonts/ipag.ttf is a TrueType font" starts_with_bytes "$site/fonts/ipag.ttf" 00010000
check "vorn-quiz.js loads vorn-quiz.wasm" holds "$site/vorn-quiz.js" "vorn-quiz.wasm"
check "vorn-quiz.js takes the page's Module (not a module factory)" \
  grep -qE "var Module ?= ?typeof Module ?!= ?['\"]undefined['\"] ?\? ?Module ?: ?\{\}" \
  "$site/vorn-quiz.js"

index="$site/index.html"
for words in '<html lang="ja">' '<meta charset="utf-8">' '<title>Vorn Quiz</title>' \
  'name="viewport"' '<canvas id="screen" width="640" height="480"' 'id="fullscreen"' \
  'id="ended"' 'id="again"' 'id="already-open"' 'href="site.webmanifest"' \
  'href="site.css"' '<script src="page.js"></script>'; do
  check "index.html holds $words" holds "$index" "$words"
done
for words in 'var Module = {' "'vorn-quiz.js'" 'vorn-quiz-state' 'audioContext' \
  "'touchend'" "'service-worker.js'"; do
  check "page.js holds $words" holds "$site/page.js" "$words"
done
# A site in any folder of a server: no address that starts from the server's root.
rooted="$(grep -noE '(src|href)="/[^/"][^"]*"' "$index" | paste -sd ' ' || true)"
check "index.html addresses nothing from the server's root${rooted:+ (found: $rooted)}" \
  [ -z "$rooted" ]
manifest_ok() {
  node -e '
    const m = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    if (m.name !== "Vorn Quiz" || m.start_url !== "./" || !Array.isArray(m.icons)) process.exit(1);
  ' "$1"
}
check "site.webmanifest is JSON naming Vorn Quiz, starting in its own folder" \
  manifest_ok "$site/site.webmanifest"
for file in page.js service-worker.js; do
  check "$file parses as JavaScript" node --check "$site/$file"
done

# --- The quiz: the desktop game's DATA tree, as plain files, without anyone's save.
for folder in CG CG/FRAME CG/HUSEN CG/MAP CG/PHOTO CG/PHOTOFRAME DATABASE MOVIE SOUND/BGM \
  SOUND/SE; do
  check "DATA/$folder is there" [ -d "$site/DATA/$folder" ]
done
for file in DATABASE/VornData2.csv DATABASE/VornData3.csv DATABASE/VornData4.csv \
  DATABASE/VornData6.csv MOVIE/ending.mpg SOUND/BGM/title.ogg CG/title_logo.png; do
  check "DATA/$file is there" non_empty_file "$site/DATA/$file"
done
saves="$(find "$site" -iname 'save.dat*' -printf '%P ')"
check "no save in the site${saves:+ (found: $saves)}" [ -z "$saves" ]
links="$(find "$site" -type l -printf '%P ')"
check "no links in the site (a web space keeps files only)${links:+ (found: $links)}" [ -z "$links" ]

# --- game-files.txt: files of DATA that are there, each once, the game's own among them.
listed="$site/game-files.txt"
not_there=()
outside=()
while IFS= read -r file; do
  [[ "$file" == DATA/* ]] || outside+=("$file")
  [ -f "$site/$file" ] || not_there+=("$file")
done <"$listed"
check "game-files.txt names only files in DATA${outside[0]:+ (not: ${outside[*]})}" \
  [ ${#outside[@]} -eq 0 ]
check "game-files.txt names files that are there${not_there[0]:+ (not: ${not_there[*]:0:5})}" \
  [ ${#not_there[@]} -eq 0 ]
check "game-files.txt names each file once" \
  [ "$(sort -u "$listed" | wc -l)" -eq "$(wc -l <"$listed")" ]
for file in DATABASE/VornData2.csv DATABASE/VornData6.csv MOVIE/ending.mpg SOUND/BGM/title.ogg \
  SOUND/SE/right.wav CG/title_logo.png CG/PHOTO/photo1.jpg CG/HUSEN/husen80.png; do
  check "game-files.txt names DATA/$file" grep -qxF "DATA/$file" "$listed"
done

# --- The service worker's version: the hash scripts/web-site-files takes of every file.
version="$(sed -n "s/^const BUILD = '\([0-9a-f]\{16\}\)';$/\1/p" "$site/service-worker.js")"
expected="$(cd "$site" && find . -type f ! -path ./service-worker.js ! -name '*.br' -print0 |
  LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)"
check "service-worker.js names this site's version (${version:-none}; the files' is $expected)" \
  [ "$version" = "$expected" ]

# --- Brotli copies, where there are any, hold the same bytes as their files.
while IFS= read -r -d '' copy; do
  name="${copy#"$site"/}"
  check "$name holds the bytes of ${name%.br}" cmp -s <(brotli -d -c "$copy" 2>/dev/null) "${copy%.br}"
done < <(find "$site" -name '*.br' -print0)

# --- The licences.
for file in map-data.txt \
  SDL2/LICENSE.txt SDL2/hidapi-LICENSE.txt SDL2/hidapi-LICENSE-bsd.txt SDL2/yuv2rgb-LICENSE.txt \
  SDL2_image/LICENSE.txt SDL2_image/stb_image-LICENSE.txt \
  SDL2_mixer/LICENSE.txt SDL2_mixer/stb_vorbis-LICENSE.txt SDL2_ttf/LICENSE.txt \
  FreeType/FTL.TXT FFmpeg/COPYING.LGPLv2.1.txt FFmpeg/LICENSE.md FFmpeg/SOURCE.txt \
  IPAfont/IPA_Font_License_Agreement_v1.0.txt IPAfont/README.txt \
  emscripten/README.txt emscripten/debian-copyright.txt emscripten/musl-COPYRIGHT.txt; do
  check "licenses/$file is there" non_empty_file "$site/licenses/$file"
done
for package in SDL2 SDL2_image SDL2_mixer SDL2_ttf FreeType FFmpeg; do
  check "licenses/$package/debian-copyright.txt is there" \
    non_empty_file "$site/licenses/$package/debian-copyright.txt"
done
check "FFmpeg's note names the Debian version to fetch the source of" \
  grep -sqE "apt-get source ffmpeg=[0-9]+:[0-9.]+-" "$site/licenses/FFmpeg/SOURCE.txt"
lgpl_configuration() {
  grep -sq -- "--disable-everything" "$1" && ! grep -qE -- "--enable-(gpl|nonfree|version3)" "$1"
}
check "FFmpeg's note holds its configure line, without GPL parts" \
  lgpl_configuration "$site/licenses/FFmpeg/SOURCE.txt"
check "the IPA font's licence is the agreement itself" \
  grep -qF "IPA Font License Agreement v1.0" "$site/licenses/IPAfont/IPA_Font_License_Agreement_v1.0.txt"
unfilled="$(grep -rlE "@[A-Z_]+@" "$site/licenses" || true)"
check "no @VARIABLE@ left unfilled in the notes${unfilled:+ (in: $unfilled)}" [ -z "$unfilled" ]
windows_text="$(grep -rlI $'\r' "$site/licenses" --include=README.txt --include=SOURCE.txt \
  --include=map-data.txt || true)"
check "the notes have Unix line ends, as browsers show them${windows_text:+ (not: $windows_text)}" \
  [ -z "$windows_text" ]

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed for $site"
  exit 1
fi
echo "all checks passed for $site"
