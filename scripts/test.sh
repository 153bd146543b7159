#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs every test.
#   scripts/test.sh            all tests, then the sanitizer pass over the labels in .ci/sanitize-labels
#   scripts/test.sh -L Label   only one library's tests (no sanitizer pass)
# The full run ends with a thread-sanitizer pass over the labels in .ci/tsan-labels.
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

# Third pass: every test of the libraries that start threads (the labels in .ci/tsan-labels) under
# the thread sanitizer; only those labels' test targets are built. Every process writes its reports
# into one folder, so that a report from a helper process (the simulator, a test service) fails the
# pass as surely as one from a test itself.
if [ $# -eq 0 ] && [ -s "$root/.ci/tsan-labels" ]; then
  mapfile -t tsan_labels < <(grep -v -e '^#' -e '^[[:space:]]*$' "$root/.ci/tsan-labels" || true)
  if [ ${#tsan_labels[@]} -gt 0 ]; then
    tsan=${PELTOSET_TSAN_BUILD_DIR:-$root/build-tsan}
    cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELTOSET_TSAN=ON >/dev/null
    cmake --build "$tsan" -j "$jobs" --target "${tsan_labels[@]/#/tests-}"
    reports=$(mktemp -d)
    tsan_status=0
    TSAN_OPTIONS="log_path=$reports/report second_deadlock_stack=1" \
      ctest --test-dir "$tsan" -j "$jobs" --output-on-failure --no-tests=error \
        -L "^($(IFS='|'; echo "${tsan_labels[*]}"))\$" || tsan_status=$?
    if compgen -G "$reports/report.*" >/dev/null; then
      cat "$reports"/report.*
      echo "thread-sanitizer pass: the reports above fail it" >&2
      tsan_status=1
    fi
    rm -rf "$reports"
    [ "$tsan_status" -eq 0 ] || exit "$tsan_status"
  fi
fi
