# Sourced by the scripts that need the Node tools' npm packages: node_tools_install installs
# them (one install for all the tools, as tools/package-lock.json pins them) unless the last
# complete install is there and no older than the lockfile. npm writes
# node_modules/.package-lock.json at the end of an install, so an install cut short is made
# again, and so is one from before the lockfile last changed.
node_tools_install() {
  local tools
  tools="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)"
  local done_marker="$tools/node_modules/.package-lock.json"
  if [ -f "$done_marker" ] && ! [ "$tools/package-lock.json" -nt "$done_marker" ]; then
    return 0
  fi
  echo "Installing the Node tools' npm packages (npm ci in tools)"
  (cd "$tools" && npm ci --no-audit --no-fund)
}
