// Inline functions: definitions at namespace scope are inline, after any
// extern "C"; declarations stay as they are.
// RUN: korvo-translate --export-systemc --export-inline-functions %s | FileCheck %s --strict-whitespace --match-full-lines

// CHECK:inline uint32_t twice(uint32_t x) {
// CHECK-NEXT:  return helper(x, x);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t helper(uint32_t, uint32_t);
// CHECK-EMPTY:
// CHECK-NEXT:extern "C" void log_value(uint32_t v);
// CHECK-EMPTY:
// CHECK-NEXT:extern "C" inline void note(uint32_t v) {
// CHECK-NEXT:  log_value(v);
// CHECK-NEXT:  return;
// CHECK-NEXT:}

systemc.cpp.func @twice(%x: i32) -> i32 {
  %r = systemc.cpp.call @helper(%x, %x) : (i32, i32) -> i32
  systemc.cpp.return %r : i32
}
systemc.cpp.func @helper(i32, i32) -> i32
systemc.cpp.func externC @log_value(%v: i32)
systemc.cpp.func externC @note(%v: i32) {
  systemc.cpp.call @log_value(%v) : (i32) -> ()
  systemc.cpp.return
}
