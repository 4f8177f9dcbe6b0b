// Arithmetic, logic and shifts at the widths that compute differently: bool
// at 1 bit, int promotion at 8 and 16, wrapping builtins at 32 and 64,
// sc_uint<W> below 65 bits and sc_biguint<W> beyond.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace --match-full-lines

// CHECK-LABEL:sc_uint<12> add12(sc_uint<12> a, sc_uint<12> b) {
// CHECK-NEXT:  return (sc_uint<12>) (a + b);
systemc.cpp.func @add12(%a: !systemc.uint<12>, %b: !systemc.uint<12>) -> !systemc.uint<12> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.uint<12> -> i12
  %y = comb.from_systemc %b : !systemc.uint<12> -> i12
  %s = comb.add %x, %y : i12
  %r = comb.to_systemc %s : i12 -> !systemc.uint<12>
  systemc.cpp.return %r : !systemc.uint<12>
}

// A 32-bit sum wraps by itself; its operands need no cast.
// CHECK-LABEL:uint32_t add32(uint32_t a, uint32_t b) {
// CHECK-NEXT:  return (a + b) * a;
systemc.cpp.func @add32(%a: i32, %b: i32) -> i32 attributes {argNames = ["a", "b"]} {
  %s = comb.add %a, %b : i32
  %m = comb.mul %s, %a : i32
  systemc.cpp.return %m : i32
}

// uint8_t and uint16_t promote to int: the result is cast back, and a 16-bit
// product computes unsigned, since an int product can overflow.
// CHECK-LABEL:uint16_t narrow(uint8_t a, uint16_t b) {
// CHECK-NEXT:  return (uint16_t) ((uint32_t) b * (uint16_t) (b - (uint16_t) (((uint32_t) a << 8) | a)));
systemc.cpp.func @narrow(%a: i8, %b: i16) -> i16 attributes {argNames = ["a", "b"]} {
  %c = comb.concat %a, %a : i8, i8
  %d = comb.sub %b, %c : i16
  %m = comb.mul %b, %d : i16
  systemc.cpp.return %m : i16
}

// At one bit a sum is an exclusive or, a product an and.
// CHECK-LABEL:bool bit(bool a, bool b) {
// CHECK-NEXT:  return (a != b) || (a && b);
systemc.cpp.func @bit(%a: i1, %b: i1) -> i1 attributes {argNames = ["a", "b"]} {
  %s = comb.add %a, %b : i1
  %m = comb.mul %a, %b : i1
  %o = comb.or %s, %m : i1
  systemc.cpp.return %o : i1
}

// Bitwise logic never carries: no cast.
// CHECK-LABEL:sc_uint<12> logic12(sc_uint<12> a, sc_uint<12> b) {
// CHECK-NEXT:  return (sc_uint<12>) ((a & b) ^ (a | b));
systemc.cpp.func @logic12(%a: !systemc.uint<12>, %b: !systemc.uint<12>) -> !systemc.uint<12> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.uint<12> -> i12
  %y = comb.from_systemc %b : !systemc.uint<12> -> i12
  %n = comb.and %x, %y : i12
  %o = comb.or %x, %y : i12
  %e = comb.xor %n, %o : i12
  %r = comb.to_systemc %e : i12 -> !systemc.uint<12>
  systemc.cpp.return %r : !systemc.uint<12>
}

// Beyond 64 bits SystemC's operators widen their results.
// CHECK-LABEL:sc_biguint<100> wide(sc_biguint<100> a, sc_biguint<100> b) {
// CHECK-NEXT:  return (sc_biguint<100>) ((sc_biguint<100>) (a * b) - (a & b));
systemc.cpp.func @wide(%a: !systemc.biguint<100>, %b: !systemc.biguint<100>) -> !systemc.biguint<100> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.biguint<100> -> i100
  %y = comb.from_systemc %b : !systemc.biguint<100> -> i100
  %m = comb.mul %x, %y : i100
  %n = comb.and %x, %y : i100
  %d = comb.sub %m, %n : i100
  %r = comb.to_systemc %d : i100 -> !systemc.biguint<100>
  systemc.cpp.return %r : !systemc.biguint<100>
}

// Shifts by the width or more give 0, or the sign.
// CHECK-LABEL:uint32_t shifts(uint32_t a, uint32_t b) {
// CHECK-NEXT:  return ((b < 32 ? a << b : 0) ^ (b < 32 ? a >> b : 0)) ^ (uint32_t) ((sc_int<32>) a >> (b < 32 ? b : 31));
systemc.cpp.func @shifts(%a: i32, %b: i32) -> i32 attributes {argNames = ["a", "b"]} {
  %l = comb.shl %a, %b : i32
  %r = comb.shru %a, %b : i32
  %s = comb.shrs %a, %b : i32
  %x = comb.xor %l, %r : i32
  %y = comb.xor %x, %s : i32
  systemc.cpp.return %y : i32
}

// CHECK-LABEL:sc_biguint<70> shifts70(sc_biguint<70> a, sc_biguint<70> b) {
// CHECK-NEXT:  return b < 70 ? (sc_biguint<70>) (a << b.to_uint()) : sc_biguint<70>(0);
systemc.cpp.func @shifts70(%a: !systemc.biguint<70>, %b: !systemc.biguint<70>) -> !systemc.biguint<70> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.biguint<70> -> i70
  %y = comb.from_systemc %b : !systemc.biguint<70> -> i70
  %l = comb.shl %x, %y : i70
  %r = comb.to_systemc %l : i70 -> !systemc.biguint<70>
  systemc.cpp.return %r : !systemc.biguint<70>
}
