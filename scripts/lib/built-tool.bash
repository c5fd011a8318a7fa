# Sourced by the content scripts: built_tool NAME [GAME_DIR] prints the path of the C++ tool
# tools/NAME of this repository (game-tables, check-data), building it when needed:
#   - GAME_DIR/tools/NAME/NAME when GAME_DIR is a build folder that holds it already;
#   - otherwise the first configured preset (release, dev, asan), with NAME brought up to date;
#   - otherwise the release preset, configured and built for NAME alone.
built_tool() {
  local name="$1" game_dir="${2:-}" repo preset output
  repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  if [ -n "$game_dir" ] && [ -x "$game_dir/tools/$name/$name" ]; then
    echo "$game_dir/tools/$name/$name"
    return 0
  fi
  for preset in release dev asan; do
    [ -f "$repo/build/$preset/CMakeCache.txt" ] && break
    preset=""
  done
  # Building takes a while the first time: say so (on stderr, which the caller shows).
  if [ -z "$preset" ] || ! [ -x "$repo/build/$preset/tools/$name/$name" ]; then
    echo "Building $name (preset ${preset:-release}), which the content tools need" >&2
  fi
  if [ -z "$preset" ]; then
    preset=release
    if ! output=$(cd "$repo" && cmake --preset "$preset" 2>&1); then
      echo "$output" >&2
      return 1
    fi
  fi
  if ! output=$(cd "$repo" && cmake --build --preset "$preset" --target "$name" 2>&1); then
    echo "$output" >&2
    echo "could not build $name (preset $preset)" >&2
    return 1
  fi
  echo "$repo/build/$preset/tools/$name/$name"
}
