#!/usr/bin/env bash
# Builds the module and the host, then runs the demo payroll on a fresh company in ./demo-company
# (or the folder given as first argument). Only what the demo runs is built: the host, libqalpr and
# the e-mail client, not the tests or the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target qalpr_host qalpr_email_client -j "$(nproc)"
out="${1:-demo-company}"
# The demo pays its staff in the current year. Until that year's federal tables are shipped, it
# runs on the last day of the latest year that has them, and says so.
year=$(date +%Y)
if [ -z "${QALPR_TODAY:-}" ] && [ ! -f "data/fedtax/FedTax$year.ini" ]; then
  latest=$(find data/fedtax -name 'FedTax[0-9][0-9][0-9][0-9].ini' | sed 's/.*FedTax\([0-9]*\)\.ini/\1/' | sort -n | tail -1)
  export QALPR_TODAY="$latest-12-31"
  echo "The federal tax tables of $year are not shipped yet: the demo runs on 12/31/$latest."
fi
./build/release/host/qalpr demo "$out"
