// RUN: korvo-opt %s --symbol-dce | FileCheck %s --check-prefix=DCE
// RUN: korvo-opt %s --pass-pipeline='builtin.module(systemc.cpp.func(cse,canonicalize))' | FileCheck %s --check-prefix=NESTED

// A private function that nothing calls goes; public ones and private ones
// still called stay.
// DCE-NOT:   @unused
// DCE-LABEL: systemc.cpp.func private @helper
// DCE-LABEL: systemc.cpp.func @api
// DCE-LABEL: systemc.cpp.func @declared
systemc.cpp.func private @unused(i32) -> i32
systemc.cpp.func private @helper(%a: i32) -> i32 {
  %one = hw.constant 1 : i32
  %same = hw.constant 1 : i32
  %x = systemc.cpp.variable "x" = %one : i32
  %y = systemc.cpp.variable "y" = %same : i32
  systemc.cpp.return %a : i32
}
systemc.cpp.func @api(%a: i32) -> i32 {
  %r = systemc.cpp.call @helper(%a) : (i32) -> i32
  systemc.cpp.return %r : i32
}
systemc.cpp.func @declared()

// Each function body runs the nested pipeline on its own.
// NESTED-LABEL: systemc.cpp.func private @helper(%a: i32) -> i32 {
// NESTED-NEXT:    %[[C:.+]] = hw.constant 1 : i32
// NESTED-NEXT:    %x = systemc.cpp.variable "x" = %[[C]] : i32
// NESTED-NEXT:    %y = systemc.cpp.variable "y" = %[[C]] : i32
// NESTED-NEXT:    systemc.cpp.return %a : i32
