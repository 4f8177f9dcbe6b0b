// A negative width is a parse error pointing at the width itself, and nothing
// is exported.
// RUN: not korvo-translate --export-systemc %s 2>&1 | FileCheck %s --strict-whitespace --match-full-lines

// CHECK:{{.*}}width-caret.mlir:[[@LINE+3]]:49: error: width must not be negative
// CHECK-NEXT:systemc.module @M(%p: !systemc.in<!systemc.uint<-2>>) {
// CHECK-NEXT:                                                ^
systemc.module @M(%p: !systemc.in<!systemc.uint<-2>>) {
}
