#!/usr/bin/env bash
# The host program on a desktop with a window manager (Xvfb + openbox): in
# full screen its window must cover the whole screen, and stay so.
#   fullscreen.sh ZEVANTA_BINARY
set -euo pipefail
zevanta=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

width=1280
height=800
start_xvfb $width $height
start_openbox

# No session bus here: without an address libdbus would start dbus-launch, and
# under AddressSanitizer that fork can hang in the child, which then outlives
# the test.
DBUS_SESSION_BUS_ADDRESS=disabled: \
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
  "$zevanta" --server-url https://127.0.0.1:9/ --full-screen on > "$work/zevanta.log" 2>&1 &
pids+=($!)

geometry() {
  local id
  id=$(xdotool search --onlyvisible --name '^ZEVA [0-9]' 2>/dev/null | head -1) || return 1
  [ -n "$id" ] || return 1
  xdotool getwindowgeometry --shell "$id" | tr '\n' ' '
}

want="X=0 Y=0 WIDTH=$width HEIGHT=$height"
seen=""
# Up to 30 s: on a machine busy with other tests the window manager can be slow.
for _ in $(seq 300); do
  seen=$(geometry || true)
  case "$seen" in *"$want"*) break ;; esac
  sleep 0.1
done
case "$seen" in
  *"$want"*) ;;
  *) echo "FAIL: full-screen window is [$seen], expected [$want]"; cat "$work/zevanta.log"; exit 1 ;;
esac
# Fixing the size afterwards must not shrink it again.
sleep 2
seen=$(geometry || true)
case "$seen" in
  *"$want"*) echo "PASS: the window covers the ${width}x${height} screen" ;;
  *) echo "FAIL: the window changed to [$seen] after going full screen"; exit 1 ;;
esac
