// Constructs that cannot be printed leave a placeholder and a diagnostic,
// the rest of the file is written and the export fails.
// RUN: not korvo-translate --export-systemc --split-input-file %s 2>%t.err | FileCheck %s --strict-whitespace --match-full-lines
// RUN: FileCheck %s --check-prefix=ERR < %t.err
// Patterns follow the colon directly: full-line strict matching counts every
// space after it.

// C++ returns at most one value.
// CHECK-LABEL:bool pair(uint32_t x) {
// CHECK-EMPTY:
// CHECK-NEXT:  <<UNSUPPORTED OPERATION (systemc.cpp.return)>>
// CHECK-NEXT:}
// ERR: failures.mlir:1 offset :[[@LINE+3]]:3: error: no emission pattern found for 'systemc.cpp.return'
systemc.cpp.func @pair(%x: i32) -> (i1, i32) {
  %c = hw.constant true
  systemc.cpp.return %c, %x : i1, i32
}

// -----

// A carried type without a pattern stands between the brackets.
// CHECK-LABEL:SC_MODULE(Float) {
// CHECK-NEXT:  sc_in<<<UNSUPPORTED TYPE (f32)>>> x;
// CHECK-NEXT:};
// ERR: error: no emission pattern found for type 'f32'
systemc.module @Float(%x: !systemc.in<f32>) {
}
