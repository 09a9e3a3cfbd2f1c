#!/usr/bin/env bash
# A candidate's whole path with the keyboard alone, read the way a screen
# reader reads it: the client on a desktop with a window manager (Xvfb +
# openbox) and the AT-SPI bus; real key presses (xdotool), no mouse.
#   keyboard.sh ZEVANTA DEMO_SERVER CERTS_DIR PUBLIC_DIR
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

export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
openbox > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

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
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" --settings "$2/zevanta.ini" > "$2/zevanta.log" 2>&1 &
  client=$!
  status=0
  PYTHONPATH="$3" /usr/bin/python3 "$3/keyboard_path.py" "$2/requests.jsonl" || status=$?
  kill $client $bus 2>/dev/null
  exit $status
' sh "$zevanta" "$work" "$here" || { echo "--- client log"; cat "$work/zevanta.log"; exit 1; }
