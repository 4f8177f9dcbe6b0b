// RUN: korvo-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{unknown systemc type 'int8'}}
systemc.cpp.func @f(!systemc.int8)

// -----

// expected-error @below {{integer value too large}}
systemc.cpp.func @f(!systemc.bv<4294967296>)

// -----

// expected-error @below {{expected '<'}}
systemc.cpp.func @f(!systemc.uint)
