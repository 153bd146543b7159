#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (-DPELTOSET_FUZZ=ON, clang) for a fixed time from its seed
# corpus, several at once, and prints one line per target: executions per second, coverage (edges
# and features) and the corpus it grew. Fails when a target finds a crash, a leak, a timeout or an
# out-of-memory input; the input is kept in <build>/fuzz/findings/ and the target's log is printed.
#   scripts/fuzz.sh <fuzz build folder> [parallel runs]     (PELTOSET_FUZZ_SECONDS, default 20)
#   scripts/fuzz.sh <fuzz build folder> [parallel runs] Target...   only those targets
set -euo pipefail
build=${1:?usage: scripts/fuzz.sh <fuzz build folder> [parallel runs] [targets...]}
parallel=${2:-$(nproc)}
shift $(( $# >= 2 ? 2 : 1 ))
seconds=${PELTOSET_FUZZ_SECONDS:-20}
list=$build/fuzz/targets.txt
[ -s "$list" ] || { echo "fuzz: $list is missing or empty: configure $build with -DPELTOSET_FUZZ=ON" >&2; exit 1; }

work=$build/fuzz/runs
findings=$build/fuzz/findings
rm -rf "$work"
mkdir -p "$work" "$findings"

# One target: new inputs go into a scratch corpus (first folder), never into the source tree. The
# code's own output is closed (-close_fd_mask=3); libFuzzer's lines and sanitizer reports still show.
# Every target runs in a user namespace of its own with a private network (only its loopback, with
# the multicast route) and a private /dev/shm: whatever a target sends, nothing leaves the machine.
run_one() {
  local name=$1 corpus=$2 build=$3 seconds=$4 work=$5 findings=$6
  mkdir -p "$work/$name.corpus"
  local status=0
  unshare --user --map-root-user --net --mount --propagation private sh -c \
    'ip link set lo up && ip route add 224.0.0.0/4 dev lo && mount -t tmpfs -o size=1g tmpfs /dev/shm && exec "$0" "$@"' \
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work/$name.corpus" "$corpus" \
    >"$work/$name.log" 2>&1 || status=$?
  echo "$status" >"$work/$name.status"
}
export -f run_one

while read -r name corpus; do
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then
    continue
  fi
  printf '%s\0%s\0' "$name" "$corpus"
done <"$list" | xargs -0 -n 2 -P "$parallel" bash -c 'run_one "$0" "$1" "'"$build"'" "'"$seconds"'" "'"$work"'" "'"$findings"'"'

failed=0
printf '%-40s %10s %8s %8s %8s  %s\n' target exec/s edges features corpus result
for status_file in "$work"/*.status; do
  name=$(basename "$status_file" .status)
  log=$work/$name.log
  status=$(cat "$status_file")
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  [ -n "$done_line" ] || done_line=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  execs=$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$log" | tail -1)
  edges=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  units=$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<<"$done_line")
  result=clean
  if [ "$status" -ne 0 ]; then
    result="FINDING (exit $status)"
    failed=1
  fi
  printf '%-40s %10s %8s %8s %8s  %s\n' "$name" "${execs:-?}" "${edges:-?}" "${features:-?}" "${units:-?}" "$result"
done
if [ "$failed" -ne 0 ]; then
  for status_file in "$work"/*.status; do
    name=$(basename "$status_file" .status)
    if [ "$(cat "$status_file")" -ne 0 ]; then
      echo "--- $name ($work/$name.log, inputs in $findings/)"
      tail -n 60 "$work/$name.log"
    fi
  done
  echo "fuzz: a target found a fault" >&2
  exit 1
fi
