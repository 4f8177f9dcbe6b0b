// RUN: korvo-opt %s --split-input-file --verify-diagnostics

// A return ends its block, so that inlining can hand its values on.
systemc.cpp.func @f(%a: i32) -> i32 {
  // expected-error @below {{'systemc.cpp.return' op must be the last operation in the parent block}}
  systemc.cpp.return %a : i32
  %x = systemc.cpp.variable "x" : i32
}

// -----

// A free function sees its arguments only.
%c = hw.constant 1 : i32
// expected-note @below {{required by region isolation constraints}}
systemc.cpp.func @g() {
  // expected-error @below {{'systemc.cpp.variable' op using value defined outside the region}}
  %x = systemc.cpp.variable "x" = %c : i32
}

// -----

// expected-error @below {{'systemc.cpp.func' op visibility expected to be one of ["public", "private", "nested"], but got "weird"}}
"systemc.cpp.func"() <{argNames = [], function_type = () -> (), sym_name = "h", sym_visibility = "weird"}> ({
}) : () -> ()
