#!/usr/bin/env bash
# The client natively under a Wayland compositor: weston, nested in a virtual
# X display only so that the compositor has a seat (a keyboard) to type with.
# The client itself has no X display. It signs in against the stand-in back
# end with real key presses and reaches the home screen in full screen; the
# AT-SPI bus tells what it shows.
#   wayland.sh ZEVANTA DEMO_SERVER CERTS_DIR PUBLIC_DIR
set -euo pipefail
zevanta=$1 server=$2 certs=$3 public=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

width=1280
height=800
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"

display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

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

port=$((20000 + RANDOM % 20000))
"$server" --port "$port" --cert "$certs/demo-server.pem" --key "$certs/demo-server.key" \
  --db "$work/demo.db" --log "$work/requests.jsonl" --public "$public" > "$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q listening "$work/server.log" && break; sleep 0.1; done

cat > "$work/zevanta.ini" <<INI
[server]
baseUrl=https://127.0.0.1:$port/
caFile=$certs/demo-ca.pem

[window]
fullScreen=true
INI

dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  env -u DISPLAY WAYLAND_DISPLAY="$4" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$1" --settings "$2/zevanta.ini" > "$2/zevanta.log" 2>&1 &
  client=$!
  status=0
  PYTHONPATH="$3" /usr/bin/python3 "$3/wayland_signin.py" "$client" "$5" "$6" || status=$?
  kill $client $bus 2>/dev/null
  exit $status
' sh "$zevanta" "$work" "$here" "$socket" "$width" "$height" || { echo "--- client log"; cat "$work/zevanta.log"; exit 1; }
