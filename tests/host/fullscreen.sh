#!/usr/bin/env bash
# The host program on a desktop with a window manager (Xvfb + openbox): in
# full screen its window must cover the whole screen, and stay so.
#   fullscreen.sh ZEVANTA_BINARY
set -euo pipefail
zevanta=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

width=1280
height=800
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
openbox > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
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
for _ in $(seq 100); do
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
