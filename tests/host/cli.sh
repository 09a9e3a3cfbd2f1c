#!/usr/bin/env bash
# The program's command line without any display: help, the version and
# mistakes answer at once; a mistake is one line and exit status 2.
#   cli.sh ZEVANTA_BINARY
set -uo pipefail
zevanta=$1
fail() { echo "FAIL: $*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$zevanta" "$@"; }

out=$(run --help 2>&1); rc=$?
[ $rc -eq 0 ] || fail "--help exits $rc: $out"
for shown in --server-url ZEVANTA_SERVER_URL server/baseUrl --stream-key-file --push --version; do
  grep -q -- "$shown" <<< "$out" || fail "--help does not show $shown"
done
out=$(run --version 2>&1); rc=$?
[ $rc -eq 0 ] && grep -q '^zevanta [0-9]' <<< "$out" || fail "--version: $rc $out"
for wrong in "--server-ur https://x/" "--server-url" "--stream-key rahasia"; do
  # shellcheck disable=SC2086
  out=$(run $wrong 2>&1); rc=$?
  [ $rc -eq 2 ] || fail "'$wrong' exits $rc: $out"
  [ "$(wc -l <<< "$out")" -eq 1 ] || fail "'$wrong' says more than one line: $out"
  grep -q "rahasia" <<< "$out" && fail "'$wrong' repeats the value: $out"
done
echo "PASS: help, version and mistakes without a display"
