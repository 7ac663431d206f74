#!/usr/bin/env bash
# Builds Tevmar and starts the second edition (Tevmar1), or the first edition
# when called as: scripts/run.sh Tevmar
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
program=${1:-Tevmar1}
case "$program" in Tevmar|Tevmar1) ;; *) echo "usage: $0 [Tevmar|Tevmar1]" >&2; exit 2;; esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "build/$program"
