// An extern "C" function with a variable, an assignment and a return.
// RUN: korvo-translate --export-systemc %s | diff -u %S/Inputs/function-example.h -

systemc.cpp.func externC @scale(%a: i32, %b: i32) -> i32 {
  %tmp = systemc.cpp.variable "tmp" = %a : i32
  systemc.cpp.assign %tmp = %b : i32
  systemc.cpp.return %tmp : i32
}
