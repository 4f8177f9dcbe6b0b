// An operation without a pattern at the top level and in an indented body:
// the placeholder and its diagnostic, the rest of the file, and failure.
// RUN: not korvo-translate --export-systemc --allow-unregistered-dialect %s 2>%t.err | FileCheck %s --strict-whitespace --match-full-lines
// RUN: FileCheck %s --check-prefix=ERR < %t.err

// CHECK:// stdout.h
// CHECK-NEXT:#ifndef STDOUT_H
// CHECK-NEXT:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:<<UNSUPPORTED OPERATION (test.top)>>
// CHECK-EMPTY:
// CHECK-NEXT:SC_MODULE(Empty) {
// CHECK-EMPTY:
// CHECK-NEXT:  <<UNSUPPORTED OPERATION (test.nested)>>
// CHECK-NEXT:};
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
// CHECK-EMPTY:
// CHECK-NOT: {{.}}

// ERR: unsupported.mlir:[[@LINE+1]]:1: error: no emission pattern found for 'test.top'
"test.top"() : () -> ()
"systemc.module"() <{portNames = [], sym_name = "Empty"}> ({
// ERR: unsupported.mlir:[[@LINE+1]]:3: error: no emission pattern found for 'test.nested'
  "test.nested"() : () -> ()
}) : () -> ()
