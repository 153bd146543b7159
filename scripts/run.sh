#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the console simulator: a fresh shared
# parameter memory, PPC packets on 127.0.0.1:7050 and the console's services on the loopback stream.
# The editor joins it once its shell exists. Arguments replace the simulator's default ones.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${PELTOSET_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -x "$build/bin/consolesim" ]; then
  [ $# -gt 0 ] || set -- --services
  exec "$build/bin/consolesim" "$@"
fi
echo "run.sh: built; no program to start yet"
