// RUN: korvo-opt %s --verify-roundtrip | korvo-opt | FileCheck %s
// RUN: korvo-opt %s --mlir-print-op-generic | korvo-opt | FileCheck %s

// CHECK-LABEL: @channels
// CHECK-SAME: (!systemc.in<i1>, !systemc.inout<!systemc.uint<4>>, !systemc.out<i32>, !systemc.signal<!systemc.lv<8>>)
systemc.cpp.func @channels(!systemc.in<i1>, !systemc.inout<!systemc.uint<4>>,
                           !systemc.out<i32>, !systemc.signal<!systemc.lv<8>>)

// CHECK-LABEL: @fixedWidth
// CHECK-SAME: (!systemc.int<1>, !systemc.uint<64>, !systemc.bigint<128>, !systemc.biguint<4294967295>, !systemc.bv<3>, !systemc.lv<0>)
systemc.cpp.func @fixedWidth(!systemc.int<1>, !systemc.uint<64>,
                             !systemc.bigint<128>, !systemc.biguint<4294967295>,
                             !systemc.bv<3>, !systemc.lv<0>)

// CHECK-LABEL: @baseClasses
// CHECK-SAME: (!systemc.int_base, !systemc.uint_base, !systemc.signed, !systemc.unsigned, !systemc.bv_base, !systemc.lv_base, !systemc.logic)
systemc.cpp.func @baseClasses(!systemc.int_base, !systemc.uint_base,
                              !systemc.signed, !systemc.unsigned,
                              !systemc.bv_base, !systemc.lv_base,
                              !systemc.logic)

// CHECK-LABEL: @modules
// CHECK-SAME: (!systemc.module<"Sub">, !systemc.module<"with space">) -> !systemc.signal<!systemc.module<"Sub">>
systemc.cpp.func @modules(!systemc.module<"Sub">, !systemc.module<"with space">)
    -> !systemc.signal<!systemc.module<"Sub">>
