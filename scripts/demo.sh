#!/usr/bin/env bash
# Exports the bundled counter design and prints the SystemC header.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
design="$root/examples/counter/counter.mlir"

echo "== korvo-translate --export-systemc ${design#$root/}"
"$build/bin/korvo-translate" --export-systemc "$design"
