// The constructs MLIR's lowerings into emitc leave, written out: unnamed
// variables, the size types and the casts between index and size_t.
// mlir-translate --mlir-to-cpp computes the same with the casts made
// emitc.cast.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines

// An unnamed variable is declared and used under a local's name; index and
// size_t stand for each other, and the cast between them prints its operand,
// parenthesised where a postfix expression would need it. A cast nothing
// prints needs no statement.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:size_t sum(size_t v1, size_t v2) {
// CHECK-NEXT:  size_t v3;
// CHECK-NEXT:  v3 = 0;
// CHECK-NEXT:  for (size_t v4 = 0; v4 < v1; v4 += 1) {
// CHECK-NEXT:    v3 = v3 + v4 * v2;
// CHECK-NEXT:  }
// CHECK-NEXT:  v3 = ((ptrdiff_t) (v3 + v2) < (ptrdiff_t) v2 ? v3 : v2);
// CHECK-NEXT:  return v3;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @sum(%n: index, %step: index) -> index {
  %bound = builtin.unrealized_conversion_cast %n : index to !emitc.size_t
  %scale = builtin.unrealized_conversion_cast %step : index to !emitc.size_t
  %c0 = "emitc.constant"() <{value = 0 : index}> : () -> !emitc.size_t
  %c1 = "emitc.constant"() <{value = 1 : index}> : () -> !emitc.size_t
  %acc = "emitc.variable"() <{value = #emitc.opaque<"">}> : () -> !emitc.lvalue<!emitc.size_t>
  emitc.assign %c0 : !emitc.size_t to %acc : <!emitc.size_t>
  emitc.for %i = %c0 to %bound step %c1 : !emitc.size_t {
    %unused = builtin.unrealized_conversion_cast %i : !emitc.size_t to index
    %old = emitc.load %acc : <!emitc.size_t>
    %p = emitc.mul %i, %scale : (!emitc.size_t, !emitc.size_t) -> !emitc.size_t
    %new = emitc.add %old, %p : (!emitc.size_t, !emitc.size_t) -> !emitc.size_t
    emitc.assign %new : !emitc.size_t to %acc : <!emitc.size_t>
  }
  %total = emitc.load %acc : <!emitc.size_t>
  %sum = emitc.add %total, %scale : (!emitc.size_t, !emitc.size_t) -> !emitc.size_t
  %wide = builtin.unrealized_conversion_cast %sum : !emitc.size_t to index
  %again = builtin.unrealized_conversion_cast %wide : index to !emitc.size_t
  %ssum = emitc.cast %again : !emitc.size_t to !emitc.ptrdiff_t
  %sscale = emitc.cast %scale : !emitc.size_t to !emitc.ptrdiff_t
  %lt = emitc.cmp lt, %ssum, %sscale : (!emitc.ptrdiff_t, !emitc.ptrdiff_t) -> i1
  %pick = emitc.conditional %lt, %total, %scale : !emitc.size_t
  emitc.assign %pick : !emitc.size_t to %acc : <!emitc.size_t>
  %result = emitc.load %acc : <!emitc.size_t>
  %out = builtin.unrealized_conversion_cast %result : !emitc.size_t to index
  emitc.return %out : index
}

// -----

// The size types print as MLIR's C++ emitter prints them. A constant or
// initial value of a signed size type that holds an index value means its
// signed value; a negative case of size_t is the unsigned value it converts
// to.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:ptrdiff_t sizes(size_t v1, ssize_t v2, ptrdiff_t v3) {
// CHECK-NEXT:  ssize_t v4 = -1;
// CHECK-NEXT:  switch (v1) {
// CHECK-NEXT:  case 18446744073709551615u: {
// CHECK-NEXT:    v4 = v2 + -9223372036854775807;
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  default: {
// CHECK-NEXT:    v4 = (v2 < -1 ? v2 : (-9223372036854775807 - 1));
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  }
// CHECK-NEXT:  return v3 - (ptrdiff_t) v4;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @sizes(%a: !emitc.size_t, %b: !emitc.ssize_t, %c: !emitc.ptrdiff_t) -> !emitc.ptrdiff_t {
  %m1 = "emitc.constant"() <{value = -1 : index}> : () -> !emitc.ssize_t
  %big = "emitc.constant"() <{value = -9223372036854775807 : index}> : () -> !emitc.ssize_t
  %min = "emitc.constant"() <{value = -9223372036854775808 : index}> : () -> !emitc.ssize_t
  %v = "emitc.variable"() <{value = -1 : index}> : () -> !emitc.lvalue<!emitc.ssize_t>
  emitc.switch %a : !emitc.size_t
  case -1 {
    %s = emitc.add %b, %big : (!emitc.ssize_t, !emitc.ssize_t) -> !emitc.ssize_t
    emitc.assign %s : !emitc.ssize_t to %v : <!emitc.ssize_t>
    emitc.yield
  }
  default {
    %lt = emitc.cmp lt, %b, %m1 : (!emitc.ssize_t, !emitc.ssize_t) -> i1
    %x = emitc.conditional %lt, %b, %min : !emitc.ssize_t
    emitc.assign %x : !emitc.ssize_t to %v : <!emitc.ssize_t>
  }
  %r = emitc.load %v : <!emitc.ssize_t>
  %rc = emitc.cast %r : !emitc.ssize_t to !emitc.ptrdiff_t
  %d = emitc.sub %c, %rc : (!emitc.ptrdiff_t, !emitc.ptrdiff_t) -> !emitc.ptrdiff_t
  emitc.return %d : !emitc.ptrdiff_t
}
