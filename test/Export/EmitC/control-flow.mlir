// The emitc statements: assignments, if with and without else, for loops,
// do-while, switch and verbatim text.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines

// if with and without else, for over index and integers, do-while,
// switch with cases and default (a negative case of an unsigned operand is
// the value it converts to), verbatim text with and without arguments.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:void control(uint32_t v1, uint32_t v2, size_t v3) {
// CHECK-NEXT:  uint32_t x = 0;
// CHECK-NEXT:  if (v1 < v2) {
// CHECK-NEXT:    x = v1;
// CHECK-NEXT:  }
// CHECK-NEXT:  if (v1 < v2) {
// CHECK-NEXT:    x = v1;
// CHECK-NEXT:  } else {
// CHECK-NEXT:    x = v2;
// CHECK-NEXT:  }
// CHECK-NEXT:  for (size_t v4 = 0; v4 < v3; v4 += 1) {
// CHECK-NEXT:    x = x + (uint32_t) v4;
// CHECK-NEXT:  }
// CHECK-NEXT:  for (uint32_t v5 = v1; v5 < v1 + v2; v5 += v2) {
// CHECK-NEXT:    for (uint32_t v6 = v5; v6 < v1 + v2; v6 += v2) {
// CHECK-NEXT:      visit(v5, v6);
// CHECK-NEXT:    }
// CHECK-NEXT:  }
// CHECK-NEXT:  do {
// CHECK-NEXT:    x = x - v2;
// CHECK-NEXT:  } while (x > v1);
// CHECK-NEXT:  switch (v1) {
// CHECK-NEXT:  case 2: {
// CHECK-NEXT:    x = v2;
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  case 4294967291u: {
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  default: {
// CHECK-NEXT:    break_here();
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  }
// CHECK-NEXT:  trace(v1, {literal}, x);
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @control(%a: i32, %b: i32, %n: index) {
  %x = "emitc.variable"() <{value = 0 : i32}> {name = "x"} : () -> !emitc.lvalue<i32>
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  emitc.if %lt {
    emitc.assign %a : i32 to %x : !emitc.lvalue<i32>
  }
  emitc.if %lt {
    emitc.assign %a : i32 to %x : !emitc.lvalue<i32>
  } else {
    emitc.assign %b : i32 to %x : !emitc.lvalue<i32>
  }
  %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
  emitc.for %i = %c0 to %n step %c1 {
    %j = emitc.cast %i : index to i32
    %l = emitc.load %x : !emitc.lvalue<i32>
    %s = emitc.add %l, %j : (i32, i32) -> i32
    emitc.assign %s : i32 to %x : !emitc.lvalue<i32>
  }
  %sum = emitc.add %a, %b : (i32, i32) -> i32
  emitc.for %k = %a to %sum step %b : i32 {
    emitc.for %m = %k to %sum step %b : i32 {
      emitc.call_opaque "visit"(%k, %m) : (i32, i32) -> ()
    }
  }
  emitc.do {
    %l = emitc.load %x : !emitc.lvalue<i32>
    %s = emitc.sub %l, %b : (i32, i32) -> i32
    emitc.assign %s : i32 to %x : !emitc.lvalue<i32>
  } while {
    %c = emitc.expression %x, %a : (!emitc.lvalue<i32>, i32) -> i1 {
      %l = emitc.load %x : !emitc.lvalue<i32>
      %g = emitc.cmp gt, %l, %a : (i32, i32) -> i1
      emitc.yield %g : i1
    }
    emitc.yield %c : i1
  }
  emitc.switch %a : i32
  case 2 {
    emitc.assign %b : i32 to %x : !emitc.lvalue<i32>
    emitc.yield
  }
  case -5 {
    emitc.yield
  }
  default {
    emitc.verbatim "break_here();"
    emitc.yield
  }
  emitc.verbatim "trace({}, {{literal}, {});" args %a, %x : i32, !emitc.lvalue<i32>
  emitc.return
}
