// RUN: korvo-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{unknown systemc type 'int8'}}
systemc.cpp.func @f(!systemc.int8)

// -----

// expected-error @below {{integer value too large}}
systemc.cpp.func @f(!systemc.bv<4294967296>)

// -----

// expected-error @below {{expected '<'}}
systemc.cpp.func @f(!systemc.uint)

// -----

// A negative width is refused, never wrapped into a large one.
// expected-error @below {{width must not be negative}}
systemc.cpp.func @f(!systemc.uint<-2>)

// -----

// expected-error @below {{width must not be negative}}
systemc.cpp.func @f(!systemc.biguint<-4294967295>)

// -----

// expected-error @below {{integer value too large}}
systemc.cpp.func @f(!systemc.lv<18446744073709551616>)

// -----

// expected-error @below {{width must not be negative}}
"systemc.cpp.func"() <{argNames = ["a"], function_type = (!systemc.int<-1>) -> (), sym_name = "f"}> ({
}) : () -> ()
