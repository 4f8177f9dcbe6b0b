// Ill-formed comb operations are verifier errors at the operation.
// RUN: korvo-opt %s --split-input-file --verify-diagnostics

systemc.cpp.func @f(%a: i8, %b: i12) attributes {argNames = ["a", "b"]} {
  // expected-error @below {{'comb.add' op requires the same type for all operands and results}}
  %0 = "comb.add"(%a, %b) : (i8, i12) -> i8
}

// -----

systemc.cpp.func @f(%a: i12) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.extract' op bits 8 to 12 lie outside the 12-bit input}}
  %0 = comb.extract %a from 8 : (i12) -> i5
}

// -----

systemc.cpp.func @f() {
  // expected-error @below {{'comb.concat' op needs an operand}}
  %0 = "comb.concat"() : () -> i8
}

// -----

systemc.cpp.func @f(%a: i4) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.replicate' op result width 10 is not a multiple of the input width 4}}
  %0 = comb.replicate %a : (i4) -> i10
}

// -----

systemc.cpp.func @f(%a: i4, %b: i8) attributes {argNames = ["a", "b"]} {
  // expected-error @below {{'comb.icmp' op failed to verify that all of {lhs, rhs} have same type}}
  %0 = "comb.icmp"(%a, %b) <{predicate = 2 : i64}> : (i4, i8) -> i1
}

// -----

systemc.cpp.func @f(%c: i2, %a: i8) attributes {argNames = ["c", "a"]} {
  // expected-error @below {{'comb.mux' op operand #0 must be 1-bit signless integer}}
  %0 = "comb.mux"(%c, %a, %a) : (i2, i8, i8) -> i8
}

// -----

systemc.cpp.func @f(%a: si8) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.parity' op operand #0 must be signless integer of at least 1 bit}}
  %0 = comb.parity %a : si8
}

// -----

systemc.cpp.func @f(%a: i0) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.xor' op operand #0 must be signless integer of at least 1 bit}}
  %0 = comb.xor %a, %a : i0
}

// -----

systemc.cpp.func @f(%a: !systemc.uint<12>) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.from_systemc' op width 13 of 'i13' differs from the width 12 of '!systemc.uint<12>'}}
  %0 = comb.from_systemc %a : !systemc.uint<12> -> i13
}

// -----

systemc.cpp.func @f(%a: !systemc.lv<12>) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.from_systemc' op cannot convert from '!systemc.lv<12>'}}
  %0 = comb.from_systemc %a : !systemc.lv<12> -> i12
}

// -----

systemc.cpp.func @f(%a: i65) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.to_systemc' op cannot convert into '!systemc.uint<65>': expected !systemc.uint<W> or int<W> of at most 64 bits}}
  %0 = comb.to_systemc %a : i65 -> !systemc.uint<65>
}

// -----

systemc.cpp.func @f(%a: i8) attributes {argNames = ["a"]} {
  // expected-error @below {{'comb.to_systemc' op cannot convert into 'i8'}}
  %0 = comb.to_systemc %a : i8 -> i8
}
