// Calls whose results are used twice or not at all. The default text prints
// a result wherever it is used, so next_token() runs twice and
// log_and_count() not at all; with --export-evaluate-once (part of
// --export-compilable) each runs exactly once, where it stands.
emitc.include <"systemc.h">

systemc.cpp.func @next_token() -> i32
systemc.cpp.func @log_and_count() -> i32
systemc.cpp.func @use(%a: i32, %b: i32)

systemc.cpp.func @step() {
  %token = systemc.cpp.call @next_token() : () -> i32
  %count = systemc.cpp.call @log_and_count() : () -> i32
  systemc.cpp.call @use(%token, %token) : (i32, i32) -> ()
  systemc.cpp.return
}
