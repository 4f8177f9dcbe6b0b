// Hardware constants are written as literals at every use, never declared
// and never parenthesised.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace --match-full-lines
// Patterns follow the colon directly: full-line strict matching counts every
// space after it.

// CHECK-LABEL:void constants() {
// CHECK-NEXT:  bool t = true;
// CHECK-NEXT:  bool f = false;
// CHECK-NEXT:  uint8_t ones = 255;
// CHECK-NEXT:  int32_t neg = -5;
// CHECK-NEXT:  int32_t again = -5;
// CHECK-NEXT:  uint32_t field = -5.x;
// CHECK-NEXT:  sink(255, true);
// CHECK-NEXT:}
systemc.cpp.func @sink(i8, i1)
systemc.cpp.func @constants() {
  %true = hw.constant true
  %false = hw.constant false
  %ones = hw.constant -1 : i8
  %neg = hw.constant -5 : si32
  %unused = hw.constant 42 : i32
  %t = systemc.cpp.variable "t" = %true : i1
  %f = systemc.cpp.variable "f" = %false : i1
  %o = systemc.cpp.variable "ones" = %ones : i8
  %n = systemc.cpp.variable "neg" = %neg : si32
  %a = systemc.cpp.variable "again" = %neg : si32
  %x = systemc.cpp.member_access %neg dot "x" : (si32) -> i32
  %field = systemc.cpp.variable "field" = %x : i32
  systemc.cpp.call @sink(%ones, %true) : (i8, i1) -> ()
}
