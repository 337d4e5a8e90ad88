#!/usr/bin/env bash
# Runs one test runner on an X display of its own. Runners that share a
# display take each other's focus, pointer grabs and pop-ups, so a test that
# opens a drop-down list or checks which window is active fails at random
# while others run. Without Xvfb the runner uses the display it was given.
#
# The server is always ended within a bound: an X server only notes a SIGTERM
# and acts on it in its loop, and a note that lands while it resets after its
# last client left is lost, so a plain kill-and-wait can wait for ever.
# QV_DISPLAY_SERVER replaces Xvfb (the wrapper's own test uses a server that
# ignores SIGTERM).
set -uo pipefail
server_program=${QV_DISPLAY_SERVER:-Xvfb}
if ! command -v "$server_program" >/dev/null; then
  exec "$@"
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
# The server picks a free display number itself and writes it to the pipe;
# -noreset keeps it from resetting when the runner's last connection closes.
"$server_program" -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
server=$!

stop_server() {
  kill -TERM "$server" 2>/dev/null
  # SIGKILL after two seconds if SIGTERM was not taken; `wait` returns as soon
  # as the server is gone either way.
  (sleep 2; kill -KILL "$server" 2>/dev/null) &
  local killer=$!
  wait "$server" 2>/dev/null
  kill "$killer" 2>/dev/null
  wait "$killer" 2>/dev/null
  rm -rf "$dir"
}

# A runner ended from outside still takes its server with it.
trap 'stop_server; exit 143' TERM INT
number=
read -r number <"$dir/display"
if [ -z "$number" ]; then
  echo "own_display.sh: $server_program gave no display number" >&2
  stop_server
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
stop_server
exit "$status"
