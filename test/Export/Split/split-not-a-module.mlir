// Only a builtin.module can be split; nothing is written for anything else.
// RUN: rm -rf %t && mkdir -p %t
// RUN: cd %t && not korvo-translate --export-split-systemc --no-implicit-module %s 2>&1 | FileCheck %s
// RUN: not cat %t/Top.h

// CHECK: split-not-a-module.mlir:[[@LINE+1]]:1: error: expected a 'builtin.module' op, got 'systemc.module'
"systemc.module"() <{portNames = [], sym_name = "Top"}> ({
^bb0:
}) : () -> ()
