// emitc statements and operators in the bodies SystemC designs have: a
// process, a constructor and a free function. The header compiles against
// SystemC with -Wall -Werror.
// RUN: korvo-translate --export-systemc %s -o %t.h
// RUN: FileCheck %s --input-file=%t.h --strict-whitespace --match-full-lines
// RUN: g++ -std=c++17 -Wall -Werror -fsyntax-only -x c++ %t.h

emitc.include <"systemc.h">

// CHECK:SC_MODULE(Counter) {
// CHECK-NEXT:  sc_in<bool> clk;
// CHECK-NEXT:  sc_in<bool> en;
// CHECK-NEXT:  sc_out<uint8_t> count;
// CHECK-NEXT:  sc_out<bool> wrap;
// CHECK-NEXT:  sc_signal<uint8_t> cnt;
// CHECK-NEXT:  uint32_t steps = 0;
// CHECK-EMPTY:
// CHECK-NEXT:  SC_CTOR(Counter) {
// CHECK-NEXT:    SC_METHOD(tick);
// CHECK-NEXT:    sensitive << clk;
// CHECK-NEXT:    for (size_t v1 = 0; v1 < 2; v1 += 1) {
// CHECK-NEXT:      steps = steps + 1;
// CHECK-NEXT:    }
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void tick() {
// CHECK-NEXT:    if (en.read()) {
// CHECK-NEXT:      cnt.write((uint8_t) (cnt.read() + 1));
// CHECK-NEXT:      count.write((uint8_t) (cnt.read() + 1));
// CHECK-NEXT:      wrap.write(cnt.read() == 255);
// CHECK-NEXT:    } else {
// CHECK-NEXT:      wrap.write(false);
// CHECK-NEXT:    }
// CHECK-NEXT:  }
// CHECK-NEXT:};
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t popcount(uint32_t x) {
// CHECK-NEXT:  uint32_t n = 0;
// CHECK-NEXT:  for (uint32_t v2 = 0; v2 < 32; v2 += 1) {
// CHECK-NEXT:    n = n + ((x >> v2) & 1);
// CHECK-NEXT:  }
// CHECK-NEXT:  return n;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
systemc.module @Counter(%clk: !systemc.in<i1>, %en: !systemc.in<i1>, %count: !systemc.out<ui8>, %wrap: !systemc.out<i1>) {
  %cnt = systemc.signal "cnt" : !systemc.signal<ui8>
  %steps = "emitc.variable"() <{value = 0 : i32}> {name = "steps"} : () -> !emitc.lvalue<i32>
  systemc.ctor {
    systemc.method %tick
    systemc.sensitive %clk : !systemc.in<i1>
    %c0 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %c1 = "emitc.constant"() <{value = 1 : index}> : () -> index
    %c2 = "emitc.constant"() <{value = 2 : index}> : () -> index
    emitc.for %i = %c0 to %c2 step %c1 {
      %s = emitc.load %steps : !emitc.lvalue<i32>
      %one = "emitc.constant"() <{value = 1 : i32}> : () -> i32
      %n = emitc.add %s, %one : (i32, i32) -> i32
      emitc.assign %n : i32 to %steps : !emitc.lvalue<i32>
    }
  }
  %tick = systemc.func "tick" {
    %old = systemc.signal.read %cnt : !systemc.signal<ui8>
    %on = systemc.signal.read %en : !systemc.in<i1>
    emitc.if %on {
      %one = "emitc.constant"() <{value = 1 : ui8}> : () -> ui8
      %next = emitc.add %old, %one : (ui8, ui8) -> ui8
      systemc.signal.write %cnt, %next : !systemc.signal<ui8>
      systemc.signal.write %count, %next : !systemc.out<ui8>
      %max = "emitc.constant"() <{value = 255 : ui8}> : () -> ui8
      %full = emitc.cmp eq, %old, %max : (ui8, ui8) -> i1
      systemc.signal.write %wrap, %full : !systemc.out<i1>
    } else {
      %no = "emitc.constant"() <{value = false}> : () -> i1
      systemc.signal.write %wrap, %no : !systemc.out<i1>
    }
  }
}

systemc.cpp.func @popcount(%x: i32) -> i32 {
  %n = "emitc.variable"() <{value = 0 : i32}> {name = "n"} : () -> !emitc.lvalue<i32>
  %c0 = "emitc.constant"() <{value = 0 : i32}> : () -> i32
  %c1 = "emitc.constant"() <{value = 1 : i32}> : () -> i32
  %c32 = "emitc.constant"() <{value = 32 : i32}> : () -> i32
  emitc.for %i = %c0 to %c32 step %c1 : i32 {
    %shr = emitc.bitwise_right_shift %x, %i : (i32, i32) -> i32
    %bit = emitc.bitwise_and %shr, %c1 : (i32, i32) -> i32
    %l = emitc.load %n : !emitc.lvalue<i32>
    %s = emitc.add %l, %bit : (i32, i32) -> i32
    emitc.assign %s : i32 to %n : !emitc.lvalue<i32>
  }
  %r = emitc.load %n : !emitc.lvalue<i32>
  systemc.cpp.return %r : i32
}
