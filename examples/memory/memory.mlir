// A 256-word synchronous RAM with one read-write port: on each rising edge
// it outputs the word at addr and, with we set, then stores wdata there.
// Its storage is a C++ object that the constructor creates with new and the
// destructor deletes.
emitc.include <"systemc.h">
emitc.include "word_store.h"

systemc.module @Ram(%clk: !systemc.in<i1>, %we: !systemc.in<i1>,
                    %addr: !systemc.in<i8>, %wdata: !systemc.in<i32>,
                    %rdata: !systemc.out<i32>) {
  %store = systemc.cpp.variable "store" : !emitc.ptr<!emitc.opaque<"WordStore">>

  systemc.ctor {
    %words = hw.constant 256 : i32
    %created = systemc.cpp.new(%words)
        : (i32) -> !emitc.ptr<!emitc.opaque<"WordStore">>
    systemc.cpp.assign %store = %created : !emitc.ptr<!emitc.opaque<"WordStore">>
    systemc.method %access
    %pos = systemc.cpp.member_access %clk dot "pos"
        : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
    %rising = systemc.cpp.call_indirect %pos()
        : () -> !emitc.opaque<"sc_event_finder&">
    systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
    emitc.call_opaque "dont_initialize"() : () -> ()
  }

  %access = systemc.func "access" {
    %address = systemc.signal.read %addr : !systemc.in<i8>
    %at = systemc.cpp.member_access %store arrow "at"
        : (!emitc.ptr<!emitc.opaque<"WordStore">>) -> ((i8) -> i32)
    %cell = systemc.cpp.call_indirect %at(%address) : (i8) -> i32
    systemc.signal.write %rdata, %cell : !systemc.out<i32>
    %write = systemc.signal.read %we : !systemc.in<i1>
    %word = systemc.signal.read %wdata : !systemc.in<i32>
    %kept = emitc.conditional %write, %word, %cell : i32
    systemc.cpp.assign %cell = %kept : i32
  }

  systemc.cpp.destructor {
    systemc.cpp.delete %store : !emitc.ptr<!emitc.opaque<"WordStore">>
  }
}
