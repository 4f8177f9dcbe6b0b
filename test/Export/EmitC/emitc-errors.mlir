// Constructs the emitc patterns cannot print: calls with template arguments
// or two results, variables whose name is not a string, and attributes no
// pattern knows. Each leaves its placeholder and a diagnostic, and the export
// fails.
// RUN: korvo-translate --export-systemc --split-input-file --verify-diagnostics %s | FileCheck %s --strict-whitespace --match-full-lines
// RUN: not korvo-translate --export-systemc --split-input-file %s -o /dev/null 2>/dev/null

// A template-argument list, even an empty one, or a second result: no pattern
// for the statement, none for the value.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:<<UNSUPPORTED OPERATION (emitc.call_opaque)>>
// CHECK-EMPTY:
// CHECK-NEXT:<<UNSUPPORTED OPERATION (emitc.call_opaque)>>
// CHECK-EMPTY:
// CHECK-NEXT:<<UNSUPPORTED OPERATION (emitc.call_opaque)>>
// CHECK-EMPTY:
// CHECK-NEXT:<<UNSUPPORTED OPERATION (emitc.call_opaque)>>
// CHECK-NEXT:useTemplated(<<INVALID VALUE TO INLINE ({{.*}} = emitc.call_opaque "templated"() {template_args = [#emitc.opaque<"int">]} : () -> i32)>>);
// CHECK-NEXT:useSecond(<<INVALID VALUE TO INLINE ({{.*}} = emitc.call_opaque "two"() : () -> (i32, i32))>>);
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

// expected-error @+1 {{no emission pattern found for 'emitc.call_opaque'}}
emitc.call_opaque "t"() {template_args = [i32]} : () -> ()
// expected-error @+1 {{no emission pattern found for 'emitc.call_opaque'}}
emitc.call_opaque "e"() {template_args = []} : () -> ()
// expected-error @+2 {{no emission pattern found for 'emitc.call_opaque'}}
// expected-error @+1 {{inlining not supported for value}}
%two:2 = emitc.call_opaque "two"() : () -> (i32, i32)
// expected-error @+2 {{no emission pattern found for 'emitc.call_opaque'}}
// expected-error @+1 {{inlining not supported for value}}
%templated = emitc.call_opaque "templated"() {template_args = [#emitc.opaque<"int">]} : () -> i32
// expected-note @+1 {{requested to be inlined here}}
emitc.call_opaque "useTemplated"(%templated) : (i32) -> ()
// expected-note @+1 {{requested to be inlined here}}
emitc.call_opaque "useSecond"(%two#1) : (i32) -> ()

// -----

// A variable whose name is not a string cannot be declared nor named.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:int16_t <<ERROR (needs a string attribute 'name' to be declared)>> = 2;
// CHECK-NEXT:use(&<<INVALID VALUE TO INLINE ({{.*}} = "emitc.variable"() <{value = 2 : si16}> {name = 3 : i32} : () -> !emitc.lvalue<si16>)>>);
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

// expected-error @+2 {{'emitc.variable' op needs a string attribute 'name' to be declared}}
// expected-error @+1 {{inlining not supported for value}}
%numbered = "emitc.variable"() <{value = 2 : si16}> {name = 3 : i32} : () -> !emitc.lvalue<si16>
// expected-note @+1 {{requested to be inlined here}}
%addr = emitc.address_of %numbered : !emitc.lvalue<si16>
emitc.call_opaque "use"(%addr) : (!emitc.ptr<si16>) -> ()

// -----

// A float constant value or call argument has no attribute pattern.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:constant(<<UNSUPPORTED ATTRIBUTE (1.500000e+00 : f32)>>);
// CHECK-NEXT:argument(<<UNSUPPORTED ATTRIBUTE (2.500000e+00 : f64)>>, 1);
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

// expected-error @+1 {{no emission pattern found for attribute 1.500000e+00 : f32}}
%f = "emitc.constant"() <{value = 1.5 : f32}> : () -> f32
emitc.call_opaque "constant"(%f) : (f32) -> ()
// expected-error @+1 {{no emission pattern found for attribute 2.500000e+00 : f64}}
emitc.call_opaque "argument"() {args = [2.5 : f64, 1 : i32]} : () -> ()

// -----

// A cast the lowerings leave between types C++ holds differently, or between
// several values, names the pass that removes it.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:void casts(uint32_t v1) {
// CHECK-NEXT:  use(<<ERROR (converts between types that C++ does not hold alike; run --reconcile-unrealized-casts after the lowerings)>>);
// CHECK-NEXT:  use(<<ERROR (converts between types that C++ does not hold alike; run --reconcile-unrealized-casts after the lowerings)>>);
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

emitc.func @casts(%x: i32) {
  // expected-error @+1 {{converts between types that C++ does not hold alike; run --reconcile-unrealized-casts after the lowerings}}
  %size = builtin.unrealized_conversion_cast %x : i32 to !emitc.size_t
  emitc.call_opaque "use"(%size) : (!emitc.size_t) -> ()
  // expected-error @+1 {{converts between types that C++ does not hold alike; run --reconcile-unrealized-casts after the lowerings}}
  %pair:2 = builtin.unrealized_conversion_cast %x : i32 to index, index
  emitc.call_opaque "use"(%pair#1) : (index) -> ()
  emitc.return
}
