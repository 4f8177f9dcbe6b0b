#!/usr/bin/env bash
# Headers exported with --export-compilable link as C++ headers should: two
# designs in one translation unit (their guards differ), and one header with
# function definitions included by two translation units.
#   run-link-test.sh KORVO_TRANSLATE EXAMPLES_DIR WORK_DIR
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 KORVO_TRANSLATE EXAMPLES_DIR WORK_DIR" >&2
  exit 2
fi
translate=$1
examples=$(cd "$2" && pwd)
work=$3
cxx=${CXX:-g++}
cc=${CC:-gcc}

rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
  echo "FAIL [link]: $*" >&2
  exit 1
}

for name in counter adder crc8; do
  "$translate" --export-systemc --export-compilable \
    "$examples/$name/$name.mlir" -o "$name.h" ||
    fail "exporting $name failed"
done

cat > both.cpp <<'CPP'
#include "adder.h"
#include "counter.h"

int sc_main(int, char *[]) {
  Counter counter("counter");
  Adder adder("adder");
  return std::string(counter.name()) == "counter" &&
                 std::string(adder.name()) == "adder"
             ? 0
             : 1;
}
CPP
"$cxx" -std=c++17 -Wall -Werror -I . -I "$examples/include" both.cpp \
  -lsystemc -o both || fail "two designs in one translation unit"
SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./both || fail "two designs: wrong names"

cat > first.cpp <<'CPP'
#include "crc8.h"
uint8_t first(uint8_t crc, uint8_t data) { return crc8_next(false, crc, data); }
CPP
cat > second.cpp <<'CPP'
#include "crc8.h"
uint8_t first(uint8_t crc, uint8_t data);
int sc_main(int, char *[]) {
  // Both units define crc8_next; the two must agree.
  return first(0, 0x31) == crc8_next(false, 0, 0x31) ? 0 : 1;
}
CPP
"$cc" -std=c11 -Wall -Werror -c "$examples/crc8/crc8_update.c" -o crc8_update.o ||
  fail "compiling crc8_update.c"
"$cxx" -std=c++17 -Wall -Werror -I . -I "$examples/include" first.cpp \
  second.cpp crc8_update.o -lsystemc -o twice ||
  fail "one header in two translation units"
SYSTEMC_DISABLE_COPYRIGHT_MESSAGE=1 ./twice || fail "two units disagree"
echo "link: all checks passed"
