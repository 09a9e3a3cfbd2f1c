#!/usr/bin/env bash
# One client per account: a second start beside a running client brings the
# running one's window forward and ends at once, before it has written any
# file (its own run log among them): one window, one countdown, the window
# as it was (full screen stays full screen). Checked with
# a session bus (its unique name) and without one (the push socket).
#   single.sh ZEVANTA_BINARY
set -euo pipefail
zevanta=$1
case "${2:-}" in
"")
  # On a bus of the test's own, so that the name is nobody else's; then with none.
  dbus-run-session -- "$0" "$zevanta" "session bus"
  DBUS_SESSION_BUS_ADDRESS=disabled: "$0" "$zevanta" "no session bus"
  exit 0 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

private_home
start_xvfb 1024 640
start_openbox

shown() { xdotool search --onlyvisible --name '^ZEVA [0-9]' 2>/dev/null; }
windows() { shown | wc -l; }
logs() { ls "$XDG_STATE_HOME/zevanta" 2>/dev/null | wc -l; }
full_screen() {
  local id
  id=$(shown | head -1)
  [ -n "$id" ] && xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN
}
# Exactly one window, within 30 s.
one_window() {
  for _ in $(seq 300); do [ "$(windows)" -eq 1 ] && return 0; sleep 0.1; done
  return 1
}

# check LABEL: the first client (full screen, as for an exam), then a second
# start beside it.
check() {
  QT_QPA_PLATFORM=xcb "$zevanta" --server-url https://127.0.0.1:9/ > "$work/first.log" 2>&1 &
  local first=$!
  pids+=($first)
  # The window may be hidden for a moment while it is fixed at its size.
  one_window || { echo "FAIL ($1): the first client shows no window"; cat "$work/first.log"; exit 1; }
  for _ in $(seq 50); do full_screen && break; sleep 0.1; done
  full_screen || { echo "FAIL ($1): the first client is not full screen"; exit 1; }
  local before rc=0
  before=$(logs)
  timeout 20 env QT_QPA_PLATFORM=xcb "$zevanta" --server-url https://127.0.0.1:9/ --no-full-screen > "$work/second.log" 2>&1 || rc=$?
  [ "$rc" -eq 0 ] || { echo "FAIL ($1): the second start ended with $rc"; cat "$work/second.log"; exit 1; }
  grep -q "already running" "$work/second.log" || { echo "FAIL ($1): the second start did not hand over"; cat "$work/second.log"; exit 1; }
  for _ in $(seq 50); do grep -q "another start asked for this window" "$XDG_STATE_HOME"/zevanta/*.log && break; sleep 0.1; done
  grep -q "another start asked for this window" "$XDG_STATE_HOME"/zevanta/*.log \
    || { echo "FAIL ($1): the running client was not asked to come forward"; cat "$XDG_STATE_HOME"/zevanta/*.log "$work/second.log"; exit 1; }
  for _ in $(seq 10); do
    [ "$(windows)" -le 1 ] || { echo "FAIL ($1): $(windows) windows"; exit 1; }
    sleep 0.1
  done
  one_window || { echo "FAIL ($1): the window went away"; exit 1; }
  # Brought forward as it was: a window full screen for an exam stays so.
  full_screen || { echo "FAIL ($1): the window left full screen"; exit 1; }
  [ "$(logs)" -eq "$before" ] || { echo "FAIL ($1): the second start wrote a run log"; exit 1; }
  kill -0 "$first" || { echo "FAIL ($1): the first client ended"; exit 1; }
  # Beside it, the commands that need no window still work.
  "$zevanta" --version > /dev/null || { echo "FAIL ($1): --version beside a running client"; exit 1; }
  kill "$first"
  wait "$first" 2>/dev/null || true
  echo "PASS ($1): one client, the second start handed over"
}

check "$2"

