// A design using every operation of the systemc and hw dialects exports
// without any placeholder and succeeds.
// RUN: korvo-translate --export-systemc %s 2>&1 | FileCheck %s --strict-whitespace --match-full-lines --implicit-check-not='<<{{[A-Z]}}' --implicit-check-not=error
// Patterns follow the colon directly: full-line strict matching counts every
// space after it.

// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t step(uint32_t value, uint32_t inc);
// CHECK-EMPTY:
// CHECK-NEXT:SC_MODULE(Counter) {
// CHECK-NEXT:  sc_in<bool> clk;
// CHECK-NEXT:  sc_in<bool> en;
// CHECK-NEXT:  sc_out<sc_uint<8>> count;
// CHECK-NEXT:  sc_signal<uint32_t> SC_NAMED(state);
// CHECK-NEXT:  Adder adder;
// CHECK-EMPTY:
// CHECK-NEXT:  SC_CTOR(Counter) {
// CHECK-NEXT:    adder.a(state);
// CHECK-NEXT:    SC_METHOD(tick);
// CHECK-NEXT:    sensitive << clk << en;
// CHECK-NEXT:    SC_THREAD(watch);
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void tick() {
// CHECK-NEXT:    uint32_t next = step(state.read(), 1);
// CHECK-NEXT:    next = (new Adder(next))->sum;
// CHECK-NEXT:    state.write(next);
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void watch() {
// CHECK-NEXT:    tick();
// CHECK-NEXT:    delete (new Adder);
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  ~Counter() override {
// CHECK-NEXT:  }
// CHECK-NEXT:};
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t accumulate(uint32_t value, uint32_t inc) {
// CHECK-NEXT:  uint32_t sum = value;
// CHECK-NEXT:  sum = inc;
// CHECK-NEXT:  return sum;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
systemc.cpp.func @step(%value: i32, %inc: i32) -> i32

systemc.module @Counter(%clk: !systemc.in<i1>, %en: !systemc.in<i1>,
                        %count: !systemc.out<!systemc.uint<8>>) {
  %state = systemc.signal "state" named : !systemc.signal<i32>
  %adder = systemc.instance.decl "adder" : !systemc.module<"Adder">
  systemc.ctor {
    systemc.instance.bind_port %adder["a"] to %state : !systemc.module<"Adder">, !systemc.signal<i32>
    systemc.method %tick
    systemc.sensitive %clk, %en : !systemc.in<i1>, !systemc.in<i1>
    systemc.thread %watch
  }
  %tick = systemc.func "tick" {
    %one = hw.constant 1 : i32
    %current = systemc.signal.read %state : !systemc.signal<i32>
    %stepped = systemc.cpp.call @step(%current, %one) : (i32, i32) -> i32
    %next = systemc.cpp.variable "next" = %stepped : i32
    %obj = systemc.cpp.new(%next) : (i32) -> !emitc.ptr<!systemc.module<"Adder">>
    %sum = systemc.cpp.member_access %obj arrow "sum" : (!emitc.ptr<!systemc.module<"Adder">>) -> i32
    systemc.cpp.assign %next = %sum : i32
    systemc.signal.write %state, %next : !systemc.signal<i32>
  }
  %watch = systemc.func "watch" {
    systemc.cpp.call_indirect %tick() : () -> ()
    %tmp = systemc.cpp.new() : () -> !emitc.ptr<!systemc.module<"Adder">>
    systemc.cpp.delete %tmp : !emitc.ptr<!systemc.module<"Adder">>
  }
  systemc.cpp.destructor {
  }
}

systemc.cpp.func @accumulate(%value: i32, %inc: i32) -> i32 {
  %sum = systemc.cpp.variable "sum" = %value : i32
  systemc.cpp.assign %sum = %inc : i32
  systemc.cpp.return %sum : i32
}
