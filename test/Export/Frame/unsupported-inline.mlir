// Types and attributes without a pattern leave their placeholder inline, the
// line goes on, and the export fails.
// RUN: not korvo-translate --export-systemc %s 2>%t.err | FileCheck %s --strict-whitespace --match-full-lines
// RUN: FileCheck %s --check-prefix=ERR < %t.err

// CHECK-LABEL:void f() {
// CHECK-NEXT:  <<UNSUPPORTED TYPE (i7)>> narrow;
// CHECK-NEXT:  <<UNSUPPORTED TYPE (i128)>> wide = 340282366920938463463374607431768211455;
// CHECK-NEXT:  <<UNSUPPORTED TYPE (f32)>> x = <<UNSUPPORTED ATTRIBUTE (1.000000e+00 : f32)>>;
// CHECK-NEXT:}
// CHECK:#endif // STDOUT_H

// ERR: error: no emission pattern found for type 'i7'
// ERR: error: no emission pattern found for type 'i128'
// ERR: error: no emission pattern found for type 'f32'
// ERR: error: no emission pattern found for attribute 1.000000e+00 : f32
"systemc.cpp.func"() <{argNames = [], function_type = () -> (), sym_name = "f"}> ({
  %n = "systemc.cpp.variable"() <{name = "narrow"}> : () -> i7
  %c = "hw.constant"() <{value = -1 : i128}> : () -> i128
  %w = "systemc.cpp.variable"(%c) <{name = "wide"}> : (i128) -> i128
  %f = "emitc.constant"() <{value = 1.0 : f32}> : () -> f32
  %x = "systemc.cpp.variable"(%f) <{name = "x"}> : (f32) -> f32
}) : () -> ()
