#!/usr/bin/env bash
# scripts/build-web-deps' cache, run from a copy of the scripts in WORK (a path with a space
# and Japanese characters) with stand-ins on PATH for Debian's tools: dpkg-query answers
# for every package, apt-cache lists the source versions of a state file, and apt-get records
# each call and cannot fetch anything, so that a build stops at its first download.
# A filled cache is found without a single apt call; a new source version (the highest of
# those listed), a new emscripten, a changed recipe or toolchain file each make a new key,
# a change above the recipe does not; --update refreshes the private source list; a second
# run waits for the first; a failed step names its log and the command to run again.
# Usage: web_deps_cache_test.bash REPOSITORY WORK
set -euo pipefail
repo="$1"
work="$2"
failures=0
check() { # check WHAT CONDITION...
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
contains() { grep -qF -- "$2" <<<"$1"; }
lacks() { ! grep -qF -- "$2" <<<"$1"; }
same() { [ "$1" = "$2" ]; }
differs() { [ "$1" != "$2" ]; }

rm -rf "$work"
state="$work/state"
checkout="$work/checkout"
mkdir -p "$checkout/cmake" "$work/bin" "$state"
cp -r "$repo/scripts" "$checkout/"
cp "$repo/cmake/emscripten-web.cmake" "$checkout/cmake/"
script="$checkout/scripts/build-web-deps"
cache="$work/cache ディレクトリ"

# --- Stand-ins ---------------------------------------------------------------------------
# $state/versions: "SOURCE-PACKAGE VERSION" lines (a package may have several);
# $state/emscripten: emscripten's version; $state/calls: every apt-get call, in order.
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
format=""
packages=()
while [ $# -gt 0 ]; do
  case "$1" in
    -W) ;;
    -f) format="$2"; shift ;;
    -f=*) format="${1#-f=}" ;;
    -f*) format="${1#-f}" ;;
    --showformat=*) format="${1#--showformat=}" ;;
    *) packages+=("$1") ;;
  esac
  shift
done
for p in "${packages[@]}"; do
  version=1.0
  [ "$p" = emscripten ] && version="$(cat "$STANDIN_STATE/emscripten")"
  line="${format//'${Status}'/install ok installed}"
  line="${line//'${Package}'/$p}"
  line="${line//'${Version}'/$version}"
  printf '%b' "$line"
done
STANDIN
cat >"$work/bin/apt-cache" <<'STANDIN'
#!/usr/bin/env bash
package="${*: -1}"
awk -v p="$package" '$1 == p { print "Package: " p; print "Version: " $2; print "" }' "$STANDIN_STATE/versions"
STANDIN
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STANDIN_STATE/calls"
lists=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in Dir::State::Lists=*) lists="${args[i]#Dir::State::Lists=}" ;; esac
done
for a in "$@"; do
  case "$a" in
    update)
      touch "$lists/deb.debian.org_debian_dists_bookworm_main_source_Sources"
      exit 0
      ;;
    source)
      echo "E: Failed to fetch the source package: no network here" >&2
      exit 100
      ;;
  esac
done
exit 100
STANDIN
chmod +x "$work/bin"/*
export PATH="$work/bin:$PATH" STANDIN_STATE="$state" VORN_WEB_DEPS="$cache"
cat >"$state/versions" <<'EOF'
libsdl2 2.26.5+dfsg-1
libsdl2-image 2.6.3+dfsg-1
libsdl2-mixer 2.6.2+dfsg-2
freetype 2.12.1+dfsg-5+deb12u4
libsdl2-ttf 2.20.1+dfsg-2
ffmpeg 7:5.1.9-0+deb12u1
EOF
echo 3.1.6~dfsg-5 >"$state/emscripten"
: >"$state/calls"
# The source list as an earlier run left it: only --update goes to the archive.
mkdir -p "$cache/apt/lists"
touch "$cache/apt/lists/deb.debian.org_debian_dists_bookworm_main_source_Sources"

# build ARGUMENT...: runs the script; its output (both streams) in $out, its status in $status.
out=""
status=0
build() {
  status=0
  out="$("$script" "$@" 2>&1)" || status=$?
}
# key_of OUTPUT: the key the run built into.
key_of() { sed -n "s|^build-web-deps: building into $cache/\([0-9a-f]*\) .*|\1|p" <<<"$1"; }
# new_key OUTPUT KEY: the run built into a key, and not KEY.
new_key() {
  local key
  key="$(key_of "$1")"
  [ -n "$key" ] && [ "$key" != "$2" ]
}

# --- Cases ---------------------------------------------------------------------------------

build --bogus
check "an unknown option is a usage error" same "$status" 2
check "the usage names --update" contains "$out" "usage: scripts/build-web-deps [--update]"

build
first="$(key_of "$out")"
check "an empty cache builds into a key of its own" test -n "$first"
check "a failed download fails the run" differs "$status" 0
check "the failed step's line ends" contains "$out" "fetching and unpacking libsdl2 2.26.5+dfsg-1... failed"
check "the failed step names its log" contains "$out" "whole log: $cache/$first/logs/sources.log"
check "the failed step gives the command to run again" contains "$out" "source --download-only libsdl2=2.26.5+dfsg-1"
check "the log holds the tool's own words" grep -qF "no network here" "$cache/$first/logs/sources.log"
check "a failed run leaves no current link" test ! -e "$cache/current"
check "the manifest names the source versions" grep -qxF "ffmpeg 7:5.1.9-0+deb12u1" "$cache/$first/manifest.txt"
check "the manifest names emscripten's version" grep -qxF "emscripten 3.1.6~dfsg-5" "$cache/$first/manifest.txt"

# A build that ended well, as the real one leaves it.
mkdir -p "$cache/$first/prefix"
touch "$cache/$first/complete"
: >"$state/calls"
build
check "a filled cache is up to date" contains "$out" "up to date: $cache/$first/prefix"
check "a filled cache's run ends well" same "$status" 0
check "a filled cache needs no apt call" same "$(cat "$state/calls")" ""
check "current points at the key" same "$(readlink "$cache/current")" "$first"

# The highest of the versions listed counts.
echo "ffmpeg 7:5.1.10-0+deb12u1" >>"$state/versions"
echo "ffmpeg 7:5.1.8-0+deb12u1" >>"$state/versions"
build
newer="$(key_of "$out")"
check "a new source version makes a new key" new_key "$out" "$first"
check "the highest version is built" grep -qxF "ffmpeg 7:5.1.10-0+deb12u1" "$cache/$newer/manifest.txt"
check "current stays on the last build that ended well" same "$(readlink "$cache/current")" "$first"
grep -vF -e 5.1.10- -e 5.1.8- "$state/versions" >"$state/versions.old"
mv "$state/versions.old" "$state/versions"
build
check "back to the old versions, the old key is up to date" contains "$out" "up to date: $cache/$first/prefix"

echo 3.1.7~dfsg-1 >"$state/emscripten"
build
check "a new emscripten makes a new key" new_key "$out" "$first"
echo 3.1.6~dfsg-5 >"$state/emscripten"

cp "$script" "$work/build-web-deps.saved"
sed -i '1a # a comment above the recipe' "$script"
build
check "a change above the recipe keeps the key" contains "$out" "up to date: $cache/$first/prefix"
echo "# a change in the recipe" >>"$script"
build
check "a change in the recipe makes a new key" new_key "$out" "$first"
cp "$work/build-web-deps.saved" "$script"

echo "# a change in the toolchain file" >>"$checkout/cmake/emscripten-web.cmake"
build
check "a change in the toolchain file makes a new key" new_key "$out" "$first"
cp "$repo/cmake/emscripten-web.cmake" "$checkout/cmake/"

: >"$state/calls"
build --update
check "--update refreshes the source list" grep -q "^apt-get .*Dir::Etc::SourceList=$cache/apt/sources.list.* update" "$state/calls"
check "the source list is a private one" grep -q "^deb-src .* bookworm main$" "$cache/apt/sources.list"
check "--update with nothing new is up to date" contains "$out" "up to date: $cache/$first/prefix"

# A second run waits for the one holding the cache's lock (which it must not inherit).
exec 8>"$cache/.lock"
flock 8
"$script" 8>&- >"$work/waiting.out" 2>&1 &
waiting=$!
for _ in $(seq 100); do
  grep -qF "waiting for another run" "$work/waiting.out" && break
  sleep 0.1
done
check "a second run waits for the first" grep -qF "waiting for another run using $cache" "$work/waiting.out"
check "and has not gone on yet" lacks "$(cat "$work/waiting.out")" "up to date"
exec 8>&-
status=0
wait "$waiting" || status=$?
check "once the lock is free it goes on" grep -qF "up to date: $cache/$first/prefix" "$work/waiting.out"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
