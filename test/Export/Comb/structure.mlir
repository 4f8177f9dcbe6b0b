// Division, comparison, selection and bit structure, where C++ needs the
// most help: undefined cases, signed readings and mixed types.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace --match-full-lines

// Division by zero gives all ones, a remainder by zero the dividend; at 32
// bits the signed quotient computes in 64, where MIN / -1 cannot overflow.
// CHECK-LABEL:uint32_t divide(uint32_t a, uint32_t b) {
// CHECK-NEXT:  return ((b != 0 ? a / b : 4294967295u) ^ (b != 0 ? a % b : a)) ^ (uint32_t) (b != 0 ? (sc_int<32>) a / (sc_int<32>) b : -1);
systemc.cpp.func @divide(%a: i32, %b: i32) -> i32 attributes {argNames = ["a", "b"]} {
  %q = comb.divu %a, %b : i32
  %r = comb.modu %a, %b : i32
  %s = comb.divs %a, %b : i32
  %x = comb.xor %q, %r : i32
  %y = comb.xor %x, %s : i32
  systemc.cpp.return %y : i32
}

// At 64 bits nothing is wider, so MIN / -1 is answered before dividing.
// CHECK-LABEL:uint64_t divide64(uint64_t a, uint64_t b) {
// CHECK-NEXT:  return b == 0 ? a : b == 18446744073709551615ull ? 0 : (uint64_t) ((sc_int<64>) a % (sc_int<64>) b);
systemc.cpp.func @divide64(%a: i64, %b: i64) -> i64 attributes {argNames = ["a", "b"]} {
  %r = comb.mods %a, %b : i64
  systemc.cpp.return %r : i64
}

// CHECK-LABEL:sc_biguint<65> divide65(sc_bigint<65> a, sc_bigint<65> b) {
// CHECK-NEXT:  return (sc_biguint<65>) b != 0 ? (sc_biguint<65>) ((sc_bigint<65>) ((sc_biguint<65>) a) / (sc_bigint<65>) ((sc_biguint<65>) b)) : sc_biguint<65>("0x01FFFFFFFFFFFFFFFF");
systemc.cpp.func @divide65(%a: !systemc.bigint<65>, %b: !systemc.bigint<65>) -> !systemc.biguint<65> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.bigint<65> -> i65
  %y = comb.from_systemc %b : !systemc.bigint<65> -> i65
  %q = comb.divs %x, %y : i65
  %r = comb.to_systemc %q : i65 -> !systemc.biguint<65>
  systemc.cpp.return %r : !systemc.biguint<65>
}

// Signedness belongs to the comparison; at one bit the set bit is -1.
// CHECK-LABEL:bool compare(sc_uint<12> a, sc_uint<12> b, bool c, bool d) {
// CHECK-NEXT:  return (((sc_int<12>) a < (sc_int<12>) b) != (a >= b)) != (c < d);
systemc.cpp.func @compare(%a: !systemc.uint<12>, %b: !systemc.uint<12>, %c: i1, %d: i1) -> i1 attributes {argNames = ["a", "b", "c", "d"]} {
  %x = comb.from_systemc %a : !systemc.uint<12> -> i12
  %y = comb.from_systemc %b : !systemc.uint<12> -> i12
  %lt = comb.icmp slt %x, %y : i12
  %ge = comb.icmp uge %x, %y : i12
  %one = comb.icmp sgt %c, %d : i1
  %e = comb.xor %lt, %ge : i1
  %f = comb.xor %e, %one : i1
  systemc.cpp.return %f : i1
}

// An sc_uint<W> meets a builtin only as a builtin: C++ finds both
// conversions and refuses to choose.
// CHECK-LABEL:sc_uint<12> select(bool c, sc_uint<12> a) {
// CHECK-NEXT:  return (sc_uint<12>) (c ? (uint64_t) a : 4095ull);
systemc.cpp.func @select(%c: i1, %a: !systemc.uint<12>) -> !systemc.uint<12> attributes {argNames = ["c", "a"]} {
  %x = comb.from_systemc %a : !systemc.uint<12> -> i12
  %ones = hw.constant -1 : i12
  %m = comb.mux %c, %x, %ones : i12
  %r = comb.to_systemc %m : i12 -> !systemc.uint<12>
  systemc.cpp.return %r : !systemc.uint<12>
}

// CHECK-LABEL:sc_biguint<80> bits(sc_biguint<80> a, sc_uint<12> b) {
// CHECK-NEXT:  return (sc_biguint<80>) (((sc_biguint<80>) ((bool) (a >> 79).to_uint64()) << 79) | ((sc_biguint<80>) ((sc_uint<12>) (a >> 3).to_uint64()) << 67) | ((sc_biguint<80>) b.xor_reduce() << 66) | (sc_biguint<80>) ((sc_biguint<66>) ((bool) ((b >> 2) & 1)) * sc_biguint<66>("0x03FFFFFFFFFFFFFFFF")));
systemc.cpp.func @bits(%a: !systemc.biguint<80>, %b: !systemc.uint<12>) -> !systemc.biguint<80> attributes {argNames = ["a", "b"]} {
  %x = comb.from_systemc %a : !systemc.biguint<80> -> i80
  %y = comb.from_systemc %b : !systemc.uint<12> -> i12
  %top = comb.extract %x from 79 : (i80) -> i1
  %mid = comb.extract %x from 3 : (i80) -> i12
  %p = comb.parity %y : i12
  %bit = comb.extract %y from 2 : (i12) -> i1
  %rep = comb.replicate %bit : (i1) -> i66
  %c = comb.concat %top, %mid, %p, %rep : i1, i12, i1, i66
  %r = comb.to_systemc %c : i80 -> !systemc.biguint<80>
  systemc.cpp.return %r : !systemc.biguint<80>
}

// Conversions to and from every storage type.
// CHECK-LABEL:sc_lv<70> storage(sc_int<8> a, sc_bv<70> b, sc_logic l) {
// CHECK-NEXT:  return (sc_lv<70>) (((sc_biguint<70>) ((uint8_t) a) << 62) | ((sc_biguint<70>) ((sc_uint<61>) ((sc_biguint<70>) b >> 9).to_uint64()) << 1) | (sc_biguint<70>) l.to_bool());
systemc.cpp.func @storage(%a: !systemc.int<8>, %b: !systemc.bv<70>, %l: !systemc.logic) -> !systemc.lv<70> attributes {argNames = ["a", "b", "l"]} {
  %x = comb.from_systemc %a : !systemc.int<8> -> i8
  %y = comb.from_systemc %b : !systemc.bv<70> -> i70
  %z = comb.from_systemc %l : !systemc.logic -> i1
  %hi = comb.extract %y from 9 : (i70) -> i61
  %c = comb.concat %x, %hi, %z : i8, i61, i1
  %r = comb.to_systemc %c : i70 -> !systemc.lv<70>
  systemc.cpp.return %r : !systemc.lv<70>
}

// A port read flows into SystemC storage again.
// CHECK-LABEL:SC_MODULE(Acc) {
// CHECK:    out.write((sc_uint<18>) (out.read() + ((((uint64_t) ((bool) ((sc_uint<12>) in.read() >> 11)) * 0x3Full) << 12) | (sc_uint<12>) in.read())));
systemc.module @Acc(%in: !systemc.in<!systemc.int<12>>, %out: !systemc.inout<!systemc.uint<18>>) {
  %f = systemc.func "step" {
    %i = systemc.signal.read %in : !systemc.in<!systemc.int<12>>
    %o = systemc.signal.read %out : !systemc.inout<!systemc.uint<18>>
    %x = comb.from_systemc %i : !systemc.int<12> -> i12
    %s = comb.replicate %x : (i12) -> i12
    %y = comb.from_systemc %o : !systemc.uint<18> -> i18
    %sign = comb.extract %x from 11 : (i12) -> i1
    %ext = comb.replicate %sign : (i1) -> i6
    %wide = comb.concat %ext, %s : i6, i12
    %sum = comb.add %y, %wide : i18
    %w = comb.to_systemc %sum : i18 -> !systemc.uint<18>
    systemc.signal.write %out, %w : !systemc.inout<!systemc.uint<18>>
  }
}
