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

// The locals' names avoid every name the function uses and every name the
// top level declares, in names, symbols, opaque and verbatim text; names
// inside other functions do not matter.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:#define v2 2
// CHECK-EMPTY:
// CHECK-NEXT:void other() {
// CHECK-NEXT:  uint32_t v7 = 0;
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t v1(uint32_t v6) {
// CHECK-NEXT:  uint32_t v4 = v3 + 1;
// CHECK-NEXT:  uint32_t v7 = v4;
// CHECK-NEXT:  v5 = v7;
// CHECK-NEXT:  v4 = v6;
// CHECK-NEXT:  return v7;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.verbatim "#define v2 2"
emitc.func @other() {
  %w = "emitc.variable"() <{value = 0 : i32}> {name = "v7"} : () -> !emitc.lvalue<i32>
  emitc.return
}
emitc.func @v1(%v2: i32) -> i32 {
  %x = "emitc.variable"() <{value = #emitc.opaque<"v3 + 1">}> {name = "v4"} : () -> !emitc.lvalue<i32>
  %l = emitc.load %x : !emitc.lvalue<i32>
  emitc.verbatim "v5 = {};" args %l : i32
  emitc.assign %v2 : i32 to %x : !emitc.lvalue<i32>
  emitc.return %l : i32
}

// -----

// Only an assignment to a variable changes it while nothing takes its
// address: loads of it move past assignments to other variables, and past
// loops that do not assign it.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t private(uint32_t v1) {
// CHECK-NEXT:  uint32_t x = 1;
// CHECK-NEXT:  uint32_t y = 2;
// CHECK-NEXT:  uint32_t z = 3;
// CHECK-NEXT:  y = v1;
// CHECK-NEXT:  y = x;
// CHECK-NEXT:  uint32_t v2 = z;
// CHECK-NEXT:  touch(&z);
// CHECK-NEXT:  y = v1;
// CHECK-NEXT:  x = v2;
// CHECK-NEXT:  for (uint32_t v3 = 0; v3 < x; v3 += 1) {
// CHECK-NEXT:    y = v3;
// CHECK-NEXT:  }
// CHECK-NEXT:  return y;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @private(%a: i32) -> i32 {
  %x = "emitc.variable"() <{value = 1 : i32}> {name = "x"} : () -> !emitc.lvalue<i32>
  %y = "emitc.variable"() <{value = 2 : i32}> {name = "y"} : () -> !emitc.lvalue<i32>
  %z = "emitc.variable"() <{value = 3 : i32}> {name = "z"} : () -> !emitc.lvalue<i32>
  %lx = emitc.load %x : !emitc.lvalue<i32>
  emitc.assign %a : i32 to %y : !emitc.lvalue<i32>
  emitc.assign %lx : i32 to %y : !emitc.lvalue<i32>
  %lz = emitc.load %z : !emitc.lvalue<i32>
  %pz = emitc.address_of %z : !emitc.lvalue<i32>
  emitc.call_opaque "touch"(%pz) : (!emitc.ptr<i32>) -> ()
  emitc.assign %a : i32 to %y : !emitc.lvalue<i32>
  emitc.assign %lz : i32 to %x : !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %n = emitc.load %x : !emitc.lvalue<i32>
  emitc.for %i = %c0 to %n step %c1 : i32 {
    emitc.assign %i : i32 to %y : !emitc.lvalue<i32>
  }
  %ly = emitc.load %y : !emitc.lvalue<i32>
  emitc.return %ly : i32
}
