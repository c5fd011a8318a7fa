# Sourced by scripts/play and scripts/build-windows after scripts/lib/steps.bash, from the
# checkout's root: packages_step SET is their first step, scripts/install-deps SET with its
# progress on one line.

# The progress of scripts/install-deps --progress, from the status lines it writes on its
# descriptor 3 (the file named by $1): its own "phase:" lines and apt's. apt's dlstatus lines
# count bytes while it downloads packages, but while it updates the lists they count only the
# files it has found so far; between the two it reads the lists and says nothing.
packages_progress() {
  awk -F: '
    $1 == "phase" && $2 == "repair" { p = "finishing what an earlier install left half done" }
    $1 == "phase" && $2 == "update" { phase = "update"; p = "updating the package lists" }
    $1 == "phase" && $2 == "install" { phase = "install"; p = "reading the package lists" }
    $1 == "phase" && $2 == "npm" { p = "npm packages of the content tools" }
    $1 == "dlstatus" && phase == "install" { p = "downloading Debian packages " int($3) "%" }
    $1 == "pmstatus" { p = "installing Debian packages " int($3) "%" }
    END { if (p != "") print p }' "$1"
}

packages_step() {
  local set="$1"
  # The step's output goes to the log, so sudo asks for its password here, before the step.
  if [ "$(id -u)" -ne 0 ] && [ -n "$(scripts/install-deps "$set" --list-missing)" ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Installing the missing Debian packages needs root, and this machine has no sudo:" >&2
      echo "run it as root once (or install sudo)." >&2
      exit 1
    fi
    echo "Installing the missing Debian packages needs root: sudo asks for your password."
    sudo -v
  fi
  run_step "Packages" packages_progress scripts/install-deps "$set" --progress
}
