#!/usr/bin/env bash
# Exports the counter example to a SystemC header, prints it, compiles it with
# its testbench against SystemC, runs the simulation and writes a VCD
# waveform of it. Expects a finished build (`make demo` does set-up and build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build="$root/$build" ;; esac
out="$build/demo"
example="$root/examples/counter"

mkdir -p "$out"
rm -f "$out/counter.h" "$out/counter.vcd" "$out/counter-sim"

# --export-compilable constructs the ports with their names, so the waveform
# shows dut.rst and dut.count.
echo "== korvo-translate --export-systemc --export-compilable examples/counter/counter.mlir"
"$build/bin/korvo-translate" --export-systemc --export-compilable \
  "$example/counter.mlir" -o "$out/counter.h"
cat "$out/counter.h"

echo "== g++ -std=c++17 -Wall -Werror -DKORVO_COMPILABLE counter.h + testbench.cpp -lsystemc"
"${CXX:-g++}" -std=c++17 -Wall -Werror -DKORVO_COMPILABLE -I "$out" \
  -I "$root/examples/include" \
  "$example/testbench.cpp" -lsystemc -o "$out/counter-sim"

echo "== simulation: 8-bit counter, 10 ns clock, reset released at 25 ns"
# The testbench appends .vcd to the path it is given.
(cd "$out" && SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./counter-sim "$out/counter")

echo "== waveform: $out/counter.vcd"
