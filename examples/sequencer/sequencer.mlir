// A stimulus sequencer written as an SC_THREAD: it holds reset for 25 ns,
// then plays a short script of values, one per rising clock edge, and ends.
emitc.include <"systemc.h">

systemc.module @Sequencer(%clk: !systemc.in<i1>, %rst: !systemc.out<i1>,
                          %data: !systemc.out<i16>) {
  systemc.ctor {
    systemc.thread %run
    // wait() without arguments waits for the next rising edge.
    %pos = systemc.cpp.member_access %clk dot "pos"
        : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
    %rising = systemc.cpp.call_indirect %pos()
        : () -> !emitc.opaque<"sc_event_finder&">
    systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
  }

  %run = systemc.func "run" {
    %true = hw.constant true
    %false = hw.constant false
    %zero = hw.constant 0 : i16
    systemc.signal.write %rst, %true : !systemc.out<i1>
    systemc.signal.write %data, %zero : !systemc.out<i16>

    %hold = "emitc.constant"() <{value = 25 : i32}> : () -> i32
    %ns = "emitc.constant"() <{value = #emitc.opaque<"SC_NS">}>
        : () -> !emitc.opaque<"sc_time_unit">
    emitc.call_opaque "wait"(%hold, %ns) : (i32, !emitc.opaque<"sc_time_unit">) -> ()
    systemc.signal.write %rst, %false : !systemc.out<i1>

    %first = hw.constant 10 : i16
    %second = hw.constant 20 : i16
    %third = hw.constant 30 : i16
    emitc.call_opaque "wait"() : () -> ()
    systemc.signal.write %data, %first : !systemc.out<i16>
    emitc.call_opaque "wait"() : () -> ()
    systemc.signal.write %data, %second : !systemc.out<i16>
    emitc.call_opaque "wait"() : () -> ()
    systemc.signal.write %data, %third : !systemc.out<i16>
  }
}
