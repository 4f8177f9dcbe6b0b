#!/usr/bin/env bash
# Builds the benchmarks, writes the designs, runs korvo-bench and the peak
# memory runs, and prints one table.
#   benchmarks/run.sh [BUILD_DIR]
# KORVO_BENCH_OUT=DIR keeps the designs and raw results there (default: a
# temporary directory, removed afterwards); KORVO_BENCH_SIZES overrides the
# size factors (default "1 2 4 8 16"); KORVO_BENCH_REPETITIONS the repetitions
# whose median is reported (default 5); KORVO_BENCH_PROCESS_SIZE the size
# whose whole-process runs are timed (default 8).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
sizes=${KORVO_BENCH_SIZES:-1 2 4 8 16}
process_size=${KORVO_BENCH_PROCESS_SIZE:-8}
repetitions=${KORVO_BENCH_REPETITIONS:-5}

bash "$root/scripts/setup.sh" time python3

log=$(mktemp)
if ! { cmake -G Ninja -S "$root" -B "$build" \
         -DMLIR_DIR="${MLIR_DIR:-/usr/lib/llvm-22/lib/cmake/mlir}" \
         -DKORVO_BUILD_BENCHMARKS=ON ${CMAKE_FLAGS:-} &&
       cmake --build "$build" --target korvo-bench korvo-bench-translate \
         korvo-translate korvo-opt; } > "$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"

if [ -n "${KORVO_BENCH_OUT:-}" ]; then
  out=$KORVO_BENCH_OUT
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

echo "writing designs to $out" >&2
gen="python3 $root/benchmarks/gen_design.py"
for s in $sizes; do
  $gen systemc --size "$s" -o "$out/systemc-s$s.mlir" 2> /dev/null
  $gen emitc --size "$s" -o "$out/emitc-s$s.mlir" 2> /dev/null
  $gen operators --size "$s" -o "$out/operators-s$s.mlir" 2> /dev/null
  $gen operators --twin --size "$s" -o "$out/operators-emitc-s$s.mlir" \
    2> /dev/null
  $gen comb --size "$s" -o "$out/comb-s$s.mlir" 2> /dev/null
done
for n in 10000 20000; do
  $gen wide --ports "$n" -o "$out/wide-$n.mlir" 2> /dev/null
done
$gen symbols --count 10000 -o "$out/symbols-10000.mlir" 2> /dev/null
for n in 5000 10000; do
  $gen functions --count "$n" -o "$out/functions-$n.mlir" 2> /dev/null
done
for b in 20 22; do
  $gen constant --bits $((1 << b)) -o "$out/constant-$b.mlir" 2> /dev/null
done

echo "running korvo-bench ($repetitions repetitions)" >&2
# Repetitions run interleaved in random order, so that no size is always
# measured in the heap and cache state its fixed neighbour leaves behind.
"$build/bin/korvo-bench" --designs="$out" \
  --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json \
  > "$out/bench.log" 2>&1 || { cat "$out/bench.log" >&2; exit 1; }

# Peak memory: korvo-translate exporting, against the same driver plus one
# translation that writes nothing (korvo-bench-translate --parse-only)
# reading and verifying the same file. Every tool writes to its standard
# output, which goes nowhere.
echo "measuring peak memory" >&2
rss() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null |
    sed -n 's/.*Maximum resident set size (kbytes): //p'
}
: > "$out/memory.tsv"
for s in $sizes; do
  design="$out/systemc-s$s.mlir"
  export_kb=$(rss "$build/bin/korvo-translate" --export-systemc "$design")
  parse_kb=$(rss "$build/bin/korvo-bench-translate" --parse-only "$design")
  printf '%s\t%s\t%s\n' "$s" "$export_kb" "$parse_kb" >> "$out/memory.tsv"
done

# Whole runs of the tools on one size, from text and from bytecode:
# korvo-translate against mlir-translate's C++ emitter on the emitc twin,
# and the parse-only driver for the share of reading the input.
echo "timing whole runs at size $process_size" >&2
s=$process_size
for kind in systemc emitc; do
  "$build/bin/korvo-opt" --emit-bytecode "$out/$kind-s$s.mlir" \
    -o "$out/$kind-s$s.mlirbc"
done
translate=${MLIR_TRANSLATE:-mlir-translate-22}
commands=()
for ext in mlir mlirbc; do
  commands+=(
    "korvo-$ext=$build/bin/korvo-translate --export-systemc $out/systemc-s$s.$ext"
    "korvo-parse-$ext=$build/bin/korvo-bench-translate --parse-only $out/systemc-s$s.$ext"
    "cpp-$ext=$translate --mlir-to-cpp $out/emitc-s$s.$ext"
    "cpp-parse-$ext=$build/bin/korvo-bench-translate --parse-only $out/emitc-s$s.$ext")
done
python3 "$root/benchmarks/whole_process.py" "$repetitions" \
  "$out/process.tsv" "${commands[@]}"

python3 "$root/benchmarks/report.py" "$out/bench.json" "$out/memory.tsv" \
  "$out/process.tsv" "$s"
