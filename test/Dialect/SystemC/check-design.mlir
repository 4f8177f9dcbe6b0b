// The design checks, as a pass and in the export: every name that is not a
// C++ identifier is an error at its op, and so is every binding that does not
// fit a sub-module of the same design. Nothing is renamed.
// RUN: korvo-opt --systemc-check-design --split-input-file --verify-diagnostics %s
// RUN: not korvo-translate --export-systemc --export-check-design --split-input-file %s 2>&1 | FileCheck %s --check-prefix=EXPORT
// RUN: not korvo-translate --export-split-systemc --export-compilable --export-dir=%t --split-input-file %s 2>&1 | FileCheck %s --check-prefix=EXPORT

// EXPORT: error: module name 'my-top' is not a C++ identifier

// expected-error @+1 {{module name 'my-top' is not a C++ identifier}}
systemc.module @"my-top"() {
}

// -----

// expected-error @+1 {{port name 'class' is a C++ keyword}}
systemc.module @Ports(%class: !systemc.in<i1>, %ok: !systemc.in<i1>) {
  // expected-error @+1 {{signal name '2x' is not a C++ identifier}}
  %s = systemc.signal "2x" : !systemc.signal<i1>
  // expected-error @+1 {{instance name 'a b' is not a C++ identifier}}
  %i = systemc.instance.decl "a b" : !systemc.module<"Elsewhere">
  // expected-error @+1 {{function name 'new' is a C++ keyword}}
  %f = systemc.func "new" {
    // expected-error @+1 {{variable name '' is not a C++ identifier}}
    %v = systemc.cpp.variable "" : i32
  }
}
// expected-error @+1 {{argument name 'int' is a C++ keyword}}
systemc.cpp.func @helper(%int: i32)
// expected-error @+1 {{function name 'or' is a C++ keyword}}
systemc.cpp.func @or()

// -----

systemc.module @Sub(%clk: !systemc.in<i1>, %d: !systemc.in<i32>, %q: !systemc.out<i32>) {
}
systemc.module @Top(%clk: !systemc.in<i1>) {
  %wide = systemc.signal "wide" : !systemc.signal<i64>
  %narrow = systemc.signal "narrow" : !systemc.signal<i32>
  // expected-error @+1 {{port 'q' of instance 'sub' of module 'Sub' (ports: clk, d, q) is not bound}}
  %sub = systemc.instance.decl "sub" : !systemc.module<"Sub">
  systemc.ctor {
    // expected-error @+1 {{module 'Sub' (ports: clk, d, q) has no port 'dd'}}
    systemc.instance.bind_port %sub["dd"] to %narrow : !systemc.module<"Sub">, !systemc.signal<i32>
    systemc.instance.bind_port %sub["clk"] to %clk : !systemc.module<"Sub">, !systemc.in<i1>
    // expected-error @+1 {{port 'clk' of instance 'sub' of module 'Sub' (ports: clk, d, q) is bound twice}}
    systemc.instance.bind_port %sub["clk"] to %clk : !systemc.module<"Sub">, !systemc.in<i1>
    // expected-error @+1 {{port 'd' of module 'Sub' (ports: clk, d, q) carries 'i32', but the channel bound to it is '!systemc.signal<i64>'}}
    systemc.instance.bind_port %sub["d"] to %wide : !systemc.module<"Sub">, !systemc.signal<i64>
  }
}

// -----

systemc.cpp.func @notAModule()
systemc.module @Top() {
  // expected-error @+1 {{instance 'x' is of 'notAModule', which is a 'systemc.cpp.func', not a 'systemc.module'}}
  %x = systemc.instance.decl "x" : !systemc.module<"notAModule">
}

// -----

// A module defined elsewhere, and a design whose bindings fit, pass.
systemc.module @Leaf(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
}
systemc.module @Top(%clk: !systemc.in<i1>) {
  %s = systemc.signal "s" : !systemc.signal<i32>
  %leaf = systemc.instance.decl "leaf" : !systemc.module<"Leaf">
  %ext = systemc.instance.decl "ext" : !systemc.module<"Elsewhere">
  systemc.ctor {
    systemc.instance.bind_port %leaf["clk"] to %clk : !systemc.module<"Leaf">, !systemc.in<i1>
    systemc.instance.bind_port %leaf["out"] to %s : !systemc.module<"Leaf">, !systemc.signal<i32>
    systemc.instance.bind_port %ext["anything"] to %s : !systemc.module<"Elsewhere">, !systemc.signal<i32>
  }
}
