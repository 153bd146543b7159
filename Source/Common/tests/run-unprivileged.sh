#!/bin/sh
# Runs a test program as an ordinary user (nobody), so that behaviour that differs for users without
# privileges (real-time scheduling refused) is tested even where the suite runs as root.
# Without root the program simply runs as the current, already unprivileged user.
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
if ! command -v setpriv >/dev/null 2>&1; then
  echo "run-unprivileged: setpriv (util-linux) is missing" >&2
  exit 1
fi
exec setpriv --reuid=65534 --regid=65534 --clear-groups --reset-env "$@"
