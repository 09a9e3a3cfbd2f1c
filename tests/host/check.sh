#!/usr/bin/env bash
# zevanta --check against the stand-in, the test RTMP server, the synthetic
# camera and a notification service on a private session bus: everything
# ok, then one thing broken at a time, each on its own line with a reason,
# and the exit status saying so.
#   check.sh ZEVANTA_BINARY DEMO_SERVER CERTS_DIR PUBLIC_DIR
set -euo pipefail
zevanta=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
private_home
start_stand_in "$2" "$3" "$4"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

free_port() { /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# The RTMP server (its publish hook is never asked: the check publishes nothing).
rtmp=$(free_port)
"$here/../../scripts/rtmp-server" "$work/nginx" "$rtmp" "$(free_port)" "$(free_port)" > "$work/nginx.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$rtmp") 2>/dev/null && break; sleep 0.1; done
printf 'kunciuji' > "$work/stream-key"
cat >> "$work/zevanta.ini" <<INI

[stream]
baseUrl=rtmp://127.0.0.1:$rtmp/
keyFile=$work/stream-key

[camera]
synthetic=true
INI

# A session bus of its own with a notification service on it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus" > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
/usr/bin/python3 "$here/notifications_stub.py" > "$work/stub.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/stub.out" && break; sleep 0.1; done

# check EXPECTED_EXIT CHECK=STATUS[|STATUS][~WORD]... -- OPTIONS...
# (~WORD: the reason contains WORD)
check() {
  local want=$1; shift
  local expect=()
  while [ "$1" != "--" ]; do expect+=("$1"); shift; done
  shift
  local out rc=0
  out=$(timeout 90 "$zevanta" --check --json --settings "$work/zevanta.ini" "$@" 2>/dev/null) || rc=$?
  [ "$rc" -eq "$want" ] || { echo "FAIL: exit $rc, expected $want for [$*]: $out"; exit 1; }
  /usr/bin/python3 - "$out" "${expect[@]}" <<'PY' || { echo "FAIL: for [$*]: $out"; exit 1; }
import json, sys
doc = json.loads(sys.argv[1])
names = [c["check"] for c in doc["checks"]]
assert names == ["settings", "server", "clock", "sign-in", "camera", "microphone", "stream-server",
                 "sound", "disk", "display", "notifications"], names
got = {c["check"]: c for c in doc["checks"]}
for c in doc["checks"]:
    assert c["status"] in ("ok", "warning", "failed") and c["reason"], c
for e in sys.argv[2:]:
    e, _, word = e.partition("~")
    name, status = e.split("=")
    assert got[name]["status"] in status.split("|"), (name, got[name])
    assert word in got[name]["reason"], (name, word, got[name])
PY
}

# Everything working. This machine may have no microphone or sound card:
# those two say so as a warning, never a failure.
check 0 settings=ok server=ok~"valid for" clock=ok sign-in=ok camera=ok~"320x240" "microphone=ok|warning" \
  stream-server=ok~handshake "sound=ok|warning" disk=ok display=ok~"not checked" notifications=ok~stub-notifications --
# The same in plain words: one line per check as it ends, then the summary.
out=$("$zevanta" --check --settings "$work/zevanta.ini" 2>/dev/null)
grep -q '^stream-server  ok ' <<< "$out" && grep -q ' 0 failed' <<< "$out" \
  || { echo "FAIL: the table: $out"; exit 1; }

# A stored sign-in the server no longer accepts: a warning, not a failure.
mkdir -p "$XDG_DATA_HOME/zevanta/zevanta"
printf 'tokenlama' > "$XDG_DATA_HOME/zevanta/zevanta/token.txt"
check 0 server=ok sign-in=warning~"sign in again" --
rm "$XDG_DATA_HOME/zevanta/zevanta/token.txt"
# This computer's clock 20 minutes behind the server's, and 5 minutes ahead.
stand_in_fault api/kontak clock ms=1200000
check 1 clock=failed~"behind the server" --
stand_in_fault api/kontak clock ms=-300000
check 0 clock=warning~"ahead of the server" --
stand_in_faults_clear
# The server down.
check 1 server=failed~"cannot be reached" clock=warning -- --server-url https://127.0.0.1:9/
# A CA that does not match the server's certificate.
check 1 server=failed~"not trusted" -- --ca-file /etc/ssl/certs/ca-certificates.crt
# The stream server down.
check 1 stream-server=failed~"cannot be reached" -- --stream-url "rtmp://127.0.0.1:$(free_port)/"
# Something else on the stream address's port (the stand-in's HTTPS).
check 1 stream-server=failed~"does not speak RTMP" -- \
  --stream-url "rtmp://$(sed -n 's|^baseUrl=https://||p' "$work/zevanta.ini")"
# No camera (this machine has none but the synthetic one).
check 1 camera=failed~"no camera" -- --synthetic-camera false
# A data folder that cannot be made.
: > "$work/bukan-folder"
XDG_DATA_HOME="$work/bukan-folder/data" check 1 server=ok disk=failed~"data folder" --
# No notification service on the bus: a warning.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus check 0 notifications=warning --
# A stream key in a settings file others can read.
cp "$work/zevanta.ini" "$work/shared.ini"
printf '\n[stream]\nkey=kunciuji\n' >> "$work/shared.ini"
chmod 644 "$work/shared.ini"
check 1 settings=failed~"chmod 600" -- --settings "$work/shared.ini"
# With a display: its size, the windowing system and the renderer. Under
# AddressSanitizer, Mesa's GLX start leaves a block whose quickly unwound
# stack ends in the unloaded driver; the full unwinder lets its suppression
# (tests/sanitizers/lsan.supp) see where it comes from.
start_xvfb 800 600
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" check 0 display=warning~"800x600" display=warning~X11 display=warning~"smaller than" --
echo "PASS: zevanta --check, all ok and each thing broken in turn"
