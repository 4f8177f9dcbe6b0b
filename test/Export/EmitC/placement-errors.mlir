// Statements where C++ does not allow them, and a comparison C++17 cannot
// express: each leaves its placeholder and a diagnostic at the operation,
// the rest of the file is written, and the export fails.
// RUN: korvo-translate --export-systemc --split-input-file --verify-diagnostics %s | FileCheck %s --strict-whitespace --match-full-lines
// RUN: not korvo-translate --export-systemc --split-input-file %s -o %t 2>%t.err

// A three-way comparison needs C++20.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:void spaceship(uint32_t v1, uint32_t v2) {
// CHECK-NEXT:  use(<<ERROR (three-way comparison needs C++20, but the output is C++17)>>);
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
emitc.func @spaceship(%a: i32, %b: i32) {
  // expected-error @+1 {{three-way comparison needs C++20, but the output is C++17}}
  %c = emitc.cmp three_way, %a, %b : (i32, i32) -> !emitc.opaque<"std::strong_ordering">
  emitc.call_opaque "use"(%c) : (!emitc.opaque<"std::strong_ordering">) -> ()
  emitc.return
}

// -----

// Statements at class scope and at namespace scope.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:SC_MODULE(M) {
// CHECK-NEXT:  <<ERROR (must stand inside a function body)>>
// CHECK-NEXT:  uint32_t x = 0;
// CHECK-NEXT:  <<ERROR (must stand inside a function body)>>
// CHECK-NEXT:};
// CHECK-NEXT:<<ERROR (must stand inside a function body)>>
// CHECK-NEXT:<<ERROR (must stand inside a function body)>>
// CHECK-NEXT:<<ERROR (must stand inside a function body)>>
// CHECK-NEXT:uint32_t y = 0;
// CHECK-NEXT:g(y);
// CHECK-NEXT:<<ERROR (must stand inside a function body)>>
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
systemc.module @M() {
  %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
  // expected-error @+1 {{'emitc.for' op must stand inside a function body}}
  emitc.for %i = %c0 to %c0 step %c0 {
    emitc.call_opaque "visit"(%i) : (index) -> ()
  }
  %x = "emitc.variable"() <{value = 0 : i32}> {name = "x"} : () -> !emitc.lvalue<i32>
  %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  // expected-error @+1 {{'emitc.assign' op must stand inside a function body}}
  emitc.assign %one : i32 to %x : !emitc.lvalue<i32>
}
%t = "emitc.constant"() <{value = true}> : () -> i1
// expected-error @+1 {{'emitc.if' op must stand inside a function body}}
emitc.if %t {
  emitc.call_opaque "f"() : () -> ()
}
// expected-error @+1 {{'emitc.do' op must stand inside a function body}}
emitc.do {
  emitc.call_opaque "f"() : () -> ()
} while {
  %e = emitc.expression %t : (i1) -> i1 {
    %n = emitc.logical_not %t : i1
    emitc.yield %n : i1
  }
  emitc.yield %e : i1
}
// expected-error @+1 {{'emitc.switch' op must stand inside a function body}}
emitc.switch %c : i32
default {
  emitc.yield
}
%c = "emitc.constant"() <{value = 3 : i32}> : () -> i32
%y = "emitc.variable"() <{value = 0 : i32}> {name = "y"} : () -> !emitc.lvalue<i32>
%l = emitc.load %y : !emitc.lvalue<i32>
emitc.call_opaque "g"(%l) : (i32) -> ()
// expected-error @+1 {{'emitc.assign' op must stand inside a function body}}
emitc.assign %c : i32 to %y : !emitc.lvalue<i32>
