// Bodies written in arith and scf reach the exporter through MLIR's own
// lowerings into emitc, run by korvo-opt.
// RUN: korvo-opt --convert-arith-to-emitc --convert-scf-to-emitc %s \
// RUN:   | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --strict-whitespace
// RUN: korvo-opt --convert-arith-to-emitc --convert-scf-to-emitc \
// RUN:   --form-expressions %s | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --check-prefix=EXPR --strict-whitespace

emitc.include <"systemc.h">

systemc.module @Adder(%en: !systemc.in<i1>, %a: !systemc.in<i8>,
                      %b: !systemc.in<i8>, %sum: !systemc.out<i8>,
                      %carry: !systemc.out<i1>) {
  systemc.ctor {
    systemc.method %add
    systemc.sensitive %en, %a, %b : !systemc.in<i1>, !systemc.in<i8>, !systemc.in<i8>
  }
  %add = systemc.func "add" {
    %e = systemc.signal.read %en : !systemc.in<i1>
    %x = systemc.signal.read %a : !systemc.in<i8>
    %y = systemc.signal.read %b : !systemc.in<i8>
    scf.if %e {
      %s = arith.addi %x, %y : i8
      systemc.signal.write %sum, %s : !systemc.out<i8>
      %c = arith.cmpi ult, %s, %x : i8
      systemc.signal.write %carry, %c : !systemc.out<i1>
    } else {
      %zero = arith.constant 0 : i8
      systemc.signal.write %sum, %zero : !systemc.out<i8>
      %false = arith.constant false
      systemc.signal.write %carry, %false : !systemc.out<i1>
    }
  }
}

systemc.cpp.func @popcount(%v: i8) -> i8 {
  %lo = arith.constant 0 : i8
  %hi = arith.constant 8 : i8
  %one = arith.constant 1 : i8
  %count = "emitc.variable"() <{value = 0 : i8}> {name = "count"} : () -> !emitc.lvalue<i8>
  scf.for %i = %lo to %hi step %one : i8 {
    %shifted = arith.shrui %v, %i : i8
    %bit = arith.andi %shifted, %one : i8
    %old = emitc.load %count : <i8>
    %new = arith.addi %old, %bit : i8
    emitc.assign %new : i8 to %count : <i8>
  }
  %r = emitc.load %count : <i8>
  systemc.cpp.return %r : i8
}

// CHECK:      SC_MODULE(Adder) {
// CHECK:        void add() {
// CHECK-NEXT:     if (en.read()) {
// CHECK-NEXT:       sum.write((uint8_t) ((uint8_t) ((uint8_t) a.read() + (uint8_t) b.read())));
// CHECK-NEXT:       carry.write((uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) a.read() + (uint8_t) b.read()))) < (uint8_t) a.read());
// CHECK-NEXT:     } else {
// CHECK-NEXT:       sum.write(0);
// CHECK-NEXT:       carry.write(false);
// CHECK-NEXT:     }
// CHECK-NEXT:   }
// CHECK-NEXT: };
// CHECK-EMPTY:
// CHECK-NEXT: uint8_t popcount(uint8_t v) {
// CHECK-NEXT:   uint8_t count = 0;
// CHECK-NEXT:   for (uint8_t v1 = 0; v1 < 8; v1 += 1) {
// CHECK-NEXT:     count = (uint8_t) ((uint8_t) ((uint8_t) count + (uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) (((uint8_t) v1 < 8) ? ((uint8_t) v) >> ((uint8_t) v1) : 0)) & (uint8_t) 1)))));
// CHECK-NEXT:   }
// CHECK-NEXT:   return count;
// CHECK-NEXT: }

// form-expressions groups each chain into one emitc.expression.
// EXPR:      sum.write((uint8_t) ((uint8_t) a.read() + (uint8_t) b.read()));
// EXPR:      for (uint8_t v1 = 0; v1 < 8; v1 += 1) {
// EXPR-NEXT:   count = (uint8_t) ((uint8_t) (count) + (uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) ((uint8_t) v1 < 8 ? (uint8_t) v >> (uint8_t) v1 : 0)) & (uint8_t) 1)));
// EXPR-NEXT: }
