#!/usr/bin/env bash
# A candidate's whole path with the keyboard alone, read the way a screen
# reader reads it: the client on a desktop with a window manager (Xvfb +
# openbox), the AT-SPI bus and Orca; real key presses (xdotool), no mouse.
#   keyboard.sh ZEVANTA DEMO_SERVER CERTS_DIR PUBLIC_DIR
set -euo pipefail
zevanta=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
private_home
unset WAYLAND_DISPLAY
start_xvfb 1280 800
start_openbox
start_stand_in "$2" "$3" "$4"

drive() {
  # The screen reader itself, where it is installed: its debug log holds
  # every line it would speak, which the path checks too.
  local reader=
  if command -v orca > /dev/null; then
    /usr/bin/python3 "$here/orca_logged.py" "$work/orca.debug" > "$work/orca.log" 2>&1 &
    reader=$!
    # Ready once it has said so; the client starts after that.
    for _ in $(seq 300); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.debug" 2> /dev/null && break; sleep 0.1; done
    if grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.debug" 2> /dev/null && kill -0 "$reader" 2> /dev/null; then
      export ORCA_DEBUG=$work/orca.debug
    else
      echo "NOTE: Orca did not start here; what it would say is not checked"
      cat "$work/orca.log"
    fi
  fi
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$zevanta" --settings "$work/zevanta.ini" > "$work/zevanta.log" 2>&1 &
  local client=$! status=0
  PYTHONPATH="$here" /usr/bin/python3 "$here/keyboard_path.py" "$work/requests.jsonl" || status=$?
  kill $client $reader 2>/dev/null
  return $status
}
export -f drive
export zevanta work here
with_atspi drive || {
  echo "--- client log"; cat "$work/zevanta.log"
  [ -f "$work/orca.log" ] && { echo "--- Orca's output"; tail -20 "$work/orca.log"; }
  exit 1
}
