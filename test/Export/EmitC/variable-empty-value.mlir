// A variable whose value is the empty opaque attribute is declared without
// one, as MLIR's C++ emitter does; any other opaque value is written.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace --match-full-lines

// CHECK:uint32_t x;
// CHECK-NEXT:uint32_t y = init();
// CHECK-NEXT:uint32_t z = 3;
%x = "emitc.variable"() <{value = #emitc.opaque<"">}> {name = "x"} : () -> !emitc.lvalue<i32>
%y = "emitc.variable"() <{value = #emitc.opaque<"init()">}> {name = "y"} : () -> !emitc.lvalue<i32>
%z = "emitc.variable"() <{value = 3 : i32}> {name = "z"} : () -> !emitc.lvalue<i32>
