// RUN: korvo-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{'hw.constant' op result type 'i8' differs from the value's type 'i32'}}
%c = "hw.constant"() <{value = 1 : i32}> : () -> i8

// -----

// expected-error @below {{'hw.constant' op result #0 must be integer, but got 'index'}}
%c = hw.constant 1 : index

// -----

// expected-error @below {{invalid kind of attribute specified}}
%c = hw.constant "one"
