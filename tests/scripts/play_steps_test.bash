#!/usr/bin/env bash
# scripts/play's steps, run from a copy of the scripts in WORK (a path with a space and
# Japanese characters) with stand-ins on PATH for what they call: dpkg-query, dpkg, apt-get
# and sudo behave as on a machine that lacks two packages, and npm and cmake fail on demand.
# Each step is one line that names it; a failed step says which one, shows the lines that tell
# why (not apt's status lines, nor a package that has "error" in its name), names the log and
# the command to run again; the tools' own output goes to the log only, apt's status lines to
# a descriptor of their own (never the standard output of the maintainer scripts), through
# sudo too; a rerun finishes what a broken install left half done and keeps the log before.
# Then the progress texts and the line's time going on while the text stays.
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
file_lacks() { ! grep -qF -- "$2" "$1"; }
# before FILE FIRST SECOND: FIRST's first line comes before SECOND's in FILE.
before() {
  local a b
  a=$(grep -nF -- "$2" "$1" | head -n 1 | cut -d: -f1)
  b=$(grep -nF -- "$3" "$1" | head -n 1 | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}

rm -rf "$work"
state="$work/state"
mkdir -p "$work/checkout/tools" "$work/bin" "$state"
cp -r "$repo/scripts" "$work/checkout/"
cp "$repo/tools/package-lock.json" "$work/checkout/tools/"

# --- Stand-ins ---------------------------------------------------------------------------
# $state/missing: the packages not installed, one a line; $state/half-configured: what a
# broken install left; $state/calls: every apt-get, dpkg and sudo call, in order.
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
for p in "$@"; do
  case "$p" in -*) continue ;; esac
  if grep -qxF "$p" "$STANDIN_STATE/missing"; then
    [ -f "$STANDIN_STATE/half-configured" ] && echo "$p install ok half-configured"
  else
    echo "$p install ok installed"
  fi
done
STANDIN
cat >"$work/bin/dpkg" <<'STANDIN'
#!/usr/bin/env bash
echo "dpkg $*" >>"$STANDIN_STATE/calls"
case "$*" in
  --audit)
    if [ -f "$STANDIN_STATE/half-configured" ]; then
      echo "The following packages are only half configured, probably due to problems"
      echo "configuring them the first time.  The configuration should be retried using"
      echo "dpkg --configure <package> or the configure menu option in dselect:"
      echo " fontconfig           generic font configuration library - support binaries"
    fi
    ;;
  "--configure -a")
    [ "$(id -u)" -eq 0 ] || { echo "dpkg: error: requested operation requires superuser privilege"; exit 2; }
    rm -f "$STANDIN_STATE/half-configured"
    echo "Setting up fontconfig (2.14.1-4) ..."
    ;;
  *) exit 2 ;;
esac
STANDIN
# apt-get: writes its status lines where APT::Status-Fd says, and fails as the real one does
# when that is the standard output (a maintainer script's printf fails); with
# $state/postinst-fails, a maintainer script fails anyway.
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STANDIN_STATE/calls"
[ "$(id -u)" -eq 0 ] || { echo "E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)"; exit 100; }
fd=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in APT::Status-Fd=*) fd="${args[i]#APT::Status-Fd=}" ;; esac
done
say() { # a status line
  [ -n "$fd" ] || return 0
  echo "$1" >&"$fd" || { echo "E: the status descriptor $fd is not open"; exit 100; }
}
case "$1" in
  update)
    say "dlstatus:1:0.0000:Retrieving file 1 of 3"
    say "dlstatus:9:95.1000:Retrieving file 9 of 9"
    ;;
  install)
    if [ -f "$STANDIN_STATE/half-configured" ]; then
      echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem. "
      exit 100
    fi
    say "dlstatus:1:9.4000:Retrieving file 1 of 700"
    say "pmstatus:node-es6-error:91.3029:Preparing to configure node-es6-error (amd64)"
    echo "Selecting previously unselected package node-es6-error."
    echo "Setting up node-es6-error (4.1.1-5) ..."
    if [ "$fd" = 1 ] || [ -f "$STANDIN_STATE/postinst-fails" ]; then
      say "pmerror:fontconfig:88.7986:installed fontconfig package post-installation script subprocess returned error exit status 2"
      say "pmerror:ffmpeg:88.7986:dependency problems - leaving unconfigured"
      echo "Setting up fontconfig (2.14.1-4) ..."
      echo "/var/lib/dpkg/info/fontconfig.postinst: 17: printf: printf: I/O error"
      echo "dpkg: error processing package fontconfig (--configure):"
      echo " installed fontconfig package post-installation script subprocess returned error exit status 2"
      for p in libfontconfig-dev libsdl2-ttf-dev ffmpeg libavformat-dev libsdl2-dev; do
        echo "dpkg: dependency problems prevent configuration of $p:"
        echo " $p depends on fontconfig; however:"
        echo "  Package fontconfig is not configured yet."
        echo ""
        echo "dpkg: error processing package $p (--configure):"
        echo " dependency problems - leaving unconfigured"
      done
      echo "Processing triggers for libc-bin (2.36-9+deb12u10) ..."
      echo "Errors were encountered while processing:"
      echo " fontconfig"
      echo " libfontconfig-dev"
      echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"
      touch "$STANDIN_STATE/half-configured"
      exit 100
    fi
    say "pmstatus:fontconfig:99.0000:Installed fontconfig"
    echo "Setting up fontconfig (2.14.1-4) ..."
    : >"$STANDIN_STATE/missing"
    ;;
esac
STANDIN
# sudo: closes every descriptor past 2, as the real one does.
cat >"$work/bin/sudo" <<'STANDIN'
#!/usr/bin/env bash
echo "sudo $*" >>"$STANDIN_STATE/calls"
[ "$1" = -v ] && exit 0
for fd in 3 4 5 6 7 8 9; do eval "exec $fd>&-"; done
STANDIN_UID=0 exec "$@"
STANDIN
# id -u: the user's id, 0 unless STANDIN_UID says otherwise.
cat >"$work/bin/id" <<'STANDIN'
#!/usr/bin/env bash
if [ "$1" = -u ]; then echo "${STANDIN_UID:-0}"; else exec /usr/bin/id "$@"; fi
STANDIN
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
echo "make[2]: *** [CMakeFiles/b.dir/build.make:76: b.o] Error 1"
exit 2
CMAKE
chmod +x "$work/bin"/*
printf '%s\n' libfontconfig-dev fonts-ipafont-gothic >"$state/missing"

play() {
  (cd "$work" && DISPLAY=:0 PATH="$work/bin:$PATH" STANDIN_STATE="$state" "$@" checkout/scripts/play 2>&1)
}
# run_play TITLE [VARIABLE=VALUE...]: one run, its output in $out and its exit status in $status.
run_play() {
  local title="$1"
  shift
  status=0
  out=$(play env "$@") || status=$?
  echo "--- $title:"
  echo "$out"
}
log="$work/checkout/build/play.log"

# --- 1. A maintainer script fails: the packages step, with the lines that say why ---------
touch "$state/postinst-fails"
run_play "first run"
check "exit status 1" [ "$status" -eq 1 ]
check "the step is named with its number" contains "$out" "[1/4] Packages: FAILED"
check "the maintainer script's error is shown" contains "$out" "fontconfig.postinst: 17: printf: printf: I/O error"
check "apt's error is shown" contains "$out" "E: Sub-process /usr/bin/dpkg returned an error code (1)"
check "dpkg's error is shown" contains "$out" "dpkg: error processing package fontconfig (--configure):"
check "apt's status lines are not shown" lacks "$out" "status:"
check "a package named for errors is not shown" lacks "$out" "node-es6-error"
check "the log holds what apt printed" grep -qF "Errors were encountered while processing:" "$log"
check "apt's status lines stay out of the log" file_lacks "$log" "status:"
check "apt writes its status lines on descriptor 3" grep -qF "APT::Status-Fd=3" "$state/calls"
check "never on the standard output" file_lacks "$state/calls" "APT::Status-Fd=1"
first_log=$(cat "$log")

# --- 2. A rerun finishes the half-configured packages, then npm ci fails -----------------
rm -f "$state/postinst-fails"
: >"$state/calls"
run_play "second run"
check "exit status 1" [ "$status" -eq 1 ]
check "dpkg finishes what the first run left" before "$state/calls" "dpkg --configure -a" "apt-get install"
check "the packages are installed" [ ! -s "$state/missing" ]
check "the step is named with its number" contains "$out" "[1/4] Packages: FAILED"
check "the end of its output is shown" contains "$out" "unable to verify the first certificate"
check "the log is named" contains "$out" "Everything it printed is in $log"
check "the command to run again" contains "$out" "run again: checkout/scripts/play"
check "the log holds what npm printed" grep -qF "UNABLE_TO_VERIFY_LEAF_SIGNATURE" "$log"
check "the log named is this run's" file_lacks "$log" "I/O error"
check "the first run's log is kept" [ "$(cat "$log.1")" = "$first_log" ]
check "no later step ran" lacks "$out" "[2/4]"

# --- 3. npm works now, the build fails halfway: the packages step is done, the build is named
run_play "third run" NPM_WORKS=1
check "exit status 1" [ "$status" -eq 1 ]
check "packages done" contains "$out" "[1/4] Packages: done"
check "the build step is named" contains "$out" "[2/4] Building the game (release preset): FAILED"
check "the compiler's error is shown" contains "$out" "error: something the compiler did not like"
check "the build's chatter stays in the log" lacks "$out" "Building CXX object a.o"
check "the log holds the build's output" grep -qF "[ 10%] Building CXX object a.o" "$log"
check "the log names the target being built" grep -qxF "Building: vorn-quiz" "$log"

# --- 4. A fourth run does not install the npm packages again -----------------------------
run_play "fourth run"
check "a finished npm install is kept" contains "$out" "[1/4] Packages: done"

# --- 5. A user with sudo: the status lines still reach their descriptor -------------------
printf '%s\n' fonts-ipafont-gothic >"$state/missing"
: >"$state/calls"
run_play "as a user" STANDIN_UID=1000
check "sudo is asked before the step" grep -qxF "sudo -v" "$state/calls"
check "apt runs through sudo" grep -qF "sudo bash" "$state/calls"
check "packages done through sudo" contains "$out" "[1/4] Packages: done"
check "the status lines stay out of the log" file_lacks "$log" "status:"

# --- The progress texts, from status lines as install-deps --progress writes them --------
source "$work/checkout/scripts/lib/packages-step.bash"
progress_cases=(
  # name | status lines (\n between) | the progress shown
  "updating|phase:update\ndlstatus:9:95.1000:Retrieving file 9 of 9|updating the package lists"
  "reading the lists after the update|phase:update\ndlstatus:9:95.1000:Retrieving file 9 of 9\nphase:install|reading the package lists"
  "downloading|phase:update\ndlstatus:9:95.1:x\nphase:install\ndlstatus:1:9.4000:Retrieving file 1 of 700|downloading Debian packages 9%"
  "installing a package named for errors|phase:install\ndlstatus:1:100:x\npmstatus:node-es6-error:91.3029:Preparing to configure node-es6-error (amd64)|installing Debian packages 91%"
  "finishing a broken install|phase:repair|finishing what an earlier install left half done"
  "the npm packages|phase:install\npmstatus:x:99.9:y\nphase:npm|npm packages of the content tools"
  "nothing yet||"
)
for case in "${progress_cases[@]}"; do
  IFS='|' read -r name lines expected <<<"$case"
  printf '%b' "${lines}${lines:+\n}" >"$work/status"
  check "progress: $name" [ "$(packages_progress "$work/status")" = "$expected" ]
done

# --- The lines that tell why a step failed -----------------------------------------------
source "$work/checkout/scripts/lib/steps.bash"
telling_cases=(
  # name | output (\n between) | a line shown | a line not shown
  "a linker|[ 99%] Linking CXX executable vorn-quiz\n/usr/bin/ld: a.o: undefined reference to \`Foo()'\ncollect2: error: ld returned 1 exit status|undefined reference to|Linking CXX"
  "CMake|-- Configuring incomplete\nCMake Error at CMakeLists.txt:3 (find_package):\n  Could not find SDL2|CMake Error at CMakeLists.txt:3|Configuring incomplete"
  "Node|node:internal/modules/cjs/loader:1080\nError: Cannot find module 'sharp'\n    at Module._resolveFilename|Error: Cannot find module 'sharp'|at Module._resolveFilename"
  "a status line that reads as an error|pmerror:ffmpeg:88.7986:dependency problems - leaving unconfigured\nE: Sub-process /usr/bin/dpkg returned an error code (1)|E: Sub-process|pmerror"
  "no network|Reading package lists...\nW: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure resolving 'deb.debian.org'\nE: Some index files failed to download.|Temporary failure resolving|Reading package lists"
)
for case in "${telling_cases[@]}"; do
  IFS='|' read -r name output shown hidden <<<"$case"
  telling=$(printf '%b\n' "$output" | steps_telling_lines)
  check "telling lines: $name shows its cause" contains "$telling" "$shown"
  check "telling lines: $name leaves out the rest" lacks "$telling" "$hidden"
done
# Many of them: the first ones (the cause) and the last ones (how it ended).
many=$( (echo "/var/lib/dpkg/info/fontconfig.postinst: 17: printf: printf: I/O error"
  for i in $(seq 1 30); do echo "dpkg: error processing package p$i (--configure):"; done
  echo "E: Sub-process /usr/bin/dpkg returned an error code (1)") | steps_telling_lines)
check "telling lines: the first of many" contains "$many" "fontconfig.postinst"
check "telling lines: the last of many" contains "$many" "E: Sub-process"
check "telling lines: not all of many" [ "$(wc -l <<<"$many")" -le 13 ]

# --- On a terminal the time goes on while the text stays ---------------------------------
# The step lasts until its progress was read three times, a second apart at least.
cat >"$work/ticks.bash" <<'TICKS'
count="$2/ticks.count"
source "$1/scripts/lib/steps.bash"
steps_begin "$2/ticks.log" 1 again
same_text() { echo read >>"$count"; echo "reading the package lists"; }
three_reads() { until [ "$(cat "$count" 2>/dev/null | wc -l)" -ge 3 ]; do sleep 0.1; done; }
run_step "Waiting" same_text three_reads
TICKS
shown=$(TICK_SCRIPT="$work/ticks.bash" TICK_REPO="$work/checkout" TICK_WORK="$work" script -qec \
  'bash "$TICK_SCRIPT" "$TICK_REPO" "$TICK_WORK"' /dev/null </dev/null | tr '\r' '\n')
echo "--- on a terminal:"
echo "$shown" | cat -v
times=$(sed -n 's/^.*\[1\/1\] Waiting: reading the package lists (\([0-9]*\) s).*$/\1/p' <<<"$shown" | sort -u | wc -l)
check "the same text with its time going on" [ "$times" -ge 2 ]
check "the step ends" contains "$shown" "[1/1] Waiting: done"

echo "$failures failed"
[ "$failures" -eq 0 ]
