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
./build/release/host/qalpr demo "$out"
