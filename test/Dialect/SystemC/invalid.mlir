// RUN: korvo-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{'systemc.module' op has 1 port names but its body has 2 arguments}}
"systemc.module"() <{portNames = ["a"], sym_name = "M"}> ({
^bb0(%a: i1, %b: i1):
}) : () -> ()

// -----

// expected-error @below {{'systemc.module' op attribute 'portNames' failed to satisfy constraint: string array attribute}}
"systemc.module"() <{portNames = [1], sym_name = "M"}> ({
^bb0(%a: i1):
}) : () -> ()

// -----

// expected-error @below {{'systemc.ctor' op expects to be nested in a 'systemc.module'}}
systemc.ctor {}

// -----

// expected-error @below {{'systemc.cpp.destructor' op expects to be nested in a 'systemc.module'}}
systemc.cpp.destructor {}

// -----

systemc.cpp.func @f() {
  // expected-error @below {{'systemc.func' op expects to be nested in a 'systemc.module'}}
  %f = systemc.func "f" {}
}

// -----

systemc.module @M() {
  // expected-error @below {{'systemc.ctor' op body must have no arguments, but has 1}}
  "systemc.ctor"() ({
  ^bb0(%x: i1):
  }) : () -> ()
}

// -----

systemc.module @M() {
  // expected-error @below {{'systemc.func' op body must have no arguments, but has 2}}
  %f = "systemc.func"() <{name = "f"}> ({
  ^bb0(%x: i1, %y: i1):
  }) : () -> (() -> ())
}

// -----

systemc.module @M() {
  // expected-error @below {{'systemc.cpp.destructor' op body must have no arguments, but has 1}}
  "systemc.cpp.destructor"() ({
  ^bb0(%x: i1):
  }) : () -> ()
}

// -----

systemc.module @M(%out: !systemc.out<i32>, %v: i8) {
  // expected-error @below {{'systemc.signal.write' op failed to verify that value type is the base type of dest}}
  "systemc.signal.write"(%out, %v) : (!systemc.out<i32>, i8) -> ()
}

// -----

systemc.module @M(%in: !systemc.in<i32>) {
  // expected-error @below {{'systemc.signal.read' op failed to verify that value type is the base type of input}}
  %v = "systemc.signal.read"(%in) : (!systemc.in<i32>) -> i8
}

// -----

systemc.module @M(%in: !systemc.in<i32>, %v: i32) {
  // expected-error @below {{'systemc.signal.write' op operand #0 must be out, inout or signal type, but got '!systemc.in<i32>'}}
  "systemc.signal.write"(%in, %v) : (!systemc.in<i32>, i32) -> ()
}

// -----

systemc.module @M(%out: !systemc.out<i32>) {
  // expected-error @below {{'systemc.signal.read' op operand #0 must be in, inout or signal type, but got '!systemc.out<i32>'}}
  %v = "systemc.signal.read"(%out) : (!systemc.out<i32>) -> i32
}

// -----

systemc.module @M() {
  // expected-error @below {{'systemc.signal' op result #0 must be an sc_signal, but got '!systemc.in<i32>'}}
  %s = "systemc.signal"() <{name = "s"}> : () -> !systemc.in<i32>
}

// -----

systemc.module @M() {
  // expected-error @below {{'systemc.instance.decl' op result #0 must be an instance of the named module, but got 'i32'}}
  %i = "systemc.instance.decl"() <{name = "i"}> : () -> i32
}

// -----

systemc.module @M(%s: !systemc.signal<i1>, %x: i32) {
  // expected-error @below {{'systemc.instance.bind_port' op operand #0 must be an instance of the named module, but got 'i32'}}
  "systemc.instance.bind_port"(%x, %s) <{portName = "p"}> : (i32, !systemc.signal<i1>) -> ()
}

// -----

systemc.module @M() {
  %f = "systemc.cpp.variable"() <{name = "f"}> : () -> ((i32) -> ())
  systemc.ctor {
    // expected-error @below {{'systemc.method' op operand #0 must be function handle '() -> ()', but got '(i32) -> ()'}}
    "systemc.method"(%f) : ((i32) -> ()) -> ()
  }
}

// -----

systemc.module @M() {
  %f = "systemc.cpp.variable"() <{name = "f"}> : () -> (() -> i1)
  systemc.ctor {
    // expected-error @below {{'systemc.thread' op operand #0 must be function handle '() -> ()', but got '() -> i1'}}
    "systemc.thread"(%f) : (() -> i1) -> ()
  }
}

// -----

// expected-error @below {{'systemc.cpp.func' op entry block arguments (i32) do not match the inputs (i32, i32)}}
"systemc.cpp.func"() <{argNames = ["a", "b"], function_type = (i32, i32) -> (), sym_name = "f"}> ({
^bb0(%a: i32):
}) : () -> ()

// -----

// expected-error @below {{'systemc.cpp.func' op entry block arguments (i8) do not match the inputs (i32)}}
"systemc.cpp.func"() <{argNames = ["a"], function_type = (i32) -> (), sym_name = "f"}> ({
^bb0(%a: i8):
}) : () -> ()

// -----

// expected-error @below {{'systemc.cpp.func' op has 1 argument names but 2 inputs; a definition names every input}}
systemc.cpp.func @f(%a: i32, %b: i32) attributes {argNames = ["a"]} {}

// -----

// expected-error @below {{'systemc.cpp.func' op has 1 argument names but 2 inputs; a declaration names every input or none}}
systemc.cpp.func @f(i32, i32) attributes {argNames = ["a"]}

// -----

// expected-error @below {{expected every argument named or none}}
systemc.cpp.func @f(%a: i32, i32)

// -----

// expected-error @below {{a function body needs named arguments}}
systemc.cpp.func @f(i32) {}

// -----

systemc.cpp.func @f(%a: i8) -> i32 {
  // expected-error @below {{'systemc.cpp.return' op returns (i8) but @f returns (i32)}}
  systemc.cpp.return %a : i8
}

// -----

systemc.cpp.func @f() -> i32 {
  // expected-error @below {{'systemc.cpp.return' op returns () but @f returns (i32)}}
  systemc.cpp.return
}

// -----

systemc.module @M() {
  %f = systemc.func "f" {
    // expected-error @below {{'systemc.cpp.return' op expects to be nested in a 'systemc.cpp.func'}}
    systemc.cpp.return
  }
}

// -----

systemc.cpp.func @f(%o: i32) {
  // expected-error @below {{'systemc.cpp.member_access' op access kind 2 is neither 0 (dot) nor 1 (arrow)}}
  %m = "systemc.cpp.member_access"(%o) <{accessKind = 2 : i32, memberName = "m"}> : (i32) -> i32
}

// -----

systemc.cpp.func @f(%o: i32) {
  // expected-error @below {{'systemc.cpp.member_access' op attribute 'accessKind' failed to satisfy constraint: member access kind}}
  %m = "systemc.cpp.member_access"(%o) <{accessKind = 0 : i8, memberName = "m"}> : (i32) -> i32
}

// -----

systemc.cpp.func @f(%o: i32) {
  // expected-error @below {{expected 'dot' or 'arrow'}}
  %m = systemc.cpp.member_access %o star "m" : (i32) -> i32
}

// -----

systemc.cpp.func @f() {
  // expected-error @below {{'systemc.cpp.new' op result #0 must be emitc pointer type, but got 'i32'}}
  %p = systemc.cpp.new() : () -> i32
}

// -----

systemc.cpp.func @f() {
  // expected-error @below {{'systemc.cpp.call' op callee @g does not name a 'systemc.cpp.func'}}
  systemc.cpp.call @g() : () -> ()
}

// -----

systemc.module @g() {}
systemc.cpp.func @f() {
  // expected-error @below {{'systemc.cpp.call' op callee @g does not name a 'systemc.cpp.func'}}
  systemc.cpp.call @g() : () -> ()
}

// -----

systemc.cpp.func @g(i32) -> i1
systemc.cpp.func @f(%x: i8) {
  // expected-error @below {{'systemc.cpp.call' op operand types (i8) do not match the inputs (i32) of @g}}
  %r = systemc.cpp.call @g(%x) : (i8) -> i1
}

// -----

systemc.cpp.func @g(i32) -> i1
systemc.cpp.func @f(%x: i32) {
  // expected-error @below {{'systemc.cpp.call' op result types (i32) do not match the results (i1) of @g}}
  %r = systemc.cpp.call @g(%x) : (i32) -> i32
}

// -----

systemc.cpp.func @f(%fn: i32) {
  // expected-error @below {{'systemc.cpp.call_indirect' op operand #0 must be function type, but got 'i32'}}
  "systemc.cpp.call_indirect"(%fn) : (i32) -> ()
}

// -----

systemc.cpp.func @f(%fn: (i32) -> (), %x: i8) {
  // expected-error @below {{'systemc.cpp.call_indirect' op failed to verify that callee inputs are the operand types}}
  "systemc.cpp.call_indirect"(%fn, %x) : ((i32) -> (), i8) -> ()
}

// -----

systemc.cpp.func @f(%fn: (i32) -> (), %x: i32) {
  // expected-error @below {{'systemc.cpp.call_indirect' op failed to verify that callee results are the result types}}
  %r = "systemc.cpp.call_indirect"(%fn, %x) : ((i32) -> (), i32) -> i1
}

// -----

systemc.cpp.func @f(%a: i32, %b: i8) {
  // expected-error @below {{'systemc.cpp.assign' op failed to verify that all of {dest, source} have same type}}
  "systemc.cpp.assign"(%a, %b) : (i32, i8) -> ()
}

// -----

systemc.cpp.func @f(%a: i8) {
  // expected-error @below {{'systemc.cpp.variable' op initial value type 'i8' differs from the variable type 'i32'}}
  %v = "systemc.cpp.variable"(%a) <{name = "v"}> : (i8) -> i32
}

// -----

systemc.module @M(%in: !systemc.in<i32>, %v: i32) {
  // expected-error @below {{'dest' must be out, inout or signal type, but got '!systemc.in<i32>'}}
  systemc.signal.write %in, %v : !systemc.in<i32>
}
