// An 8-bit counter with synchronous reset: counts rising clock edges and
// wraps from 255 to 0.
emitc.include <"systemc.h">

systemc.module @Counter(%clk: !systemc.in<i1>, %rst: !systemc.in<i1>,
                        %count: !systemc.out<i8>) {
  %value = systemc.signal "value" named : !systemc.signal<i8>

  systemc.ctor {
    systemc.method %tick
    // sensitive << clk.pos(): the rising edge only.
    %pos = systemc.cpp.member_access %clk dot "pos"
        : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
    %rising = systemc.cpp.call_indirect %pos()
        : () -> !emitc.opaque<"sc_event_finder&">
    systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
    // A register holds its value until the first edge.
    emitc.call_opaque "dont_initialize"() : () -> ()
  }

  %tick = systemc.func "tick" {
    %zero = hw.constant 0 : i8
    %one = hw.constant 1 : i8
    %reset = systemc.signal.read %rst : !systemc.in<i1>
    %current = systemc.signal.read %value : !systemc.signal<i8>
    // An 8-bit sum wraps from 255 to 0, as the register does.
    %sum = emitc.add %current, %one : (i8, i8) -> i8
    %chosen = emitc.conditional %reset, %zero, %sum : i8
    %next = systemc.cpp.variable "next" = %chosen : i8
    systemc.signal.write %value, %next : !systemc.signal<i8>
    systemc.signal.write %count, %next : !systemc.out<i8>
  }
}
