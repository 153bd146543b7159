#!/bin/sh
# Checks a headless picture program's command line and that a run leaves nothing in /dev/shm:
#   picture-tool-test.sh <program> <arguments of a real run...>
# --help answers 0 with the usage, an unknown option 2; the real run (without PELTOSET_SHM_PREFIX, so
# the program names its own shared memory) answers 0, or 77 (skipped) where no GL context exists.
program=$1
shift
name=$(basename "$program")
unset PELTOSET_SHM_PREFIX
"$program" --help | grep -q '^usage: ' || { echo "$name --help: no usage on standard output"; exit 1; }
"$program" --no-such-option "$@" >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || { echo "$name: an unknown option answered $status, not 2"; exit 1; }
"$program" "$@" >/dev/null
status=$?
left=$(ls /dev/shm | grep "^${name}_[0-9]*_" || true)
[ -z "$left" ] || { echo "$name left shared memory behind: $left"; exit 1; }
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || { echo "$name: the run answered $status"; exit 1; }
exit "$status"
