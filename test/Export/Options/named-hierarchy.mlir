// Named hierarchy: ports, unnamed signals and instances are constructed with
// their names, and a module without a constructor gets an empty one.
// RUN: korvo-translate --export-systemc --export-named-hierarchy %s | FileCheck %s --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-systemc %s | FileCheck %s --check-prefix=DEFAULT --strict-whitespace --match-full-lines

// CHECK:SC_MODULE(Sub) {
// CHECK-NEXT:  sc_in<bool> SC_NAMED(clk);
// CHECK-NEXT:  sc_out<uint32_t> SC_NAMED(out);
// CHECK-EMPTY:
// CHECK-NEXT:  SC_CTOR(Sub) {
// CHECK-NEXT:  }
// CHECK-NEXT:};
// CHECK-EMPTY:
// CHECK-NEXT:SC_MODULE(Top) {
// CHECK-NEXT:  sc_in<bool> SC_NAMED(clk);
// CHECK-NEXT:  sc_signal<uint32_t> SC_NAMED(plain);
// CHECK-NEXT:  sc_signal<uint32_t> SC_NAMED(named);
// CHECK-NEXT:  Sub SC_NAMED(sub);
// CHECK-EMPTY:
// CHECK-NEXT:  SC_CTOR(Top) {
// CHECK-NEXT:    sub.clk(clk);
// CHECK-NEXT:    sub.out(plain);
// CHECK-NEXT:  }
// CHECK-NEXT:};

// DEFAULT:SC_MODULE(Sub) {
// DEFAULT-NEXT:  sc_in<bool> clk;
// DEFAULT-NEXT:  sc_out<uint32_t> out;
// DEFAULT-NEXT:};
// DEFAULT-EMPTY:
// DEFAULT-NEXT:SC_MODULE(Top) {
// DEFAULT-NEXT:  sc_in<bool> clk;
// DEFAULT-NEXT:  sc_signal<uint32_t> plain;
// DEFAULT-NEXT:  sc_signal<uint32_t> SC_NAMED(named);
// DEFAULT-NEXT:  Sub sub;

emitc.include <"systemc.h">
systemc.module @Sub(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
}
systemc.module @Top(%clk: !systemc.in<i1>) {
  %plain = systemc.signal "plain" : !systemc.signal<i32>
  %named = systemc.signal "named" named : !systemc.signal<i32>
  %sub = systemc.instance.decl "sub" : !systemc.module<"Sub">
  systemc.ctor {
    systemc.instance.bind_port %sub["clk"] to %clk : !systemc.module<"Sub">, !systemc.in<i1>
    systemc.instance.bind_port %sub["out"] to %plain : !systemc.module<"Sub">, !systemc.signal<i32>
  }
}
