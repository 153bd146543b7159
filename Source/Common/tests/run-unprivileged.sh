#!/bin/sh
# Runs a test program as an ordinary user (nobody), so that behaviour that differs for users without
# privileges (real-time scheduling refused) is tested even where the suite runs as root.
# Without root the program simply runs as the current, already unprivileged user.
#   run-unprivileged.sh <program> [arguments...]
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
if ! command -v setpriv >/dev/null 2>&1; then
  echo "run-unprivileged: setpriv (util-linux) is missing" >&2
  exit 1
fi
# The build folder may lie where nobody cannot reach it (a root-only home): run a copy of the
# program from a private folder that nobody may enter, and remove it afterwards.
program=$1
shift
dir=$(mktemp -d /tmp/peltoset-unprivileged-XXXXXX) || exit 1
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
cp "$program" "$dir/" || exit 1
chmod 755 "$dir/$(basename "$program")"
cd "$dir" || exit 1
setpriv --reuid=65534 --regid=65534 --clear-groups --reset-env "$dir/$(basename "$program")" "$@"
