# Sourced by scripts/play and scripts/build-windows: runs their steps like an installer. Each
# step is one line on the terminal with its progress and its time so far (rewritten in place
# every second on a terminal, a line every 30 s otherwise), while the tools' own output goes to
# one log file. A failed step is named, with the lines of the log that tell why, where the whole
# log is, and the command that runs it again.
#
#   steps_begin LOG_FILE TOTAL RERUN_COMMAND
#       The log of the run before is kept as LOG_FILE.1.
#   run_step LABEL PROGRESS_FUNCTION COMMAND [ARGUMENT...]
#       COMMAND's standard output and error go to the log; its descriptor 3 to a file of status
#       lines of its own (scripts/install-deps --progress writes apt's there). PROGRESS_FUNCTION
#       reads the step's output on standard input, gets the status file's name as its argument,
#       and prints its progress so far in a few words (or nothing); "-" for none.
#   step_note LABEL TEXT          a step that has nothing to run, with what it found
#   steps_telling_lines           reads a tool's output and prints the lines that say why it
#                                 failed (the first and last ones when there are many)

steps_begin() {
  STEPS_LOG="$1"
  STEPS_TOTAL="$2"
  STEPS_RERUN="$3"
  STEPS_DONE=0
  STEPS_STARTED=$SECONDS
  STEPS_STATUS="${STEPS_LOG%.log}.status"
  mkdir -p "$(dirname "$STEPS_LOG")"
  # The last run's log may be what a failure message pointed to: keep it.
  if [ -s "$STEPS_LOG" ]; then mv -f "$STEPS_LOG" "$STEPS_LOG.1"; fi
  : >"$STEPS_LOG"
  STEPS_TTY=0
  if [ -t 1 ]; then STEPS_TTY=1; fi
}

# "5 s", "3 min 10 s"
steps_duration() {
  local s=$1
  if [ "$s" -lt 60 ]; then echo "$s s"; else echo "$((s / 60)) min $((s % 60)) s"; fi
}

step_note() {
  STEPS_DONE=$((STEPS_DONE + 1))
  echo "[$STEPS_DONE/$STEPS_TOTAL] $1: $2"
}

# The progress a step's function reads from the part of the log that step wrote and from its
# status file; nothing when it cannot tell (a reader's trouble never ends the run).
steps_progress() {
  local function="$1" from="$2"
  [ "$function" = "-" ] && return 0
  { tail -c +"$((from + 1))" "$STEPS_LOG" 2>/dev/null | "$function" "$STEPS_STATUS" 2>/dev/null |
    tail -n 1; } || true
}

# What tells why a tool failed: apt's errors, dpkg's and a maintainer script's, a compiler's
# and a linker's, CMake's, npm's, Node's and the shell's. apt's status lines are left out, as
# are lines that only name a package that has "error" in its name (node-es6-error).
steps_telling_lines() {
  local lines count
  lines=$(grep -vE '^(dl|pm|media-)[a-z-]*:' |
    grep -E -e '^E: ' -e '^Err:[0-9]+ ' -e '^W: Failed to fetch' \
      -e '^dpkg: (error|warning: .*(failed|error))' \
      -e '^/var/lib/dpkg/info/[^ ]+\.(preinst|postinst|prerm|postrm): ' \
      -e 'subprocess .* returned error exit status' -e '^Errors were encountered' \
      -e '(^|: )(fatal )?error: ' -e 'undefined reference to' -e '^CMake Error' \
      -e '^npm (error|ERR!)' -e '^([A-Z][A-Za-z]*)?Error( \[[A-Z_]+\])?: ' \
      -e ': (command not found|No such file or directory|Permission denied)$' || true)
  [ -n "$lines" ] || return 0
  count=$(wc -l <<<"$lines")
  if [ "$count" -le 12 ]; then
    echo "$lines"
  else
    # The first ones are the cause, the last ones how it ended.
    head -n 6 <<<"$lines"
    echo "... ($((count - 12)) more such lines in the log)"
    tail -n 6 <<<"$lines"
  fi
}

run_step() {
  local label="$1" function="$2"
  shift 2
  STEPS_DONE=$((STEPS_DONE + 1))
  local head="[$STEPS_DONE/$STEPS_TOTAL] $label" started=$SECONDS from said=$SECONDS
  printf '\n=== %s: %s (%s)\n' "$head" "$*" "$(date '+%F %T')" >>"$STEPS_LOG"
  from=$(stat -c %s "$STEPS_LOG")
  : >"$STEPS_STATUS"
  "$@" >>"$STEPS_LOG" 2>&1 3>>"$STEPS_STATUS" </dev/null &
  local pid=$! status=0 progress line
  if [ "$STEPS_TTY" = 1 ]; then printf '%s ...' "$head"; else echo "$head ..."; fi
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    progress=$(steps_progress "$function" "$from")
    # The time goes on even when the text stays: a long step never looks hung.
    line="$head${progress:+: $progress} ($(steps_duration $((SECONDS - started))))"
    if [ "$STEPS_TTY" = 1 ]; then
      printf '\r\033[K%s' "$line"
    elif [ $((SECONDS - said)) -ge 30 ]; then
      echo "$line"
      said=$SECONDS
    fi
  done
  wait "$pid" || status=$?
  rm -f "$STEPS_STATUS"
  if [ "$STEPS_TTY" = 1 ]; then printf '\r\033[K'; fi
  local took
  took=$(steps_duration $((SECONDS - started)))
  if [ "$status" -eq 0 ]; then
    echo "$head: done ($took)"
    return 0
  fi
  {
    echo "$head: FAILED after $took (exit status $status)."
    local output telling
    output=$(tail -c +"$((from + 1))" "$STEPS_LOG" | grep -v '^\s*$' || true)
    telling=$(steps_telling_lines <<<"$output")
    if [ -n "$telling" ]; then
      # And its last line, which may be a tool's own account of what went wrong.
      if [ "$(tail -n 1 <<<"$output")" != "$(tail -n 1 <<<"$telling")" ]; then
        telling+=$'\n'"$(tail -n 1 <<<"$output")"
      fi
      echo "  Why, as it said:"
      sed 's/^/    /' <<<"$telling"
    else
      echo "  What it said last:"
      tail -n 8 <<<"$output" | sed 's/^/    /'
    fi
    echo "  Everything it printed is in $STEPS_LOG"
    echo "  Once that is fixed, run again: $STEPS_RERUN"
    echo "  (safe to run again: it keeps what is done and goes on from this step)"
  } >&2
  exit 1
}

# Seconds since steps_begin, in words.
steps_elapsed() {
  steps_duration $((SECONDS - STEPS_STARTED))
}
