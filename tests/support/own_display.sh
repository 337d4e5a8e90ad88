#!/usr/bin/env bash
# Runs one test runner on an X display of its own. Runners that share a
# display take each other's focus, pointer grabs and pop-ups, so a test that
# opens a drop-down list or checks which window is active fails at random
# while others run. Without Xvfb the runner uses the display it was given.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  exec "$@"
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
# Xvfb picks a free display number itself and writes it to the pipe.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
read -r number <"$dir/display"
DISPLAY=":$number" "$@"
