#!/usr/bin/env bash
# zevanta --check without a display, against the stand-in: everything ok,
# then one thing broken at a time, each failing on its own line with a
# reason, and the exit status saying so.
#   check.sh ZEVANTA_BINARY DEMO_SERVER CERTS_DIR PUBLIC_DIR
set -euo pipefail
zevanta=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
private_home
start_stand_in "$2" "$3" "$4"
unset DISPLAY WAYLAND_DISPLAY

# check EXPECTED_EXIT CHECK=STATUS... -- OPTIONS...
check() {
  local want=$1; shift
  local expect=()
  while [ "$1" != "--" ]; do expect+=("$1"); shift; done
  shift
  local out rc=0
  out=$(env -u QT_QPA_PLATFORM timeout 60 "$zevanta" --check --json --settings "$work/zevanta.ini" "$@" 2>/dev/null) || rc=$?
  [ "$rc" -eq "$want" ] || { echo "FAIL: exit $rc, expected $want for [$*]: $out"; exit 1; }
  python3 - "$out" "${expect[@]}" <<'PY' || { echo "FAIL: for [$*]"; exit 1; }
import json, sys
doc = json.loads(sys.argv[1])
got = {c["check"]: c for c in doc["checks"]}
assert set(got) == {"settings", "server", "clock", "sign-in", "disk"}, got
for e in sys.argv[2:]:
    name, status = e.split("=")
    assert got[name]["status"] == status, (name, got[name])
    assert got[name]["reason"], name
PY
}

check 0 settings=ok server=ok clock=ok sign-in=ok disk=ok --
# A stored sign-in the server no longer accepts: a warning, not a failure.
mkdir -p "$XDG_DATA_HOME/zevanta/zevanta"
printf 'tokenlama' > "$XDG_DATA_HOME/zevanta/zevanta/token.txt"
check 0 server=ok sign-in=warning --
# The server down.
check 1 server=failed clock=warning -- --server-url https://127.0.0.1:9/
# A CA that does not match the server's certificate.
check 1 server=failed -- --ca-file /etc/ssl/certs/ca-certificates.crt
# A data folder that cannot be made.
: > "$work/bukan-folder"
XDG_DATA_HOME="$work/bukan-folder/data" check 1 server=ok disk=failed --
echo "PASS: zevanta --check, all ok and each thing broken in turn"
