// A symbol that fails to emit leaves no file and ends the export: the file of
// the symbol before it stays, the symbol after it is not written.
// RUN: rm -rf %t && mkdir -p %t
// RUN: cd %t && not korvo-translate --export-split-systemc --export-dir=fail %s 2>&1 | FileCheck %s --check-prefix=ERR
// RUN: FileCheck %s --input-file=%t/fail/First.h --strict-whitespace --match-full-lines
// RUN: not cat %t/fail/Bad.h
// RUN: not cat %t/fail/Later.h

// CHECK:// fail/First.h
// CHECK-NEXT:#ifndef FAIL_FIRST_H
// CHECK-NEXT:#define FAIL_FIRST_H
// CHECK-EMPTY:
// CHECK-NEXT:#include "shared.h"
// CHECK-NEXT:first();
// CHECK-EMPTY:
// CHECK-NEXT:#endif // FAIL_FIRST_H
// CHECK-EMPTY:
// CHECK-NOT:{{.}}

emitc.include "shared.h"
module @First {
  emitc.call_opaque "first"() : () -> ()
}
// ERR:split-failure.mlir:[[@LINE+2]]:1: error: no emission pattern found for type 'f32'
// ERR:split-failure.mlir:[[@LINE+1]]:1: error: failed to emit to file "fail/Bad.h"
emitc.func @Bad(%x: f32) {
  emitc.return
}
// ERR-NOT:error
module @Later {
  emitc.call_opaque "later"() : () -> ()
}
