# Sourced by scripts/play: runs its steps like an installer. Each step is one line on the
# terminal with its progress (rewritten in place on a terminal, a line now and then
# otherwise), while the tools' own output goes to one log file. A failed step is named, with
# the end of the log, where the whole log is, and the command that runs it again.
#
#   steps_begin LOG_FILE TOTAL RERUN_COMMAND
#   run_step LABEL PROGRESS_FUNCTION COMMAND [ARGUMENT...]
#       PROGRESS_FUNCTION reads the step's output on standard input and prints its progress
#       so far in a few words (or nothing); "-" for none.
#   step_note LABEL TEXT          a step that has nothing to run, with what it found

steps_begin() {
  STEPS_LOG="$1"
  STEPS_TOTAL="$2"
  STEPS_RERUN="$3"
  STEPS_DONE=0
  STEPS_STARTED=$SECONDS
  mkdir -p "$(dirname "$STEPS_LOG")"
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

# The progress a step's function reads from the part of the log that step wrote.
steps_progress() {
  local function="$1" from="$2"
  [ "$function" = "-" ] && return 0
  tail -c +"$((from + 1))" "$STEPS_LOG" 2>/dev/null | "$function" 2>/dev/null | tail -n 1
}

run_step() {
  local label="$1" function="$2"
  shift 2
  STEPS_DONE=$((STEPS_DONE + 1))
  local head="[$STEPS_DONE/$STEPS_TOTAL] $label" started=$SECONDS from shown="" said=$SECONDS
  printf '\n=== %s: %s (%s)\n' "$head" "$*" "$(date '+%F %T')" >>"$STEPS_LOG"
  from=$(stat -c %s "$STEPS_LOG")
  "$@" >>"$STEPS_LOG" 2>&1 </dev/null &
  local pid=$! status=0 progress
  if [ "$STEPS_TTY" = 1 ]; then printf '%s ...' "$head"; else echo "$head ..."; fi
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    progress=$(steps_progress "$function" "$from")
    if [ -z "$progress" ] || [ "$progress" = "$shown" ]; then continue; fi
    if [ "$STEPS_TTY" = 1 ]; then
      printf '\r\033[K%s: %s (%s)' "$head" "$progress" "$(steps_duration $((SECONDS - started)))"
      shown="$progress"
    elif [ $((SECONDS - said)) -ge 30 ]; then
      echo "$head: $progress"
      shown="$progress"
      said=$SECONDS
    fi
  done
  wait "$pid" || status=$?
  if [ "$STEPS_TTY" = 1 ]; then printf '\r\033[K'; fi
  local took
  took=$(steps_duration $((SECONDS - started)))
  if [ "$status" -eq 0 ]; then
    echo "$head: done ($took)"
    return 0
  fi
  {
    echo "$head: FAILED after $took (exit status $status)."
    # Its error lines if it printed any (a compiler's, npm's), else its last lines.
    local output errors
    output=$(tail -c +"$((from + 1))" "$STEPS_LOG" | grep -v '^\s*$' || true)
    errors=$(grep -iE 'error|fatal|failed|cannot|unable' <<<"$output" | tail -n 8 || true)
    echo "  What it said last:"
    sed 's/^/    /' <<<"${errors:-$(tail -n 8 <<<"$output")}"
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
