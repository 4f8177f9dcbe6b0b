// What MLIR's lowerings into emitc make of loops with iter_args, ifs with
// results, index loops, nested loops, while loops and index switches, in a
// member function and in free functions: unnamed variables under locals'
// names, size_t for index, and the casts between index and size_t printed
// as the value itself. mlir-translate --mlir-to-cpp computes the same from
// the free functions lowered as func.func.
// RUN: korvo-opt --convert-arith-to-emitc --convert-scf-to-emitc %s \
// RUN:   | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --strict-whitespace --match-full-lines
// RUN: korvo-opt --convert-arith-to-emitc --convert-scf-to-emitc \
// RUN:   --reconcile-unrealized-casts %s | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --strict-whitespace --match-full-lines
// RUN: korvo-opt --convert-arith-to-emitc --convert-scf-to-emitc \
// RUN:   --form-expressions %s | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --check-prefix=EXPR --strict-whitespace --match-full-lines

emitc.include <"systemc.h">

systemc.module @Scan(%data: !systemc.in<i8>, %n: !systemc.in<i8>,
                     %ones: !systemc.out<i8>, %top: !systemc.out<i8>) {
  systemc.ctor {
    systemc.method %scan
    systemc.sensitive %data, %n : !systemc.in<i8>, !systemc.in<i8>
  }
  %scan = systemc.func "scan" {
    %d = systemc.signal.read %data : !systemc.in<i8>
    %c0 = arith.constant 0 : i8
    %c1 = arith.constant 1 : i8
    %c8 = arith.constant 8 : i8
    %count:2 = scf.for %i = %c0 to %c8 step %c1
        iter_args(%acc = %c0, %last = %c0) -> (i8, i8) : i8 {
      %shifted = arith.shrui %d, %i : i8
      %bit = arith.andi %shifted, %c1 : i8
      %set = arith.cmpi ne, %bit, %c0 : i8
      %next:2 = scf.if %set -> (i8, i8) {
        %more = arith.addi %acc, %c1 : i8
        scf.yield %more, %i : i8, i8
      } else {
        scf.yield %acc, %last : i8, i8
      }
      scf.yield %next#0, %next#1 : i8, i8
    }
    systemc.signal.write %ones, %count#0 : !systemc.out<i8>
    systemc.signal.write %top, %count#1 : !systemc.out<i8>
  }
}

systemc.cpp.func @triangle(%n: index) -> index {
  %c0 = arith.constant 0 : index
  %c1 = arith.constant 1 : index
  %sum = scf.for %i = %c0 to %n step %c1 iter_args(%acc = %c0) -> (index) {
    %inner = scf.for %j = %c0 to %i step %c1 iter_args(%a = %acc) -> (index) {
      %next = arith.addi %a, %c1 : index
      scf.yield %next : index
    }
    scf.yield %inner : index
  }
  systemc.cpp.return %sum : index
}

systemc.cpp.func @halvings(%x: i32) -> i32 {
  %one = arith.constant 1 : i32
  %r = scf.while (%v = %x) : (i32) -> i32 {
    %more = arith.cmpi ugt, %v, %one : i32
    scf.condition(%more) %v : i32
  } do {
  ^bb0(%w: i32):
    %half = arith.shrui %w, %one : i32
    scf.yield %half : i32
  }
  systemc.cpp.return %r : i32
}

systemc.cpp.func @pick(%k: index) -> i32 {
  %r = scf.index_switch %k -> i32
  case 1 {
    %a = arith.constant 10 : i32
    scf.yield %a : i32
  }
  default {
    %b = arith.constant 20 : i32
    scf.yield %b : i32
  }
  systemc.cpp.return %r : i32
}

// CHECK:SC_MODULE(Scan) {
// CHECK-NEXT:  sc_in<uint8_t> data;
// CHECK-NEXT:  sc_in<uint8_t> n;
// CHECK-NEXT:  sc_out<uint8_t> ones;
// CHECK-NEXT:  sc_out<uint8_t> top;
// CHECK-EMPTY:
// CHECK-NEXT:  SC_CTOR(Scan) {
// CHECK-NEXT:    SC_METHOD(scan);
// CHECK-NEXT:    sensitive << data << n;
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void scan() {
// CHECK-NEXT:    uint8_t v1;
// CHECK-NEXT:    uint8_t v2;
// CHECK-NEXT:    v1 = 0;
// CHECK-NEXT:    v2 = 0;
// CHECK-NEXT:    for (uint8_t v3 = 0; v3 < 8; v3 += 1) {
// CHECK-NEXT:      uint8_t v4 = v1;
// CHECK-NEXT:      uint8_t v5 = v2;
// CHECK-NEXT:      uint8_t v6;
// CHECK-NEXT:      uint8_t v7;
// CHECK-NEXT:      if ((uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) (((uint8_t) v3 < 8) ? ((uint8_t) data.read()) >> ((uint8_t) v3) : 0)) & (uint8_t) 1)) != 0) {
// CHECK-NEXT:        v6 = (uint8_t) ((uint8_t) ((uint8_t) v4 + (uint8_t) 1));
// CHECK-NEXT:        v7 = v3;
// CHECK-NEXT:      } else {
// CHECK-NEXT:        v6 = v4;
// CHECK-NEXT:        v7 = v5;
// CHECK-NEXT:      }
// CHECK-NEXT:      v1 = v6;
// CHECK-NEXT:      v2 = v7;
// CHECK-NEXT:    }
// CHECK-NEXT:    uint8_t v8 = v2;
// CHECK-NEXT:    ones.write(v1);
// CHECK-NEXT:    top.write(v8);
// CHECK-NEXT:  }
// CHECK-NEXT:};
// CHECK-EMPTY:
// CHECK-NEXT:size_t triangle(size_t n) {
// CHECK-NEXT:  size_t v9;
// CHECK-NEXT:  v9 = 0;
// CHECK-NEXT:  for (size_t v10 = 0; v10 < n; v10 += 1) {
// CHECK-NEXT:    size_t v11;
// CHECK-NEXT:    v11 = v9;
// CHECK-NEXT:    for (size_t v12 = 0; v12 < v10; v12 += 1) {
// CHECK-NEXT:      v11 = v11 + 1;
// CHECK-NEXT:    }
// CHECK-NEXT:    v9 = v11;
// CHECK-NEXT:  }
// CHECK-NEXT:  return v9;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t halvings(uint32_t x) {
// CHECK-NEXT:  uint32_t v13;
// CHECK-NEXT:  uint32_t v14;
// CHECK-NEXT:  v14 = x;
// CHECK-NEXT:  bool v15;
// CHECK-NEXT:  do {
// CHECK-NEXT:    uint32_t v16 = v14;
// CHECK-NEXT:    v13 = v16;
// CHECK-NEXT:    v15 = (uint32_t) v16 > (uint32_t) 1;
// CHECK-NEXT:    if ((uint32_t) v16 > (uint32_t) 1) {
// CHECK-NEXT:      v14 = (uint32_t) (((uint32_t) 1 < 32) ? ((uint32_t) v16) >> ((uint32_t) 1) : 0u);
// CHECK-NEXT:    }
// CHECK-NEXT:  } while (v15);
// CHECK-NEXT:  return v13;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t pick(size_t k) {
// CHECK-NEXT:  uint32_t v17;
// CHECK-NEXT:  switch (k) {
// CHECK-NEXT:  case 1: {
// CHECK-NEXT:    v17 = 10;
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  default: {
// CHECK-NEXT:    v17 = 20;
// CHECK-NEXT:    break;
// CHECK-NEXT:  }
// CHECK-NEXT:  }
// CHECK-NEXT:  return v17;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

// form-expressions groups the chains into expressions, printed as written.
// EXPR:      if ((uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) v3 < 8 ? (uint8_t) data.read() >> (uint8_t) v3 : 0)) & (uint8_t) 1) != 0) {
// EXPR-NEXT:        v6 = (uint8_t) ((uint8_t) v4 + (uint8_t) 1);
// EXPR-NEXT:        v7 = v3;
// EXPR-NEXT:      } else {
// EXPR-NEXT:        v6 = v4;
// EXPR-NEXT:        v7 = v5;
// EXPR-NEXT:      }
// EXPR-NEXT:      uint8_t v8 = v7;
// EXPR-NEXT:      v1 = (v6);
// EXPR-NEXT:      v2 = v8;
// EXPR-NEXT:    }
