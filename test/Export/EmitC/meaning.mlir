// What the printed functions compute is what MLIR's own C++ emitter makes
// of them: narrow arithmetic, loads around assignments, calls with no, one
// and two uses and on conditional paths, expressions and control flow. Both
// translations are compiled with -Wall -Werror and run on the same inputs.
// RUN: mlir-translate --mlir-to-cpp %s -o %t.ref.h
// RUN: korvo-translate --export-systemc %s -o %t.ours.h
// RUN: g++ -std=c++17 -Wall -Werror -DREF=\"%t.ref.h\" -DOURS=\"%t.ours.h\" %S/Inputs/meaning-main.cpp -o %t.run
// RUN: %t.run | FileCheck %s
// CHECK: 0 mismatches

emitc.func @narrow(%a: ui8, %b: ui8, %s: si8) -> ui8 {
  %sum = emitc.add %a, %b : (ui8, ui8) -> ui8
  %shl = emitc.bitwise_left_shift %sum, %b : (ui8, ui8) -> ui8
  %big = emitc.cmp gt, %shl, %a : (ui8, ui8) -> i1
  %neg = emitc.unary_minus %s : (si8) -> si8
  %nc = emitc.cast %neg : si8 to ui8
  %not = emitc.bitwise_not %nc : (ui8) -> ui8
  %div = emitc.div %not, %a : (ui8, ui8) -> ui8
  %sel = emitc.conditional %big, %div, %shl : ui8
  emitc.return %sel : ui8
}

emitc.func @tick() -> si32 {
  %r = emitc.call_opaque "next_tick"() : () -> si32
  emitc.return %r : si32
}

emitc.func @state(%a: si32, %p: i1) -> si32 {
  %x = "emitc.variable"() <{value = 1 : si32}> {name = "x"} : () -> !emitc.lvalue<si32>
  %before = emitc.load %x : !emitc.lvalue<si32>
  emitc.assign %a : si32 to %x : !emitc.lvalue<si32>
  %after = emitc.load %x : !emitc.lvalue<si32>
  %sum = emitc.add %before, %after : (si32, si32) -> si32
  emitc.assign %sum : si32 to %x : !emitc.lvalue<si32>
  %unused = emitc.call @tick() : () -> si32
  %twice = emitc.call @tick() : () -> si32
  %double = emitc.add %twice, %twice : (si32, si32) -> si32
  %early = emitc.call @tick() : () -> si32
  %read = emitc.load %x : !emitc.lvalue<si32>
  %mix = emitc.sub %early, %read : (si32, si32) -> si32
  emitc.assign %mix : si32 to %x : !emitc.lvalue<si32>
  %maybe = emitc.call @tick() : () -> si32
  %sel = emitc.conditional %p, %maybe, %double : si32
  %guard = emitc.call @tick() : () -> si32
  %nz = emitc.cmp ne, %guard, %double : (si32, si32) -> i1
  %both = emitc.logical_and %p, %nz : i1, i1
  %pick = emitc.conditional %both, %sel, %mix : si32
  %last = emitc.load %x : !emitc.lvalue<si32>
  %r = emitc.mul %pick, %last : (si32, si32) -> si32
  emitc.return %r : si32
}

emitc.func @loops(%n: si32, %k: ui16) -> si32 {
  %acc = "emitc.variable"() <{value = 0 : si32}> {name = "acc"} : () -> !emitc.lvalue<si32>
  %c0 = "emitc.constant"() <{value = 0 : si32}> : () -> si32
  %c1 = "emitc.constant"() <{value = 1 : si32}> : () -> si32
  %bound = emitc.load %acc : !emitc.lvalue<si32>
  %limit = emitc.add %bound, %n : (si32, si32) -> si32
  emitc.for %i = %c0 to %limit step %c1 : si32 {
    %l = emitc.load %acc : !emitc.lvalue<si32>
    %e = emitc.expression %l, %i : (si32, si32) -> si32 {
      %0 = emitc.mul %i, %i : (si32, si32) -> si32
      %1 = emitc.add %l, %0 : (si32, si32) -> si32
      emitc.yield %1 : si32
    }
    emitc.assign %e : si32 to %acc : !emitc.lvalue<si32>
  }
  %kk = emitc.cast %k : ui16 to si32
  emitc.switch %kk : si32
  case 1 {
    %l = emitc.load %acc : !emitc.lvalue<si32>
    %d = emitc.sub %l, %n : (si32, si32) -> si32
    emitc.assign %d : si32 to %acc : !emitc.lvalue<si32>
    emitc.yield
  }
  case 2 {
    emitc.assign %c0 : si32 to %acc : !emitc.lvalue<si32>
    emitc.yield
  }
  default {
    emitc.yield
  }
  emitc.do {
    %l = emitc.load %acc : !emitc.lvalue<si32>
    %h = emitc.div %l, %c1 : (si32, si32) -> si32
    %m = emitc.sub %h, %c1 : (si32, si32) -> si32
    emitc.assign %m : si32 to %acc : !emitc.lvalue<si32>
  } while {
    %c = emitc.expression %acc, %c0 : (!emitc.lvalue<si32>, si32) -> i1 {
      %l = emitc.load %acc : !emitc.lvalue<si32>
      %g = emitc.cmp gt, %l, %c0 : (si32, si32) -> i1
      yield %g : i1
    }
    emitc.yield %c : i1
  }
  %r = emitc.load %acc : !emitc.lvalue<si32>
  %lt = emitc.cmp lt, %r, %c0 : (si32, si32) -> i1
  emitc.if %lt {
    emitc.assign %n : si32 to %acc : !emitc.lvalue<si32>
  } else {
    %t = emitc.add %r, %n : (si32, si32) -> si32
    emitc.assign %t : si32 to %acc : !emitc.lvalue<si32>
  }
  %final = emitc.load %acc : !emitc.lvalue<si32>
  emitc.return %final : si32
}

emitc.func @private_(%a: si32, %p: !emitc.ptr<si32>) -> si32 {
  %x = "emitc.variable"() <{value = 1 : si32}> {name = "x"} : () -> !emitc.lvalue<si32>
  %y = "emitc.variable"() <{value = 2 : si32}> {name = "y"} : () -> !emitc.lvalue<si32>
  %lx = emitc.load %x : !emitc.lvalue<si32>
  emitc.assign %a : si32 to %y : !emitc.lvalue<si32>
  emitc.assign %lx : si32 to %x : !emitc.lvalue<si32>
  %ly = emitc.load %y : !emitc.lvalue<si32>
  %c0 = "emitc.constant"() <{value = 0 : si32}> : () -> si32
  %c1 = "emitc.constant"() <{value = 1 : si32}> : () -> si32
  %n = emitc.load %x : !emitc.lvalue<si32>
  %bound = emitc.add %n, %a : (si32, si32) -> si32
  emitc.for %i = %c0 to %bound step %c1 : si32 {
    %old = emitc.load %y : !emitc.lvalue<si32>
    %new = emitc.add %old, %i : (si32, si32) -> si32
    emitc.assign %new : si32 to %y : !emitc.lvalue<si32>
  }
  %dp = emitc.dereference %p : !emitc.ptr<si32>
  %lp = emitc.load %dp : !emitc.lvalue<si32>
  emitc.assign %ly : si32 to %dp : !emitc.lvalue<si32>
  %last = emitc.load %y : !emitc.lvalue<si32>
  %s = emitc.add %last, %lp : (si32, si32) -> si32
  emitc.return %s : si32
}

emitc.func @mixed(%a: ui8, %b: ui8, %c: si32, %d: si32) -> ui32 {
  %s = emitc.sub %a, %b : (ui8, ui8) -> ui32
  %n = emitc.add %c, %d : (si32, si32) -> si8
  %w = emitc.cast %n : si8 to ui32
  %three = "emitc.constant"() <{value = 3 : ui8}> : () -> ui8
  %h = emitc.bitwise_right_shift %s, %three : (ui32, ui8) -> ui32
  %t = emitc.bitwise_xor %h, %w : (ui32, ui32) -> ui32
  %m = emitc.mul %c, %d : (si32, si32) -> si64
  %big = emitc.cmp lt, %m, %c : (si64, si32) -> i1
  %one = emitc.cast %big : i1 to ui32
  %r = emitc.add %t, %one : (ui32, ui32) -> ui32
  emitc.return %r : ui32
}
