// Every SystemC type text, bare (as variable types) and carried by ports and
// signals, whose nested templates end in adjacent closing brackets.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace --match-full-lines
// Patterns follow the colon directly: full-line strict matching counts every
// space after it.

// CHECK-LABEL:SC_MODULE(Ports) {
// CHECK-NEXT:  sc_in<sc_uint<8>> a;
// CHECK-NEXT:  sc_inout<sc_lv<4>> b;
// CHECK-NEXT:  sc_out<sc_bigint<1000>> c;
// CHECK-NEXT:  sc_in<sc_logic> d;
// CHECK-NEXT:  sc_out<Sub> e;
// CHECK-NEXT:  sc_signal<bool> s;
// CHECK-NEXT:  sc_signal<sc_signal<sc_int<3>>> nested;
// CHECK-NEXT:};
systemc.module @Ports(%a: !systemc.in<!systemc.uint<8>>,
                      %b: !systemc.inout<!systemc.lv<4>>,
                      %c: !systemc.out<!systemc.bigint<1000>>,
                      %d: !systemc.in<!systemc.logic>,
                      %e: !systemc.out<!systemc.module<"Sub">>) {
  %s = systemc.signal "s" : !systemc.signal<i1>
  %nested = systemc.signal "nested" : !systemc.signal<!systemc.signal<!systemc.int<3>>>
}

// CHECK-LABEL:void types() {
// CHECK-NEXT:  sc_in<uint32_t> in;
// CHECK-NEXT:  sc_inout<uint32_t> inout;
// CHECK-NEXT:  sc_out<uint32_t> out;
// CHECK-NEXT:  sc_signal<uint32_t> signal;
// CHECK-NEXT:  sc_int<1> int;
// CHECK-NEXT:  sc_uint<64> uint;
// CHECK-NEXT:  sc_bigint<65> bigint;
// CHECK-NEXT:  sc_biguint<4294967295> biguint;
// CHECK-NEXT:  sc_int_base int_base;
// CHECK-NEXT:  sc_uint_base uint_base;
// CHECK-NEXT:  sc_signed signed;
// CHECK-NEXT:  sc_unsigned unsigned;
// CHECK-NEXT:  sc_bv<7> bv;
// CHECK-NEXT:  sc_lv<0> lv;
// CHECK-NEXT:  sc_bv_base bv_base;
// CHECK-NEXT:  sc_lv_base lv_base;
// CHECK-NEXT:  sc_logic logic;
// CHECK-NEXT:  Top module;
// CHECK-NEXT:}
systemc.cpp.func @types() {
  %0 = systemc.cpp.variable "in" : !systemc.in<i32>
  %1 = systemc.cpp.variable "inout" : !systemc.inout<i32>
  %2 = systemc.cpp.variable "out" : !systemc.out<i32>
  %3 = systemc.cpp.variable "signal" : !systemc.signal<i32>
  %4 = systemc.cpp.variable "int" : !systemc.int<1>
  %5 = systemc.cpp.variable "uint" : !systemc.uint<64>
  %6 = systemc.cpp.variable "bigint" : !systemc.bigint<65>
  %7 = systemc.cpp.variable "biguint" : !systemc.biguint<4294967295>
  %8 = systemc.cpp.variable "int_base" : !systemc.int_base
  %9 = systemc.cpp.variable "uint_base" : !systemc.uint_base
  %10 = systemc.cpp.variable "signed" : !systemc.signed
  %11 = systemc.cpp.variable "unsigned" : !systemc.unsigned
  %12 = systemc.cpp.variable "bv" : !systemc.bv<7>
  %13 = systemc.cpp.variable "lv" : !systemc.lv<0>
  %14 = systemc.cpp.variable "bv_base" : !systemc.bv_base
  %15 = systemc.cpp.variable "lv_base" : !systemc.lv_base
  %16 = systemc.cpp.variable "logic" : !systemc.logic
  %17 = systemc.cpp.variable "module" : !systemc.module<"Top">
}
