// Every comb operation reads back as written, and its generic form parses.
// RUN: korvo-opt %s | korvo-opt | FileCheck %s
// RUN: korvo-opt --mlir-print-op-generic %s | korvo-opt | FileCheck %s

// CHECK-LABEL: systemc.cpp.func @ops
systemc.cpp.func @ops(%a: i12, %b: i12, %c: i1, %w: i4096) attributes {argNames = ["a", "b", "c", "w"]} {
  // CHECK: comb.add %{{.*}}, %{{.*}} : i12
  %0 = comb.add %a, %b : i12
  // CHECK: comb.sub
  %1 = comb.sub %a, %b : i12
  // CHECK: comb.mul
  %2 = comb.mul %a, %b : i12
  // CHECK: comb.divu
  %3 = comb.divu %a, %b : i12
  // CHECK: comb.divs
  %4 = comb.divs %a, %b : i12
  // CHECK: comb.modu
  %5 = comb.modu %a, %b : i12
  // CHECK: comb.mods
  %6 = comb.mods %a, %b : i12
  // CHECK: comb.and
  %7 = comb.and %a, %b : i12
  // CHECK: comb.or
  %8 = comb.or %a, %b : i12
  // CHECK: comb.xor
  %9 = comb.xor %a, %b : i12
  // CHECK: comb.shl
  %10 = comb.shl %a, %b : i12
  // CHECK: comb.shru
  %11 = comb.shru %a, %b : i12
  // CHECK: comb.shrs
  %12 = comb.shrs %a, %b : i12
  // CHECK: comb.icmp sge %{{.*}}, %{{.*}} : i12
  %13 = comb.icmp sge %a, %b : i12
  // CHECK: comb.mux %{{.*}}, %{{.*}}, %{{.*}} : i12
  %14 = comb.mux %c, %a, %b : i12
  // CHECK: comb.concat %{{.*}}, %{{.*}} : i1, i12
  %15 = comb.concat %c, %a : i1, i12
  // CHECK: comb.extract %{{.*}} from 4095 : (i4096) -> i1
  %16 = comb.extract %w from 4095 : (i4096) -> i1
  // CHECK: comb.replicate %{{.*}} : (i12) -> i4092
  %17 = comb.replicate %a : (i12) -> i4092
  // CHECK: comb.parity %{{.*}} : i4096
  %18 = comb.parity %w : i4096
  // CHECK: comb.to_systemc %{{.*}} : i12 -> !systemc.lv<12>
  %19 = comb.to_systemc %a : i12 -> !systemc.lv<12>
  // CHECK: comb.from_systemc %{{.*}} : !systemc.bigint<4096> -> i4096
  %20 = comb.to_systemc %w : i4096 -> !systemc.bigint<4096>
  %21 = comb.from_systemc %20 : !systemc.bigint<4096> -> i4096
  // CHECK: comb.from_systemc %{{.*}} : !systemc.logic -> i1
  %l = comb.to_systemc %c : i1 -> !systemc.logic
  %22 = comb.from_systemc %l : !systemc.logic -> i1
}
