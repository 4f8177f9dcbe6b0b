// A divisor that cannot be zero is printed without the test against zero,
// which g++ would call always true or always false. The header compiles
// with -Wall -Werror.
// RUN: korvo-translate --export-systemc %s -o %t.h
// RUN: FileCheck %s --input-file=%t.h --strict-whitespace --match-full-lines
// RUN: g++ -std=c++17 -Wall -Werror -fsyntax-only -x c++ %t.h

emitc.include <"systemc.h">

// An or with a set bit is never zero.
// CHECK-LABEL:uint32_t divideByOdd(uint32_t a, uint32_t b) {
// CHECK-NEXT:  return a / (b | 1u);
// CHECK-NEXT:}
systemc.cpp.func @divideByOdd(%a: i32, %b: i32) -> i32 attributes {argNames = ["a", "b"]} {
  %one = hw.constant 1 : i32
  %d = comb.or %b, %one : i32
  %q = comb.divu %a, %d : i32
  systemc.cpp.return %q : i32
}

// CHECK-LABEL:sc_uint<49> remainder49(sc_uint<49> a, sc_uint<49> b) {
// CHECK-NEXT:  return (sc_uint<49>) (a % (b | 737ull));
// CHECK-NEXT:}
systemc.cpp.func @remainder49(%a: !systemc.uint<49>, %b: !systemc.uint<49>) -> !systemc.uint<49> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.uint<49> -> i49
  %y = comb.from_systemc %b : !systemc.uint<49> -> i49
  %c = hw.constant 737 : i49
  %d = comb.or %y, %c : i49
  %r = comb.modu %x, %d : i49
  %s = comb.to_systemc %r : i49 -> !systemc.uint<49>
  systemc.cpp.return %s : !systemc.uint<49>
}

// Nor is a concatenation with a set bit, in either place.
// CHECK-LABEL:uint16_t signed16(uint16_t a, uint8_t b) {
// CHECK-NEXT:  return (uint16_t) ((sc_int<16>) a / (sc_int<16>) ((uint16_t) (((uint32_t) 1 << 8) | b))) ^ (uint16_t) ((sc_int<16>) a % (sc_int<16>) ((uint16_t) (((uint32_t) 1 << 8) | b)));
// CHECK-NEXT:}
systemc.cpp.func @signed16(%a: i16, %b: i8) -> i16 attributes {argNames = ["a", "b"]} {
  %c = hw.constant 1 : i8
  %d = comb.concat %c, %b : i8, i8
  %q = comb.divs %a, %d : i16
  %r = comb.mods %a, %d : i16
  %x = comb.xor %q, %r : i16
  systemc.cpp.return %x : i16
}

// At 64 bits the test for -1 stays.
// CHECK-LABEL:uint64_t signed64(uint64_t a, uint64_t b) {
// CHECK-NEXT:  return (4ull | b) == 18446744073709551615ull ? 0 - a : (uint64_t) ((sc_int<64>) a / (sc_int<64>) (4ull | b));
// CHECK-NEXT:}
systemc.cpp.func @signed64(%a: i64, %b: i64) -> i64 attributes {argNames = ["a", "b"]} {
  %c = hw.constant 4 : i64
  %d = comb.or %c, %b : i64
  %q = comb.divs %a, %d : i64
  systemc.cpp.return %q : i64
}

// CHECK-LABEL:sc_biguint<80> wide(sc_biguint<80> a, sc_biguint<80> b) {
// CHECK-NEXT:  return (sc_biguint<80>) ((sc_bigint<80>) a / (sc_bigint<80>) (b | sc_biguint<80>(3)));
// CHECK-NEXT:}
systemc.cpp.func @wide(%a: !systemc.biguint<80>, %b: !systemc.biguint<80>) -> !systemc.biguint<80> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.biguint<80> -> i80
  %y = comb.from_systemc %b : !systemc.biguint<80> -> i80
  %c = hw.constant 3 : i80
  %d = comb.or %y, %c : i80
  %q = comb.divs %x, %d : i80
  %s = comb.to_systemc %q : i80 -> !systemc.biguint<80>
  systemc.cpp.return %s : !systemc.biguint<80>
}

// Nor a replication of such a value.
// CHECK-LABEL:uint32_t replicated(uint32_t a, uint8_t b) {
// CHECK-NEXT:  return a % ((uint32_t) (b | 1) * 0x1010101u);
// CHECK-NEXT:}
systemc.cpp.func @replicated(%a: i32, %b: i8) -> i32 attributes {argNames = ["a", "b"]} {
  %c = hw.constant 1 : i8
  %e = comb.or %b, %c : i8
  %d = comb.replicate %e : (i8) -> i32
  %q = comb.modu %a, %d : i32
  systemc.cpp.return %q : i32
}

// An or with zero may be zero: the guard stays.
// CHECK-LABEL:uint32_t unknown(uint32_t a, uint32_t b) {
// CHECK-NEXT:  return (b | 0u) != 0 ? a / (b | 0u) : 4294967295u;
// CHECK-NEXT:}
systemc.cpp.func @unknown(%a: i32, %b: i32) -> i32 attributes {argNames = ["a", "b"]} {
  %c = hw.constant 0 : i32
  %d = comb.or %b, %c : i32
  %q = comb.divu %a, %d : i32
  systemc.cpp.return %q : i32
}
