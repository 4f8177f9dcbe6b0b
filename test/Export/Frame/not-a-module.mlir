// RUN: not korvo-translate --export-systemc --allow-unregistered-dialect --no-implicit-module %s 2>&1 | FileCheck %s

// CHECK: error: expected a 'builtin.module' op, got 'test.top'
"test.top"() : () -> ()
