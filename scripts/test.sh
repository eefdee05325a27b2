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
# A demo company in the build tree keeps its files under the home folder: the tests' companies
# get a home of their own, gone with the run, so no test leaves pay files in the user's.
# Short, as a real home is: the demo's definition fields hold 60 characters of path.
test_home=$(mktemp -d /tmp/qh.XXXXXX)
trap 'bash scripts/pg_cluster.sh stop; rm -f "$QALPR_PG_STATE"; rm -rf "$test_home"' EXIT
QALPR_PG_URL=$(bash scripts/pg_cluster.sh start)
export QALPR_PG_URL
export HOME="$test_home"
# Every test runs on one calendar day, the last of a year whose federal tables are shipped, so the
# turn of a year before its tables ship fails none of them.
export QALPR_TODAY="${QALPR_TODAY:-2026-12-31}"
start=$SECONDS
# Tests wait on disk and on each other's locks a good part of their time: two a core keep the cores busy.
ctest --preset "$preset" -j "$(($(nproc) * 2))"
echo "test.sh: tests took $((SECONDS - start)) s"
