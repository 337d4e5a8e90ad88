#!/usr/bin/env bash
# own_display.sh comes back with its command's exit status within its bound,
# even when the display server ignores SIGTERM, and leaves no server behind.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/stubborn_server" <<'SERVER'
#!/usr/bin/env bash
trap '' TERM
echo $$ >"$(dirname "$0")/pid"
echo 99 >&3
exec 3>&-
exec sleep 300
SERVER
chmod +x "$dir/stubborn_server"

start=$SECONDS
QV_DISPLAY_SERVER="$dir/stubborn_server" "$here/own_display.sh" sh -c 'test "$DISPLAY" = ":99" && exit 7'
status=$?
elapsed=$((SECONDS - start))

failed=0
if [ "$status" -ne 7 ]; then echo "expected the command's exit status 7, got $status"; failed=1; fi
if [ "$elapsed" -gt 10 ]; then echo "the wrapper took $elapsed s to end a server that ignores SIGTERM"; failed=1; fi
if kill -0 "$(cat "$dir/pid")" 2>/dev/null; then
  echo "the display server is still running"
  kill -KILL "$(cat "$dir/pid")"
  failed=1
fi
exit "$failed"
