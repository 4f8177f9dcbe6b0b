// Standalone headers cannot include each other in a cycle: the export names
// it and writes nothing. Without the switch the same design splits as before.
// RUN: rm -rf %t && mkdir -p %t
// RUN: not korvo-translate --export-split-systemc --export-standalone-headers --export-dir=%t/s %s 2>&1 | FileCheck %s
// RUN: not ls %t/s
// RUN: korvo-translate --export-split-systemc --export-dir=%t/d %s
// RUN: ls %t/d/ping.h %t/d/pong.h

// CHECK: reference-cycle.mlir:[[@LINE+1]]:1: error: split headers cannot include each other in a cycle: 'ping' -> 'pong' -> 'ping'
systemc.cpp.func @ping(%n: i32) {
  systemc.cpp.call @pong(%n) : (i32) -> ()
  systemc.cpp.return
}
systemc.cpp.func @pong(%n: i32) {
  systemc.cpp.call @ping(%n) : (i32) -> ()
  systemc.cpp.return
}
