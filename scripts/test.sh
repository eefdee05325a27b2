#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# the data module's and the demo's also against a throwaway PostgreSQL cluster (QALPR_PG_URL).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset=asan
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset" >/dev/null
start=$SECONDS
cmake --build --preset "$preset" -j "$(nproc)"
echo "test.sh: build took $((SECONDS - start)) s"
export QALPR_PG_STATE
QALPR_PG_STATE=$(mktemp "${TMPDIR:-/tmp}/qalpr_pg_state.XXXXXX")
trap 'bash scripts/pg_cluster.sh stop; rm -f "$QALPR_PG_STATE"' EXIT
QALPR_PG_URL=$(bash scripts/pg_cluster.sh start)
export QALPR_PG_URL
start=$SECONDS
# Tests wait on disk and on each other's locks a good part of their time: two a core keep the cores busy.
ctest --preset "$preset" -j "$(($(nproc) * 2))"
echo "test.sh: tests took $((SECONDS - start)) s"
