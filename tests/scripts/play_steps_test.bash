#!/usr/bin/env bash
# scripts/play's steps, run from a copy of the scripts in WORK (a path with a space and
# Japanese characters) with stand-ins for npm and cmake on PATH: each step is one line that
# names it, a failed step says which one, shows the end of its output, names the log and the
# command to run again, and the tools' own output goes to the log only. The Debian packages
# are taken as they are on this machine (scripts/install-deps finds them all installed).
# Usage: play_steps_test.bash REPOSITORY WORK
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

rm -rf "$work"
mkdir -p "$work/checkout/tools" "$work/bin"
cp -r "$repo/scripts" "$work/checkout/"
cp "$repo/tools/package-lock.json" "$work/checkout/tools/"

# npm: fails as on a machine whose certificates it cannot verify, or installs nothing and
# succeeds (writing the mark of a finished install) when NPM_WORKS is set.
cat >"$work/bin/npm" <<'NPM'
#!/usr/bin/env bash
if [ -n "${NPM_WORKS:-}" ]; then
  mkdir -p node_modules && echo '{}' >node_modules/.package-lock.json
  echo "added 108 packages in 3s"
  exit 0
fi
echo "npm error code UNABLE_TO_VERIFY_LEAF_SIGNATURE"
echo "npm error unable to verify the first certificate"
exit 1
NPM
# cmake: configures, then builds halfway and fails.
cat >"$work/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
if [ "$1" = "--preset" ]; then echo "-- Configuring done"; exit 0; fi
echo "[ 10%] Building CXX object a.o"
for i in $(seq 11 49); do echo "[ $i%] Building CXX object more.o"; done
echo "[ 50%] Building CXX object b.o"
echo "b.cpp:1:1: error: something the compiler did not like"
exit 2
CMAKE
chmod +x "$work/bin/npm" "$work/bin/cmake"

play() {
  (cd "$work" && DISPLAY=:0 PATH="$work/bin:$PATH" "$@" checkout/scripts/play 2>&1)
}
log="$work/checkout/build/play.log"

# 1. npm ci fails: the packages step.
set +e
out=$(play env)
status=$?
set -e
echo "--- first run:"
echo "$out"
check "exit status 1" [ "$status" -eq 1 ]
check "the step is named with its number" contains "$out" "[1/4] Packages: FAILED"
check "the end of its output is shown" contains "$out" "unable to verify the first certificate"
check "the log is named" contains "$out" "Everything it printed is in $log"
check "the command to run again" contains "$out" "run again: checkout/scripts/play"
check "the log holds what npm printed" grep -qF "UNABLE_TO_VERIFY_LEAF_SIGNATURE" "$log"
check "no later step ran" lacks "$out" "[2/4]"

# 2. npm works now, the build fails halfway: the packages step is done, the build is named.
set +e
out=$(play env NPM_WORKS=1)
status=$?
set -e
echo "--- second run:"
echo "$out"
check "exit status 1" [ "$status" -eq 1 ]
check "packages done" contains "$out" "[1/4] Packages: done"
check "the build step is named" contains "$out" "[2/4] Building the game (release preset): FAILED"
check "the compiler's error is shown" contains "$out" "error: something the compiler did not like"
check "the build's chatter stays in the log" lacks "$out" "Building CXX object a.o"
check "the log holds the build's output" grep -qF "[ 10%] Building CXX object a.o" "$log"
check "the log names the target being built" grep -qxF "Building: vorn-quiz" "$log"

# 3. A third run does not install the npm packages again.
set +e
out=$(play env)
set -e
check "a finished npm install is kept" contains "$out" "[1/4] Packages: done"


echo "$failures failed"
[ "$failures" -eq 0 ]
