// RUN: korvo-opt %s --verify-roundtrip | korvo-opt | FileCheck %s
// RUN: korvo-opt %s --mlir-print-op-generic | korvo-opt | FileCheck %s

// CHECK-LABEL: systemc.module @Sub(%in: !systemc.in<i32>, %io: !systemc.inout<i8>) {
// CHECK-NEXT:  }
systemc.module @Sub(%in: !systemc.in<i32>, %io: !systemc.inout<i8>) {}

// Port names are the argument names; the body is a graph region, so the
// constructor registers functions that are defined after it.
// CHECK-LABEL: systemc.module @Top(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
// CHECK-NEXT:    %sig = systemc.signal "sig" named : !systemc.signal<i32>
// CHECK-NEXT:    %anon = systemc.signal "anon" : !systemc.signal<i8>
// CHECK-NEXT:    %sub = systemc.instance.decl "sub" : !systemc.module<"Sub">
// CHECK-NEXT:    systemc.ctor {
// CHECK-NEXT:      systemc.method %compute
// CHECK-NEXT:      systemc.sensitive %clk, %sig : !systemc.in<i1>, !systemc.signal<i32>
// CHECK-NEXT:      systemc.thread %run
// CHECK-NEXT:      systemc.sensitive
// CHECK-NEXT:      systemc.instance.bind_port %sub["in"] to %sig : !systemc.module<"Sub">, !systemc.signal<i32>
// CHECK-NEXT:    }
// CHECK-NEXT:    %compute = systemc.func "compute" {
// CHECK-NEXT:      %[[V:.+]] = systemc.signal.read %sig : !systemc.signal<i32>
// CHECK-NEXT:      systemc.signal.write %out, %[[V]] : !systemc.out<i32>
// CHECK-NEXT:      %[[C:.+]] = systemc.signal.read %clk : !systemc.in<i1>
// CHECK-NEXT:    }
// CHECK-NEXT:    %run = systemc.func "run" {
// CHECK-NEXT:    }
// CHECK-NEXT:    systemc.cpp.destructor {
// CHECK-NEXT:    }
// CHECK-NEXT:  }
systemc.module @Top(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
  %sig = systemc.signal "sig" named : !systemc.signal<i32>
  %anon = systemc.signal "anon" : !systemc.signal<i8>
  %sub = systemc.instance.decl "sub" : !systemc.module<"Sub">
  systemc.ctor {
    systemc.method %compute
    systemc.sensitive %clk, %sig : !systemc.in<i1>, !systemc.signal<i32>
    systemc.thread %run
    systemc.sensitive
    systemc.instance.bind_port %sub["in"] to %sig
        : !systemc.module<"Sub">, !systemc.signal<i32>
  }
  %compute = systemc.func "compute" {
    %v = systemc.signal.read %sig : !systemc.signal<i32>
    systemc.signal.write %out, %v : !systemc.out<i32>
    %c = systemc.signal.read %clk : !systemc.in<i1>
  }
  %run = systemc.func "run" {}
  systemc.cpp.destructor {}
}

// A signal or inout port is both read and written.
// CHECK-LABEL: systemc.module @Channels(%io: !systemc.inout<i4>)
// CHECK:         systemc.signal.write %io, %[[R:.+]] : !systemc.inout<i4>
// CHECK:         systemc.signal.write %s, %[[T:.+]] : !systemc.signal<i4>
systemc.module @Channels(%io: !systemc.inout<i4>) {
  %s = systemc.signal "s" : !systemc.signal<i4>
  %f = systemc.func "f" {
    %r = systemc.signal.read %io : !systemc.inout<i4>
    systemc.signal.write %io, %r : !systemc.inout<i4>
    %t = systemc.signal.read %s : !systemc.signal<i4>
    systemc.signal.write %s, %t : !systemc.signal<i4>
  }
}

// Names that are no SSA name, or repeat, are kept as an attribute.
// CHECK-LABEL: systemc.module @OddNames
// CHECK-SAME:    attributes {portNames = ["a b", "x", "x", "9"]}
systemc.module @OddNames(%0: i1, %1: i1, %2: i1, %3: i1)
    attributes {portNames = ["a b", "x", "x", "9"]} {}

// CHECK-LABEL: systemc.module @Empty() {
systemc.module @Empty() {}

// Discardable attributes survive next to the derived port names.
// CHECK-LABEL: systemc.module @Tagged(%p: i1) attributes {tag = 1 : i32} {
systemc.module @Tagged(%p: i1) attributes {tag = 1 : i32} {}
