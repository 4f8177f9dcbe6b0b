#!/usr/bin/env bash
# Exports one example design, compiles the SystemC header(s) with its
# testbench and runs the simulation; any failing step fails the test. The
# compilable modes export with --export-compilable, and the testbench sees
# KORVO_COMPILABLE defined.
#   run-example.sh KORVO_TRANSLATE EXAMPLE_DIR MODE WORK_DIR [KORVO_OPT PASS...]
#   MODE: single, split, compilable-single or compilable-split
# With KORVO_OPT and passes, the design goes through them before the export,
# so the simulation checks that they keep its meaning.
set -euo pipefail

if [ $# -lt 4 ] || [ $# -eq 5 ]; then
  echo "usage: $0 KORVO_TRANSLATE EXAMPLE_DIR MODE WORK_DIR [KORVO_OPT PASS...]" >&2
  exit 2
fi
translate=$1
example=$(cd "$2" && pwd)
mode=$3
work=$4
shift 4
name=$(basename "$example")
support=$(cd "$(dirname "$0")/include" && pwd)
cxx=${CXX:-g++}
cc=${CC:-gcc}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cd "$work"

fail() {
  echo "FAIL [$name, $mode]: $*" >&2
  exit 1
}

# A design written in dialects that the exporter does not print names, in
# the file "lowering" beside it, the korvo-opt passes that bring it to emitc.
design=$example/$name.mlir
if [ -f "$example/lowering" ]; then
  read -ra lowering < "$example/lowering"
  "$(dirname "$translate")/korvo-opt" "${lowering[@]}" "$design" \
    -o "$work/$name.lowered.mlir" || fail "korvo-opt ${lowering[*]} failed"
  design=$work/$name.lowered.mlir
fi
# Further korvo-opt passes, given after the work directory, run next.
if [ $# -gt 0 ]; then
  opt=$1
  shift
  "$opt" "$@" "$design" -o "$work/$name.mlir" || fail "korvo-opt $* failed"
  design=$work/$name.mlir
fi

options=()
flags=()
case $mode in
  compilable-*)
    options=(--export-compilable)
    flags=(-DKORVO_COMPILABLE)
    ;;
esac

case ${mode#compilable-} in
  single)
    "$translate" --export-systemc "${options[@]}" "$design" -o "$name.h" ||
      fail "korvo-translate --export-systemc failed"
    headers=("$work/$name.h")
    flags+=(-I "$work")
    ;;
  split)
    # A relative directory keeps the include guards short (SPLIT_TOP_H).
    "$translate" --export-split-systemc --export-dir=split "${options[@]}" \
      "$design" ||
      fail "korvo-translate --export-split-systemc failed"
    shopt -s nullglob
    headers=("$work"/split/*.h)
    shopt -u nullglob
    [ ${#headers[@]} -gt 0 ] || fail "the split export wrote no header"
    flags+=(-I "$work/split" -DSPLIT_EXPORT)
    ;;
  *)
    echo "unknown mode '$mode'" >&2
    exit 2
    ;;
esac

# C sources beside a design are models it links against through extern "C".
objects=()
for source in "$example"/*.c; do
  [ -e "$source" ] || continue
  object="$work/$(basename "$source" .c).o"
  "$cc" -std=c11 -Wall -Werror -c "$source" -o "$object" ||
    fail "compiling $(basename "$source") failed"
  objects+=("$object")
done

"$cxx" -std=c++17 -Wall -Werror "${flags[@]}" -I "$support" -I "$example" \
  -MD -MF testbench.d "$example/testbench.cpp" "${objects[@]}" \
  -lsystemc -o simulation ||
  fail "compiling the exported header(s) with testbench.cpp failed"

# Default split headers do not include each other, so the testbench lists
# them; one it leaves out would never have been compiled.
for header in "${headers[@]}"; do
  grep -qF "$header" testbench.d ||
    fail "testbench.cpp does not include $(basename "$header")"
done

# Standalone headers compile on their own.
if [ "$mode" = compilable-split ]; then
  for header in "${headers[@]}"; do
    "$cxx" -std=c++17 -Wall -Werror -fsyntax-only -x c++ -I "$support" \
      -I "$example" "$header" ||
      fail "$(basename "$header") does not compile alone"
  done
fi

SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./simulation ||
  fail "the simulation reported wrong values (exit status $?)"
