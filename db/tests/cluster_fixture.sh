# Sourced by the cluster tests: a throw-away folder "$dir" for a cluster of the
# test's own, stopped and removed when the test ends; fail() ends the test.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
base="$(mktemp -d "${TMPDIR:-/tmp}/orvik-cluster.XXXXXXXX")"
dir="$base/c"
fail() { echo "FAIL: $*" >&2; exit 1; }
cleanup() { "$ROOT/scripts/db" stop "$dir" || true; rm -rf "$base"; }
trap cleanup EXIT
chmod 755 "$base"   # the server account must reach the cluster folder inside
