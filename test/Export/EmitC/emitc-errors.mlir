// Constructs the emitc patterns cannot print: calls with template arguments
// or two results, variables without a string name, and attributes no pattern
// knows. Each leaves its placeholder and a diagnostic, and the export fails.
// RUN: korvo-translate --export-systemc --split-input-file --verify-diagnostics %s | FileCheck %s --strict-whitespace --match-full-lines
// RUN: not korvo-translate --export-systemc --split-input-file %s -o %t 2>%t.err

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

// A variable without a string name cannot be declared nor named.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t <<ERROR (needs a string attribute 'name' to be declared)>> = 1;
// CHECK-NEXT:int16_t <<ERROR (needs a string attribute 'name' to be declared)>> = 2;
// CHECK-NEXT:use(&<<INVALID VALUE TO INLINE ({{.*}} = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>)>>);
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

// expected-error @+2 {{'emitc.variable' op needs a string attribute 'name' to be declared}}
// expected-error @+1 {{inlining not supported for value}}
%unnamed = "emitc.variable"() <{value = 1 : i32}> : () -> !emitc.lvalue<i32>
// expected-error @+1 {{'emitc.variable' op needs a string attribute 'name' to be declared}}
%numbered = "emitc.variable"() <{value = 2 : si16}> {name = 3 : i32} : () -> !emitc.lvalue<si16>
// expected-note @+1 {{requested to be inlined here}}
%addr = emitc.address_of %unnamed : !emitc.lvalue<i32>
emitc.call_opaque "use"(%addr) : (!emitc.ptr<i32>) -> ()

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
