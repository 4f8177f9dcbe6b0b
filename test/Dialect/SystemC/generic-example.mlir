// The generic form that every input may be written in.
// RUN: korvo-opt %s --verify-roundtrip | FileCheck %s
// RUN: korvo-opt %s --mlir-print-op-generic | korvo-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: systemc.module @Top(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
// CHECK-NEXT:    %sig = systemc.signal "sig" named : !systemc.signal<i32>
// CHECK-NEXT:    systemc.ctor {
// CHECK-NEXT:      systemc.method %compute
// CHECK-NEXT:      systemc.sensitive %clk : !systemc.in<i1>
// CHECK-NEXT:    }
// CHECK-NEXT:    %compute = systemc.func "compute" {
// CHECK-NEXT:      %[[V:.+]] = systemc.signal.read %sig : !systemc.signal<i32>
// CHECK-NEXT:      systemc.signal.write %out, %[[V]] : !systemc.out<i32>
// CHECK-NEXT:    }
// CHECK-NEXT:  }

// GENERIC: "systemc.module"() <{portNames = ["clk", "out"], sym_name = "Top"}> ({
// GENERIC: "systemc.signal"() <{name = "sig", named}> : () -> !systemc.signal<i32>
// GENERIC: "systemc.func"() <{name = "compute"}> ({
// GENERIC: }) : () -> (() -> ())

"systemc.module"() <{portNames = ["clk", "out"], sym_name = "Top"}> ({
^bb0(%clk: !systemc.in<i1>, %out: !systemc.out<i32>):
  %sig = "systemc.signal"() <{name = "sig", named}> : () -> !systemc.signal<i32>
  "systemc.ctor"() ({
    "systemc.method"(%compute) : (() -> ()) -> ()
    "systemc.sensitive"(%clk) : (!systemc.in<i1>) -> ()
  }) : () -> ()
  %compute = "systemc.func"() <{name = "compute"}> ({
    %v = "systemc.signal.read"(%sig) : (!systemc.signal<i32>) -> i32
    "systemc.signal.write"(%out, %v) : (!systemc.out<i32>, i32) -> ()
  }) : () -> (() -> ())
}) : () -> ()
