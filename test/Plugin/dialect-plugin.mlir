// REQUIRES: dialect-plugin
// RUN: mlir-opt %s --load-dialect-plugin=%korvo_plugin | FileCheck %s
// RUN: mlir-opt %s --load-dialect-plugin=%korvo_plugin --inline --symbol-dce | FileCheck %s --check-prefix=INLINED

// MLIR's own driver reads, verifies and prints the dialects through the plugin.
// CHECK:      systemc.cpp.func private @inc(%x: i32) -> i32 {
// CHECK-NEXT:   %[[ONE:.+]] = hw.constant 1 : i32
// CHECK-NEXT:   %[[SUM:.+]] = emitc.call_opaque "add"(%x, %[[ONE]]) : (i32, i32) -> i32
// CHECK-NEXT:   systemc.cpp.return %[[SUM]] : i32
// CHECK-NEXT: }
// CHECK:      systemc.module @Top(%in: !systemc.in<i32>)

// And its passes work on them: the call inlines and the callee goes.
// INLINED-NOT: @inc
// INLINED:     systemc.cpp.func @twice(%a: i32) -> i32 {
// INLINED-NEXT:  %[[ONE:.+]] = hw.constant 1 : i32
// INLINED-NEXT:  %[[X:.+]] = systemc.cpp.variable "x_1" = %a : i32
// INLINED-NEXT:  %[[SUM:.+]] = emitc.call_opaque "add"(%[[X]], %[[ONE]])
// INLINED-NEXT:  systemc.cpp.return %[[SUM]] : i32
systemc.cpp.func private @inc(%x: i32) -> i32 {
  %one = hw.constant 1 : i32
  %sum = emitc.call_opaque "add"(%x, %one) : (i32, i32) -> i32
  systemc.cpp.return %sum : i32
}
systemc.cpp.func @twice(%a: i32) -> i32 {
  %r = systemc.cpp.call @inc(%a) : (i32) -> i32
  systemc.cpp.return %r : i32
}
systemc.module @Top(%in: !systemc.in<i32>) {
  %s = systemc.signal "s" : !systemc.signal<i32>
}
