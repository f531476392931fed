#!/usr/bin/env bash
# A first start of the embedded database that is cut short while the demo data
# loads must not leave a database without its schema behind: the next start
# loads it again and the host finds the plant's schema. Runs a cluster of its own.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/cluster_fixture.sh"

q() { psql -X -qtA -h "$dir/sock" -U postgres -d "$1" -c "$2" 2>/dev/null; }

# First start, stopped while the load is under way.
setsid "$ROOT/scripts/db" embedded "$dir" >/dev/null 2>&1 &
starter=$!
for _ in $(seq 1 600); do
  [ -n "$(q postgres "SELECT 1 FROM pg_stat_activity WHERE datname LIKE 'orvik%' AND state <> 'idle'")" ] && break
  kill -0 "$starter" 2>/dev/null || fail "the first start ended before its load could be cut short"
  sleep 0.1
done
kill -TERM -- "-$starter" 2>/dev/null || true
wait "$starter" 2>/dev/null || true

# Whatever the cut left, a database named orvik is complete or absent.
if [ "$(q postgres "SELECT 1 FROM pg_database WHERE datname = 'orvik'")" = 1 ]; then
  [ "$(q orvik "SELECT 1 FROM pg_namespace WHERE nspname = 'orvik'")" = 1 ] ||
    fail "the cut-short start left a database orvik without the plant's schema"
fi

"$ROOT/scripts/db" embedded "$dir" >/dev/null
[ "$(q orvik "SELECT 1 FROM pg_namespace WHERE nspname = 'orvik'")" = 1 ] || fail "the next start did not load the schema"
[ "$(q orvik "SELECT count(*) > 0 FROM orvik_fis.empresa")" = t ] || fail "the next start did not load the demo data"
# The demo's payables: every paid value is what its payment rows add up to, and
# a title paid in full is settled.
[ "$(q orvik "SELECT count(*) FROM orvik_fin.titulo_pagar t
               WHERE COALESCE(t.valor_pago, 0) <> COALESCE((SELECT SUM(p.valor_pago) FROM orvik_fin.pagamento_titulo p
                                                            WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0)
                  OR (t.data_baixa IS NULL AND t.valor > 0 AND COALESCE(t.valor_pago, 0) >= t.valor)")" = 0 ] ||
  fail "a demo payable's paid value has no payment rows behind it"
[ -z "$(q postgres "SELECT 1 FROM pg_database WHERE datname = 'orvik_carga'")" ] || fail "the loading database was left behind"
echo "embedded first start: ok"
