// A CRC-8 (polynomial 0x07) over a byte stream, one byte per rising clock
// edge. The bitwise update is C code (crc8_update.c) declared here with C
// linkage; the design's own extern "C" helper adds the synchronous reset
// around it and is called from the clocked process.
emitc.include <"systemc.h">

systemc.cpp.func externC @crc8_update(%crc: i8, %data: i8) -> i8

systemc.cpp.func externC @crc8_next(%rst: i1, %crc: i8, %data: i8) -> i8 {
  %updated = systemc.cpp.call @crc8_update(%crc, %data) : (i8, i8) -> i8
  %next = systemc.cpp.variable "next" = %updated : i8
  %zero = hw.constant 0 : i8
  %cleared = emitc.conditional %rst, %zero, %next : i8
  systemc.cpp.assign %next = %cleared : i8
  systemc.cpp.return %next : i8
}

systemc.module @Crc8(%clk: !systemc.in<i1>, %rst: !systemc.in<i1>,
                     %data: !systemc.in<i8>, %crc: !systemc.out<i8>) {
  %state = systemc.signal "state" named : !systemc.signal<i8>

  systemc.ctor {
    systemc.method %step
    %pos = systemc.cpp.member_access %clk dot "pos"
        : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
    %rising = systemc.cpp.call_indirect %pos()
        : () -> !emitc.opaque<"sc_event_finder&">
    systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
    emitc.call_opaque "dont_initialize"() : () -> ()
  }

  %step = systemc.func "step" {
    %reset = systemc.signal.read %rst : !systemc.in<i1>
    %current = systemc.signal.read %state : !systemc.signal<i8>
    %byte = systemc.signal.read %data : !systemc.in<i8>
    %computed = systemc.cpp.call @crc8_next(%reset, %current, %byte)
        : (i1, i8, i8) -> i8
    %next = systemc.cpp.variable "next" = %computed : i8
    systemc.signal.write %state, %next : !systemc.signal<i8>
    systemc.signal.write %crc, %next : !systemc.out<i8>
  }
}
