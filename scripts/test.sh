#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs every test.
#   scripts/test.sh            all tests, then the sanitizer pass over the labels in .ci/sanitize-labels
#   scripts/test.sh -L Label   only one library's tests (no sanitizer pass)
# The full run ends with a thread-sanitizer pass over the messaging soak (label MessagingTSan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/install-deps.sh"

jobs=$(nproc)
build=${PELTOSET_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error "$@"

# Second pass: address and undefined-behaviour sanitizers over the libraries that parse outside input.
if [ $# -eq 0 ] && [ -s "$root/.ci/sanitize-labels" ]; then
  labels=$(grep -v '^#' "$root/.ci/sanitize-labels" | paste -sd'|')
  if [ -n "$labels" ]; then
    asan=${PELTOSET_ASAN_BUILD_DIR:-$root/build-asan}
    cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELTOSET_SANITIZE=ON >/dev/null
    cmake --build "$asan" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$asan" -j "$jobs" --output-on-failure --no-tests=ignore -L "$labels"
  fi
fi

# Third pass: the messaging soak under the thread sanitizer. Only the soak's own target is built.
if [ $# -eq 0 ]; then
  tsan=${PELTOSET_TSAN_BUILD_DIR:-$root/build-tsan}
  cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELTOSET_TSAN=ON >/dev/null
  cmake --build "$tsan" -j "$jobs" --target MessagingTSanSoak
  ctest --test-dir "$tsan" -j "$jobs" --output-on-failure --no-tests=error -L MessagingTSan
fi
