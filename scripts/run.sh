#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the console simulator with a fresh shared
# parameter memory; the editor joins it once its shell exists. Extra arguments go to the simulator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${PELTOSET_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -x "$build/bin/consolesim" ]; then
  exec "$build/bin/consolesim" "$@"
fi
echo "run.sh: built; no program to start yet"
