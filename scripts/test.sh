#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs every test.
#   scripts/test.sh            every stage below (what CI runs)
#   scripts/test.sh -L Label   only one library's tests in the ordinary build
#
# The stages of a full run:
#   1. every test in the ordinary build;
#   2. every test again under the address, undefined-behaviour and leak sanitizers (build-asan);
#   3. every test of the labels in .ci/tsan-labels (the libraries whose tests start threads of the
#      messaging, stream and server libraries) under the thread sanitizer (build-tsan);
#   4. the end-to-end tests (the server's and the simulator's services' included) once more as an
#      ordinary user without real-time scheduling (a user namespace of their own, where real-time
#      scheduling is refused);
#   5. every fuzz target, built with clang and libFuzzer (build-fuzz), for a short fixed time from its
#      seed corpus (PELTOSET_FUZZ_SECONDS, 20 by default).
# A stage fails on a failed test, and also on a skipped one unless .ci/expected-skips names it:
# a test that CI can run must run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/install-deps.sh"

jobs=$(nproc)
build=${PELTOSET_BUILD_DIR:-$root/build}

# The patterns of .ci/expected-skips (the first word of each line that is not a comment).
expected_skips=()
if [ -f "$root/.ci/expected-skips" ]; then
  mapfile -t expected_skips < <(grep -v -e '^#' -e '^[[:space:]]*$' "$root/.ci/expected-skips" | awk '{print $1}')
fi

# Runs ctest with the given arguments; fails when a test fails, or when one was skipped that
# .ci/expected-skips does not name.
run_ctest() {
  local stage=$1
  shift
  local log status=0
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log" || status=1
  local unexpected=()
  while IFS= read -r name; do
    local expected=no pattern
    for pattern in "${expected_skips[@]}"; do
      if [[ $name =~ ^($pattern)$ ]]; then
        expected=yes
        break
      fi
    done
    [ "$expected" = yes ] || unexpected+=("$name")
  done < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log")
  rm -f "$log"
  if [ ${#unexpected[@]} -gt 0 ]; then
    printf '%s: skipped, but CI can run it (or name it in .ci/expected-skips with the reason): %s\n' \
      "$stage" "${unexpected[@]}" >&2
    status=1
  fi
  return $status
}

if [ $# -gt 0 ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$jobs"
  exec ctest --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error "$@"
fi

stage_start() { echo "=== $1 ($(date -u +%H:%M:%S))"; }

# 1. Every test.
stage_start "tests"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
run_ctest tests --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error

# 2. Every test under the address, undefined-behaviour and leak sanitizers.
stage_start "address/undefined/leak sanitizers"
asan=${PELTOSET_ASAN_BUILD_DIR:-$root/build-asan}
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELTOSET_SANITIZE=ON >/dev/null
cmake --build "$asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_ctest "sanitizer pass" --test-dir "$asan" -j "$jobs" --output-on-failure --no-tests=error

# 3. The thread sanitizer over every test of the labels in .ci/tsan-labels. The whole tree is built:
# those tests also run programs (the simulator, dump and picture programs) that no label's test
# target names. Every process writes its reports into one folder, so that a report from a helper
# process (the simulator, a test service) fails the pass as surely as one from a test itself.
mapfile -t tsan_labels < <(grep -v -e '^#' -e '^[[:space:]]*$' "$root/.ci/tsan-labels" || true)
if [ ${#tsan_labels[@]} -gt 0 ]; then
  stage_start "thread sanitizer"
  tsan=${PELTOSET_TSAN_BUILD_DIR:-$root/build-tsan}
  cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELTOSET_TSAN=ON >/dev/null
  cmake --build "$tsan" -j "$jobs"
  reports=$(mktemp -d)
  tsan_status=0
  TSAN_OPTIONS="log_path=$reports/report second_deadlock_stack=1" \
    run_ctest "thread-sanitizer pass" --test-dir "$tsan" -j "$jobs" --output-on-failure --no-tests=error \
      -L "^($(IFS='|'; echo "${tsan_labels[*]}"))\$" || tsan_status=$?
  if compgen -G "$reports/report.*" >/dev/null; then
    cat "$reports"/report.*
    echo "thread-sanitizer pass: the reports above fail it" >&2
    tsan_status=1
  fi
  rm -rf "$reports"
  [ "$tsan_status" -eq 0 ] || exit "$tsan_status"
fi

# 4. The end-to-end tests as an ordinary user: inside a user namespace of its own (with its own
# network and /dev/shm) the process has no privilege over the machine, so real-time thread creation
# is refused and the threads fall back to normal scheduling, as for any user of the editor.
stage_start "end-to-end tests without real-time scheduling"
unshare --user --map-root-user --net --mount --propagation private \
  env PELTOSET_ROOT="$root" PELTOSET_E2E_BUILD="$build" PELTOSET_E2E_JOBS="$jobs" bash -c '
    set -euo pipefail
    ip link set lo up && ip route add 224.0.0.0/4 dev lo && mount -t tmpfs -o size=2g tmpfs /dev/shm
    if chrt -f 1 true 2>/dev/null; then
      echo "end-to-end stage: real-time scheduling is granted here, so this stage tests nothing" >&2
      exit 1
    fi
    exec ctest --test-dir "$PELTOSET_E2E_BUILD" -j "$PELTOSET_E2E_JOBS" --output-on-failure --no-tests=error \
      -R "EndToEnd|^RemoteControlServerTests\$|^ConsoleSimulatorServicesTests\$"' > >(tee "$build/e2e-unprivileged.log") 2>&1
sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$build/e2e-unprivileged.log" | grep . &&
  { echo "end-to-end stage: the tests above were skipped" >&2; exit 1; }

# 5. Every fuzz target for a short fixed time from its seed corpus, all at once.
stage_start "fuzzing"
fuzz=${PELTOSET_FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELTOSET_FUZZ=ON >/dev/null
cmake --build "$fuzz" -j "$jobs" --target fuzzers
PELTOSET_FUZZ_SECONDS=${PELTOSET_FUZZ_SECONDS:-20} "$root/scripts/fuzz.sh" "$fuzz" "$jobs"
stage_start "done"
