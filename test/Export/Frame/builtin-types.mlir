// Builtin integer and index types and integer and string attributes, reached
// through ports, variables and constants.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace --match-full-lines

// CHECK-LABEL:SC_MODULE(Types) {
// CHECK-NEXT:  sc_in<bool> b1;
// CHECK-NEXT:  sc_in<bool> s1;
// CHECK-NEXT:  sc_in<uint8_t> u8;
// CHECK-NEXT:  sc_in<int16_t> s16;
// CHECK-NEXT:  sc_in<uint32_t> i32;
// CHECK-NEXT:  sc_in<uint32_t> ui32;
// CHECK-NEXT:  sc_in<uint64_t> i64;
// CHECK-NEXT:  sc_in<int64_t> si64;
// CHECK-NEXT:  sc_in<size_t> idx;
"systemc.module"() <{portNames = ["b1", "s1", "u8", "s16", "i32", "ui32", "i64", "si64", "idx"], sym_name = "Types"}> ({
^bb0(%b1: !systemc.in<i1>, %s1: !systemc.in<si1>, %u8: !systemc.in<ui8>, %s16: !systemc.in<si16>, %i32: !systemc.in<i32>, %ui32: !systemc.in<ui32>, %i64: !systemc.in<i64>, %si64: !systemc.in<si64>, %idx: !systemc.in<index>):
}) : () -> ()

// CHECK-LABEL:uint32_t literals() {
// CHECK-NEXT:  bool t = true;
// CHECK-NEXT:  bool f = false;
// CHECK-NEXT:  uint32_t all = 4294967295;
// CHECK-NEXT:  int32_t minus = -1;
// CHECK-NEXT:  int16_t zero = 0;
// CHECK-NEXT:  size_t five = 5;
// CHECK-NEXT:  return all;
// CHECK-NEXT:}
"systemc.cpp.func"() <{argNames = [], function_type = () -> i32, sym_name = "literals"}> ({
  %t0 = "hw.constant"() <{value = true}> : () -> i1
  %t = "systemc.cpp.variable"(%t0) <{name = "t"}> : (i1) -> i1
  %f0 = "hw.constant"() <{value = false}> : () -> i1
  %f = "systemc.cpp.variable"(%f0) <{name = "f"}> : (i1) -> i1
  %a0 = "hw.constant"() <{value = -1 : i32}> : () -> i32
  %a = "systemc.cpp.variable"(%a0) <{name = "all"}> : (i32) -> i32
  %m0 = "hw.constant"() <{value = -1 : si32}> : () -> si32
  %m = "systemc.cpp.variable"(%m0) <{name = "minus"}> : (si32) -> si32
  %z0 = "hw.constant"() <{value = 0 : si16}> : () -> si16
  %z = "systemc.cpp.variable"(%z0) <{name = "zero"}> : (si16) -> si16
  %i0 = "emitc.constant"() <{value = 5 : index}> : () -> index
  %i = "systemc.cpp.variable"(%i0) <{name = "five"}> : (index) -> index
  "systemc.cpp.return"(%a) : (i32) -> ()
}) : () -> ()

// CHECK-LABEL:void strings() {
// CHECK-NEXT:  puts("abc", "say \"hi\"");
// CHECK-NEXT:}
"systemc.cpp.func"() <{argNames = [], function_type = () -> (), sym_name = "strings"}> ({
  "emitc.call_opaque"() <{callee = "puts", args = ["abc", "say \"hi\""]}> : () -> ()
}) : () -> ()
