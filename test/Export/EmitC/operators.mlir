// The emitc operators, each at its C++ precedence level, with parentheses
// where C++ needs them or GCC asks for them; literals, places, arrays and
// expressions.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines

// Every operator at its C++ precedence.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:void ops(uint32_t v1, uint32_t v2, uint32_t v3, int64_t v4, int64_t v5, bool v6, bool v7, bool v8) {
// CHECK-NEXT:  use(v1 + v2, v1 - v2, v1 * v2, v4 / v5, v4 % v5);
// CHECK-NEXT:  use(v1 & v2, v1 | v2, v1 ^ v2, ~v1, v1 << v2, v1 >> v2);
// CHECK-NEXT:  use(v6 && v7, v6 || v7, !v6, -v4, +v4);
// CHECK-NEXT:  use(v1 == v2, v1 != v2, v1 < v2, v1 <= v2, v1 > v2, v1 >= v2, v6 ? v1 : v2);
// CHECK-NEXT:  use(v1 - v2 - v3, v3 - (v1 - v2), (v1 + v2) * v3, v1 * v2 + v3, -(-v4), ~(v1 + v2), v1 < v2 ? (v6 ? v1 : v2) : v1 + v2, v6 || v7 ? v1 : (v6 ? v1 : v2));
// CHECK-NEXT:  use((v1 + v2) & v3, (v1 & v2) | (v1 ^ v2), v1 & v2 & v3, (v1 + v2) << v3, (v6 && v7) || v8, (v6 || v7) && v8, (!v6) == v7, (v1 + v2) < (v1 * v2), (v1 < v2) == (v1 >= v2), (bool) ((v1 == v2) ^ v7));
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @ops(%a: i32, %b: i32, %c: i32, %s: si64, %t: si64, %p: i1, %q: i1, %r: i1) {
  %add = emitc.add %a, %b : (i32, i32) -> i32
  %sub = emitc.sub %a, %b : (i32, i32) -> i32
  %mul = emitc.mul %a, %b : (i32, i32) -> i32
  %div = emitc.div %s, %t : (si64, si64) -> si64
  %rem = emitc.rem %s, %t : (si64, si64) -> si64
  %and = emitc.bitwise_and %a, %b : (i32, i32) -> i32
  %or = emitc.bitwise_or %a, %b : (i32, i32) -> i32
  %xor = emitc.bitwise_xor %a, %b : (i32, i32) -> i32
  %not = emitc.bitwise_not %a : (i32) -> i32
  %shl = emitc.bitwise_left_shift %a, %b : (i32, i32) -> i32
  %shr = emitc.bitwise_right_shift %a, %b : (i32, i32) -> i32
  %land = emitc.logical_and %p, %q : i1, i1
  %lor = emitc.logical_or %p, %q : i1, i1
  %lnot = emitc.logical_not %p : i1
  %neg = emitc.unary_minus %s : (si64) -> si64
  %pos = emitc.unary_plus %s : (si64) -> si64
  %eq = emitc.cmp eq, %a, %b : (i32, i32) -> i1
  %ne = emitc.cmp ne, %a, %b : (i32, i32) -> i1
  %lt = emitc.cmp lt, %a, %b : (i32, i32) -> i1
  %le = emitc.cmp le, %a, %b : (i32, i32) -> i1
  %gt = emitc.cmp gt, %a, %b : (i32, i32) -> i1
  %ge = emitc.cmp ge, %a, %b : (i32, i32) -> i1
  %sel = emitc.conditional %p, %a, %b : i32
  emitc.call_opaque "use"(%add, %sub, %mul, %div, %rem) : (i32, i32, i32, si64, si64) -> ()
  emitc.call_opaque "use"(%and, %or, %xor, %not, %shl, %shr) : (i32, i32, i32, i32, i32, i32) -> ()
  emitc.call_opaque "use"(%land, %lor, %lnot, %neg, %pos) : (i1, i1, i1, si64, si64) -> ()
  emitc.call_opaque "use"(%eq, %ne, %lt, %le, %gt, %ge, %sel) : (i1, i1, i1, i1, i1, i1, i32) -> ()
  // Left operands at the same level stay bare, right ones do not.
  %a1 = emitc.sub %sub, %c : (i32, i32) -> i32
  %a2 = emitc.sub %c, %sub : (i32, i32) -> i32
  %a3 = emitc.mul %add, %c : (i32, i32) -> i32
  %a4 = emitc.add %mul, %c : (i32, i32) -> i32
  %a5 = emitc.unary_minus %neg : (si64) -> si64
  %a6 = emitc.bitwise_not %add : (i32) -> i32
  %a7 = emitc.conditional %lt, %sel, %add : i32
  %a8 = emitc.conditional %lor, %a, %sel : i32
  emitc.call_opaque "use"(%a1, %a2, %a3, %a4, %a5, %a6, %a7, %a8) : (i32, i32, i32, i32, si64, i32, i32, i32) -> ()
  // Where GCC asks for clarity, mixed operators are parenthesised.
  %w1 = emitc.bitwise_and %add, %c : (i32, i32) -> i32
  %w2 = emitc.bitwise_or %and, %xor : (i32, i32) -> i32
  %w3 = emitc.bitwise_and %and, %c : (i32, i32) -> i32
  %w4 = emitc.bitwise_left_shift %add, %c : (i32, i32) -> i32
  %w5 = emitc.logical_or %land, %r : i1, i1
  %w6 = emitc.logical_and %lor, %r : i1, i1
  %w7 = emitc.cmp eq, %lnot, %q : (i1, i1) -> i1
  %w8 = emitc.cmp lt, %add, %mul : (i32, i32) -> i1
  %w9 = emitc.cmp eq, %lt, %ge : (i1, i1) -> i1
  %w10 = emitc.bitwise_xor %eq, %q : (i1, i1) -> i1
  emitc.call_opaque "use"(%w1, %w2, %w3, %w4, %w5, %w6, %w7, %w8, %w9, %w10) : (i32, i32, i32, i32, i1, i1, i1, i1, i1, i1) -> ()
  emitc.return
}

// -----

// Arithmetic narrower than int is cast back to its type before it is used,
// as if held in a variable of that type; comparisons and logic need no cast.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint8_t narrow(uint8_t v1, uint8_t v2, int16_t v3, bool v4, bool v5) {
// CHECK-NEXT:  use((uint8_t) (v1 + v2) == v2, (uint8_t) (v1 << v2), (int16_t) (-v3), (bool) (~(int) v4), (bool) (v4 & v5), v4 && v5);
// CHECK-NEXT:  return (uint8_t) (v1 + v2);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @narrow(%a: ui8, %b: ui8, %s: si16, %p: i1, %q: i1) -> ui8 {
  %add = emitc.add %a, %b : (ui8, ui8) -> ui8
  %cmp = emitc.cmp eq, %add, %b : (ui8, ui8) -> i1
  %shl = emitc.bitwise_left_shift %a, %b : (ui8, ui8) -> ui8
  %neg = emitc.unary_minus %s : (si16) -> si16
  %not = emitc.bitwise_not %p : (i1) -> i1
  %and = emitc.bitwise_and %p, %q : (i1, i1) -> i1
  %land = emitc.logical_and %p, %q : i1, i1
  emitc.call_opaque "use"(%cmp, %shl, %neg, %not, %and, %land) : (i1, ui8, si16, i1, i1, i1) -> ()
  emitc.return %add : ui8
}

// -----

// Literals, globals by name, member accesses and subscripts.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t table[4];
// CHECK-EMPTY:
// CHECK-NEXT:void places(S v1, S* v2, size_t v3, uint32_t v4) {
// CHECK-NEXT:  uint32_t v5 = table[v3];
// CHECK-NEXT:  S obj = {};
// CHECK-NEXT:  S* ptr = nullptr;
// CHECK-NEXT:  use(M_PI, v5, obj.field, ptr->next, v5 + v4, v2[v3]);
// CHECK-NEXT:  table[v3] = v5 + v4;
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.global @table : !emitc.array<4xi32>
emitc.func @places(%o: !emitc.opaque<"S">, %p: !emitc.ptr<!emitc.opaque<"S">>, %i: index, %a: i32) {
  %pi = emitc.literal "M_PI" : f64
  %g = emitc.get_global @table : !emitc.array<4xi32>
  %e = emitc.subscript %g[%i] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
  %le = emitc.load %e : !emitc.lvalue<i32>
  %var = "emitc.variable"() <{value = #emitc.opaque<"{}">}> {name = "obj"} : () -> !emitc.lvalue<!emitc.opaque<"S">>
  %m = "emitc.member"(%var) <{member = "field"}> : (!emitc.lvalue<!emitc.opaque<"S">>) -> !emitc.lvalue<i32>
  %lm = emitc.load %m : !emitc.lvalue<i32>
  %pv = "emitc.variable"() <{value = #emitc.opaque<"nullptr">}> {name = "ptr"} : () -> !emitc.lvalue<!emitc.ptr<!emitc.opaque<"S">>>
  %mp = "emitc.member_of_ptr"(%pv) <{member = "next"}> : (!emitc.lvalue<!emitc.ptr<!emitc.opaque<"S">>>) -> !emitc.lvalue<i32>
  %lmp = emitc.load %mp : !emitc.lvalue<i32>
  %sum = emitc.add %le, %a : (i32, i32) -> i32
  %idx = emitc.subscript %p[%i] : (!emitc.ptr<!emitc.opaque<"S">>, index) -> !emitc.lvalue<!emitc.opaque<"S">>
  %lidx = emitc.load %idx : !emitc.lvalue<!emitc.opaque<"S">>
  emitc.call_opaque "use"(%pi, %le, %lm, %lmp, %sum, %lidx) : (f64, i32, i32, i32, i32, !emitc.opaque<"S">) -> ()
  emitc.assign %sum : i32 to %e : !emitc.lvalue<i32>
  emitc.return
}

// -----

// An expression prints as the one C++ expression it stands for: no casts
// inside, the result cast back as a whole, operands that are not names
// parenthesised; one marked not to be inlined is held in a local.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t expressions(uint8_t v1, uint8_t v2, uint32_t v3, uint32_t v4) {
// CHECK-NEXT:  bool v5 = v3 < v4;
// CHECK-NEXT:  uint32_t v6 = effect(v3);
// CHECK-NEXT:  (void) (unused(v3) + v3);
// CHECK-NEXT:  use((uint8_t) ((v1 + v2) * v2), v5 ? v3 - (v3 + v4) * v3 : v6);
// CHECK-NEXT:  return v3 - (v3 + v4) * v3;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @expressions(%a: ui8, %b: ui8, %c: i32, %d: i32) -> i32 {
  %sum = emitc.add %c, %d : (i32, i32) -> i32
  %e = emitc.expression %a, %b : (ui8, ui8) -> ui8 {
    %0 = emitc.add %a, %b : (ui8, ui8) -> ui8
    %1 = emitc.mul %0, %b : (ui8, ui8) -> ui8
    emitc.yield %1 : ui8
  }
  %f = emitc.expression %sum, %c : (i32, i32) -> i32 {
    %0 = emitc.mul %sum, %c : (i32, i32) -> i32
    %1 = emitc.sub %c, %0 : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  %g = emitc.expression %c, %d noinline : (i32, i32) -> i1 {
    %0 = emitc.cmp lt, %c, %d : (i32, i32) -> i1
    emitc.yield %0 : i1
  }
  %h = emitc.expression %c : (i32) -> i32 {
    %0 = emitc.call_opaque "effect"(%c) : (i32) -> i32
    emitc.yield %0 : i32
  }
  %x = emitc.expression %c : (i32) -> i32 {
    %0 = emitc.call_opaque "unused"(%c) : (i32) -> i32
    %1 = emitc.add %0, %c : (i32, i32) -> i32
    emitc.yield %1 : i32
  }
  %sel = emitc.conditional %g, %f, %h : i32
  emitc.call_opaque "use"(%e, %sel) : (ui8, i32) -> ()
  emitc.return %f : i32
}

// -----

// A constant may begin with a sign, so a prefix operator parenthesises it.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:int32_t signs(int32_t v1) {
// CHECK-NEXT:  use(-(-1), +(-1), v1 - -1);
// CHECK-NEXT:  return -(-1);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @signs(%a: si32) -> si32 {
  %m = "emitc.constant"() <{value = -1 : si32}> : () -> si32
  %neg = emitc.unary_minus %m : (si32) -> si32
  %pos = emitc.unary_plus %m : (si32) -> si32
  %sub = emitc.sub %a, %m : (si32, si32) -> si32
  emitc.call_opaque "use"(%neg, %pos, %sub) : (si32, si32, si32) -> ()
  emitc.return %neg : si32
}

// -----

// Arrays declare their sizes after the name, locals and globals alike.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:static const uint16_t coeffs[2][3] = {0, 0, 0, 0, 0, 0};
// CHECK-NEXT:extern uint32_t shared;
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t arrays(size_t v1) {
// CHECK-NEXT:  uint32_t taps[4] = {};
// CHECK-NEXT:  taps[v1] = shared;
// CHECK-NEXT:  return (uint32_t) coeffs[v1][v1] + taps[v1];
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.global static const @coeffs : !emitc.array<2x3xi16> = dense<0>
emitc.global extern @shared : i32
emitc.func @arrays(%i: index) -> i32 {
  %taps = "emitc.variable"() <{value = #emitc.opaque<"{}">}> {name = "taps"} : () -> !emitc.array<4xi32>
  %e = emitc.subscript %taps[%i] : (!emitc.array<4xi32>, index) -> !emitc.lvalue<i32>
  %g = emitc.get_global @shared : !emitc.lvalue<i32>
  %v = emitc.load %g : !emitc.lvalue<i32>
  emitc.assign %v : i32 to %e : !emitc.lvalue<i32>
  %c = emitc.get_global @coeffs : !emitc.array<2x3xi16>
  %ce = emitc.subscript %c[%i, %i] : (!emitc.array<2x3xi16>, index, index) -> !emitc.lvalue<i16>
  %cv = emitc.load %ce : !emitc.lvalue<i16>
  %cw = emitc.cast %cv : i16 to i32
  %back = emitc.load %e : !emitc.lvalue<i32>
  %sum = emitc.add %cw, %back : (i32, i32) -> i32
  emitc.return %sum : i32
}
