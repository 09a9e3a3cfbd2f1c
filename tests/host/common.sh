# Shared by the host tests: a private work folder, a virtual display with a
# window manager, the stand-in back end and the client's settings for it.
# Source it; each start_ function records what it starts for the clean-up.

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Per-user folders inside the work folder, as a fresh account has them.
private_home() {
  export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    XDG_STATE_HOME=$work/state
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# start_xvfb WIDTH HEIGHT: a virtual display on a number Xvfb finds free
# (tests run side by side); exports DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(tr -d '\n' < "$work/display")"
  for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
}

# Now and then openbox cannot open a display that has just started while
# other tests start theirs ("Failed to open the display"), and ends at once:
# it is started again, and the tests never run without a window manager.
start_openbox() {
  local pid
  for _ in 1 2 3; do
    openbox > "$work/openbox.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      kill -0 "$pid" 2> /dev/null || break
      if xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && kill -0 "$pid" 2> /dev/null; then
        pids+=("$pid")
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2> /dev/null || true
    sleep 0.2
  done
  echo "FAIL: openbox did not start"
  cat "$work/openbox.log"
  exit 1
}

# start_stand_in SERVER CERTS_DIR PUBLIC_DIR: the stand-in on a free port, a
# fresh database, and $work/zevanta.ini pointing the client at it in full screen.
start_stand_in() {
  local port=$((20000 + RANDOM % 20000))
  # A key for the stand-in's fault switches, kept in the private work folder.
  fault_key=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
  stand_in_url=https://127.0.0.1:$port/
  "$1" --port "$port" --cert "$2/demo-server.pem" --key "$2/demo-server.key" \
    --db "$work/demo.db" --log "$work/requests.jsonl" --public "$3" --fault-key "$fault_key" > "$work/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -q listening "$work/server.log" && break; sleep 0.1; done
  certs=$2
  cat > "$work/zevanta.ini" <<INI
[server]
baseUrl=https://127.0.0.1:$port/
caFile=$2/demo-ca.pem

[window]
fullScreen=true
INI
}

# stand_in_fault ROUTE MODE [FIELD=VALUE ...]: switches a fault of the stand-in on.
stand_in_fault() {
  local route=$1 mode=$2 args=()
  shift 2
  for f in "$@"; do args+=(--data-urlencode "$f"); done
  curl -sf --cacert "$certs/demo-ca.pem" -H @<(printf 'X-Fault-Key: %s\n' "$fault_key") \
    --data-urlencode "route=$route" --data-urlencode "mode=$mode" "${args[@]}" "${stand_in_url}__fault" > /dev/null
}

stand_in_faults_clear() {
  curl -sf --cacert "$certs/demo-ca.pem" -H @<(printf 'X-Fault-Key: %s\n' "$fault_key") --data "" \
    "${stand_in_url}__fault/clear" > /dev/null
}

# with_atspi COMMAND...: runs COMMAND on a session bus of its own with the
# accessibility bus started, as a desktop with a screen reader has them.
with_atspi() {
  dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!; status=0; "$@" || status=$?; kill $bus 2>/dev/null; exit $status' sh "$@"
}
