// Locals the exporter introduces where printing a value at its use would
// change what the program computes, and their names.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines

// A load reads where it stands: one that a later assignment would change
// is held in a local, one that nothing changes before its use is printed
// there, and one used inside a loop or branch is read before it.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t loads(uint32_t v1) {
// CHECK-NEXT:  uint32_t x = 1;
// CHECK-NEXT:  uint32_t v2 = x;
// CHECK-NEXT:  x = v1;
// CHECK-NEXT:  x = v2 + x;
// CHECK-NEXT:  uint32_t v3 = x;
// CHECK-NEXT:  for (uint32_t v4 = 0; v4 < v1; v4 += 1) {
// CHECK-NEXT:    x = v3 + v4;
// CHECK-NEXT:  }
// CHECK-NEXT:  uint32_t v5 = x;
// CHECK-NEXT:  for (uint32_t v6 = 0; v6 < v5; v6 += 1) {
// CHECK-NEXT:    x = v6;
// CHECK-NEXT:  }
// CHECK-NEXT:  uint32_t v7 = x;
// CHECK-NEXT:  for (uint32_t v8 = 0; v8 < v7; v8 += 1) {
// CHECK-NEXT:    visit(v8);
// CHECK-NEXT:  }
// CHECK-NEXT:  return x;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @loads(%a: i32) -> i32 {
  %x = "emitc.variable"() <{value = 1 : i32}> {name = "x"} : () -> !emitc.lvalue<i32>
  %before = emitc.load %x : !emitc.lvalue<i32>
  emitc.assign %a : i32 to %x : !emitc.lvalue<i32>
  %after = emitc.load %x : !emitc.lvalue<i32>
  %sum = emitc.add %before, %after : (i32, i32) -> i32
  emitc.assign %sum : i32 to %x : !emitc.lvalue<i32>
  %outer = emitc.load %x : !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  emitc.for %i = %c0 to %a step %c1 : i32 {
    %n = emitc.add %outer, %i : (i32, i32) -> i32
    emitc.assign %n : i32 to %x : !emitc.lvalue<i32>
  }
  %bound = emitc.load %x : !emitc.lvalue<i32>
  emitc.for %j = %c0 to %bound step %c1 : i32 {
    emitc.assign %j : i32 to %x : !emitc.lvalue<i32>
  }
  %steady = emitc.load %x : !emitc.lvalue<i32>
  emitc.for %k = %c0 to %steady step %c1 : i32 {
    emitc.call_opaque "visit"(%k) : (i32) -> ()
  }
  %last = emitc.load %x : !emitc.lvalue<i32>
  emitc.return %last : i32
}

// -----

// A call runs once, where it stands: without a use as a statement, with one
// use in it unless something in between reads or changes state, with more
// uses or on a conditional path through a local.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t next() {
// CHECK-NEXT:  return rand();
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t calls(bool v1) {
// CHECK-NEXT:  uint32_t x = 1;
// CHECK-NEXT:  next();
// CHECK-NEXT:  x = next();
// CHECK-NEXT:  uint32_t v2 = next();
// CHECK-NEXT:  x = v2 + v2;
// CHECK-NEXT:  uint32_t v3 = next();
// CHECK-NEXT:  x = v3 + x;
// CHECK-NEXT:  uint32_t v4 = next();
// CHECK-NEXT:  uint32_t v5 = next();
// CHECK-NEXT:  x = v4 - v5;
// CHECK-NEXT:  uint32_t v6 = next();
// CHECK-NEXT:  uint32_t v7 = next();
// CHECK-NEXT:  return v1 && v7 != (v4 - v5) ? (v1 ? v6 : v4 - v5) : v4 - v5;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @next() -> i32 {
  %r = emitc.call_opaque "rand"() : () -> i32
  emitc.return %r : i32
}
emitc.func @calls(%p: i1) -> i32 {
  %x = "emitc.variable"() <{value = 1 : i32}> {name = "x"} : () -> !emitc.lvalue<i32>
  %unused = emitc.call @next() : () -> i32
  %once = emitc.call @next() : () -> i32
  emitc.assign %once : i32 to %x : !emitc.lvalue<i32>
  %twice = emitc.call @next() : () -> i32
  %sum = emitc.add %twice, %twice : (i32, i32) -> i32
  emitc.assign %sum : i32 to %x : !emitc.lvalue<i32>
  %early = emitc.call @next() : () -> i32
  %read = emitc.load %x : !emitc.lvalue<i32>
  %mix = emitc.add %early, %read : (i32, i32) -> i32
  emitc.assign %mix : i32 to %x : !emitc.lvalue<i32>
  %first = emitc.call @next() : () -> i32
  %second = emitc.call @next() : () -> i32
  %diff = emitc.sub %first, %second : (i32, i32) -> i32
  emitc.assign %diff : i32 to %x : !emitc.lvalue<i32>
  %maybe = emitc.call @next() : () -> i32
  %sel = emitc.conditional %p, %maybe, %diff : i32
  %guard = emitc.call @next() : () -> i32
  %nz = emitc.cmp ne, %guard, %diff : (i32, i32) -> i1
  %both = emitc.logical_and %p, %nz : i1, i1
  %pick = emitc.conditional %both, %sel, %diff : i32
  emitc.return %pick : i32
}

// -----

// The locals' names avoid every name the design uses, in names, symbols,
// opaque and verbatim text.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t v1(uint32_t v2) {
// CHECK-NEXT:  uint32_t v4 = v3 + 1;
// CHECK-NEXT:  uint32_t v6 = v4;
// CHECK-NEXT:  v5 = v6;
// CHECK-NEXT:  v4 = v2;
// CHECK-NEXT:  return v6;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @v1(%v2: i32) -> i32 {
  %x = "emitc.variable"() <{value = #emitc.opaque<"v3 + 1">}> {name = "v4"} : () -> !emitc.lvalue<i32>
  %l = emitc.load %x : !emitc.lvalue<i32>
  emitc.verbatim "v5 = {};" args %l : i32
  emitc.assign %v2 : i32 to %x : !emitc.lvalue<i32>
  emitc.return %l : i32
}
