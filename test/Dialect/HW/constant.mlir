// RUN: korvo-opt %s --verify-roundtrip | korvo-opt | FileCheck %s
// RUN: korvo-opt %s --mlir-print-op-generic | korvo-opt | FileCheck %s
// RUN: korvo-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The result type is the value's type, written once.
// CHECK-LABEL: systemc.cpp.func @constants()
// CHECK-NEXT:    %{{.+}} = hw.constant 42 : i32
// CHECK-NEXT:    %{{.+}} = hw.constant -1 : i8
// CHECK-NEXT:    %{{.+}} = hw.constant true
// CHECK-NEXT:    %{{.+}} = hw.constant -18446744073709551616 : i65
// CHECK-NEXT:    %{{.+}} = hw.constant 7 : ui4
// CHECK-NEXT:    %{{.+}} = hw.constant 0 : i16 {tag}
// GENERIC: "hw.constant"() <{value = 42 : i32}> : () -> i32
systemc.cpp.func @constants() {
  %a = hw.constant 42 : i32
  %b = hw.constant 255 : i8
  %c = hw.constant true
  %d = hw.constant 18446744073709551616 : i65
  %e = hw.constant 7 : ui4
  %f = hw.constant 0 : i16 {tag}
}
