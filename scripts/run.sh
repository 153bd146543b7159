#!/usr/bin/env bash
# Installs what the project needs, builds it, starts the console simulator (shared parameter memory,
# PPC packets on 127.0.0.1:7050, the console's services on the loopback stream) and opens the editor
# on it: Peltoset --editor --localmc. Closing the editor's window ends both.
#
# Without a display the editor runs under Xvfb: after a few seconds a screenshot of its window is
# written (the script names the file) and the editor keeps running until Ctrl+C.
# PELTOSET_JOBS limits the build's parallel jobs (default: every processor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${PELTOSET_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${PELTOSET_JOBS:-$(nproc)}"

# Ended in reverse order: the editor first (while its display is still there), then the rest.
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$build/bin/consolesim" --services --no-console &
pids+=($!)

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$build/bin/Peltoset" --editor --localmc
  exit $?
fi

shots=$build/shots
mkdir -p "$shots"
shot=$shots/peltoset-$(date +%Y%m%d-%H%M%S).png
echo "run.sh: no display; running the editor under Xvfb, screenshot: $shot"
displayfile=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$displayfile" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do grep -q . "$displayfile" && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$displayfile")
rm -f "$displayfile"

"$build/bin/Peltoset" --editor --localmc &
editor=$!
pids+=($editor)
sleep 5
"$build/bin/peltoset_screengrab" --title "LNZ Offline Editor G3.4.6" --out "$shot" --wait 20
echo "run.sh: the editor keeps running on $DISPLAY; Ctrl+C ends it"
wait "$editor"
