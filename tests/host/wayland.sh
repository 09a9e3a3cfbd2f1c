#!/usr/bin/env bash
# The client natively under a Wayland compositor: weston, nested in a virtual
# X display only so that the compositor has a seat (a keyboard) to type with.
# The client itself has no X display. It signs in against the stand-in back
# end with real key presses and reaches the home screen in full screen; the
# AT-SPI bus tells what it shows.
#   wayland.sh ZEVANTA DEMO_SERVER CERTS_DIR PUBLIC_DIR
set -euo pipefail
zevanta=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
private_home
width=1280
height=800
start_xvfb $width $height

# No on-screen keyboard (it would take the keys), no screen lock.
cat > "$work/weston.ini" <<INI
[core]
idle-time=0
[input-method]
path=/bin/true
[shell]
locking=false
INI
socket=wayland-zevanta
weston --backend=x11-backend.so --width=$width --height=$height --socket=$socket \
  --config="$work/weston.ini" > "$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
start_stand_in "$2" "$3" "$4"

drive() {
  env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$zevanta" --settings "$work/zevanta.ini" > "$work/zevanta.log" 2>&1 &
  local client=$! status=0
  PYTHONPATH="$here" /usr/bin/python3 "$here/wayland_signin.py" "$client" "$width" "$height" || status=$?
  kill $client 2>/dev/null
  return $status
}
export -f drive
export zevanta work here socket width height
with_atspi drive || { echo "--- client log"; cat "$work/zevanta.log"; exit 1; }
