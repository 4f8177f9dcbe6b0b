// Module structure: ports before the body, signals, reads, process
// registrations, sensitivity lists, instances and port bindings.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines
// Patterns follow the colon directly: full-line strict matching counts every
// space after it.

// A module without ports and with an empty body.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:SC_MODULE(Empty) {
// CHECK-NEXT:};
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
systemc.module @Empty() {
}

// -----

// Ports come first even though the body starts with an instance; a read used
// twice is written twice, one never used not at all, and one in parentheses
// as an object; an instance is bound by name, a member access in parentheses.
// CHECK-LABEL:SC_MODULE(Top) {
// CHECK-NEXT:  sc_in<bool> clk;
// CHECK-NEXT:  sc_in<bool> rst;
// CHECK-NEXT:  sc_inout<bool> en;
// CHECK-NEXT:  sc_out<uint32_t> q;
// CHECK-NEXT:  Sub sub;
// CHECK-NEXT:  sc_signal<uint32_t> plain;
// CHECK-NEXT:  sc_signal<uint32_t> SC_NAMED(named);
// CHECK-EMPTY:
// CHECK-NEXT:  SC_CTOR(Top) {
// CHECK-NEXT:    sub.in(plain);
// CHECK-NEXT:    (sub.inner).in(named);
// CHECK-NEXT:    SC_METHOD(update);
// CHECK-NEXT:    SC_THREAD(run);
// CHECK-NEXT:    sensitive << clk;
// CHECK-NEXT:    sensitive << clk << rst << en;
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void update() {
// CHECK-NEXT:    q.write(plain.read());
// CHECK-NEXT:    named.write(plain.read());
// CHECK-NEXT:    en.write((clk.read()).bit);
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void run() {
// CHECK-NEXT:  }
// CHECK-NEXT:};
systemc.module @Top(%clk: !systemc.in<i1>, %rst: !systemc.in<i1>,
                    %en: !systemc.inout<i1>, %q: !systemc.out<i32>) {
  %sub = systemc.instance.decl "sub" : !systemc.module<"Sub">
  %plain = systemc.signal "plain" : !systemc.signal<i32>
  %named = systemc.signal "named" named : !systemc.signal<i32>
  systemc.ctor {
    systemc.instance.bind_port %sub["in"] to %plain : !systemc.module<"Sub">, !systemc.signal<i32>
    %inner = systemc.cpp.member_access %sub dot "inner" : (!systemc.module<"Sub">) -> !systemc.module<"Inner">
    systemc.instance.bind_port %inner["in"] to %named : !systemc.module<"Inner">, !systemc.signal<i32>
    systemc.method %update
    systemc.sensitive
    systemc.thread %run
    systemc.sensitive %clk : !systemc.in<i1>
    systemc.sensitive %clk, %rst, %en : !systemc.in<i1>, !systemc.in<i1>, !systemc.inout<i1>
  }
  %update = systemc.func "update" {
    %twice = systemc.signal.read %plain : !systemc.signal<i32>
    %never = systemc.signal.read %named : !systemc.signal<i32>
    systemc.signal.write %q, %twice : !systemc.out<i32>
    systemc.signal.write %named, %twice : !systemc.signal<i32>
    %c = systemc.signal.read %clk : !systemc.in<i1>
    %bit = systemc.cpp.member_access %c dot "bit" : (i1) -> i1
    systemc.signal.write %en, %bit : !systemc.inout<i1>
  }
  %run = systemc.func "run" {
  }
}
