#!/usr/bin/env bash
# The embedded cluster stays private and durable: its folder and socket admit
# only the owner, another local account cannot connect, fsync and full-page
# writes are on. Runs a throw-away cluster of its own.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/cluster_fixture.sh"
"$ROOT/scripts/db" start "$dir"

sock="$dir/sock/.s.PGSQL.5432"
[ -S "$sock" ] || fail "no socket at $sock"
[ "$(stat -c %a "$sock")" = 700 ] || fail "socket mode $(stat -c %a "$sock"), expected 700"
[ "$(stat -c %a "$dir")" = 700 ] || fail "cluster folder mode $(stat -c %a "$dir"), expected 700"

q() { psql -X -qtA -h "$dir/sock" -U postgres -d postgres -c "$1"; }
[ "$(q 'SHOW fsync')" = on ] || fail "fsync is $(q 'SHOW fsync')"
[ "$(q 'SHOW full_page_writes')" = on ] || fail "full_page_writes is off"

if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  if runuser -u nobody -- psql -X -qtA -h "$dir/sock" -U postgres -d postgres -c 'SELECT 1' >/dev/null 2>&1; then
    fail "another local account connected to the private cluster"
  fi
fi
echo "private cluster: ok"
