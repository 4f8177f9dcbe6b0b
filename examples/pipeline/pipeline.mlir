// A two-stage register pipeline: the top module declares two instances of a
// register stage and chains them through internal signals. Data travel with
// a valid flag; both take two rising clock edges from input to output.
emitc.include <"systemc.h">

systemc.module @Stage(%clk: !systemc.in<i1>,
                      %d: !systemc.in<!systemc.uint<8>>,
                      %d_valid: !systemc.in<!systemc.logic>,
                      %q: !systemc.out<!systemc.uint<8>>,
                      %q_valid: !systemc.out<!systemc.logic>) {
  systemc.ctor {
    systemc.method %capture
    %pos = systemc.cpp.member_access %clk dot "pos"
        : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
    %rising = systemc.cpp.call_indirect %pos()
        : () -> !emitc.opaque<"sc_event_finder&">
    systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
  }

  %capture = systemc.func "capture" {
    %data = systemc.signal.read %d : !systemc.in<!systemc.uint<8>>
    systemc.signal.write %q, %data : !systemc.out<!systemc.uint<8>>
    %valid = systemc.signal.read %d_valid : !systemc.in<!systemc.logic>
    systemc.signal.write %q_valid, %valid : !systemc.out<!systemc.logic>
  }
}

// The instances are constructed with their names only when exported with
// --export-named-hierarchy (or --export-compilable): a plain "Stage stage0;"
// member has no constructor to call.
systemc.module @Pipeline(%clk: !systemc.in<i1>,
                         %in: !systemc.in<!systemc.uint<8>>,
                         %in_valid: !systemc.in<!systemc.logic>,
                         %out: !systemc.out<!systemc.uint<8>>,
                         %out_valid: !systemc.out<!systemc.logic>) {
  %stage0 = systemc.instance.decl "stage0" : !systemc.module<"Stage">
  %stage1 = systemc.instance.decl "stage1" : !systemc.module<"Stage">
  %mid = systemc.signal "mid" : !systemc.signal<!systemc.uint<8>>
  %mid_valid = systemc.signal "mid_valid" : !systemc.signal<!systemc.logic>

  systemc.ctor {
    systemc.instance.bind_port %stage0["clk"] to %clk
        : !systemc.module<"Stage">, !systemc.in<i1>
    systemc.instance.bind_port %stage0["d"] to %in
        : !systemc.module<"Stage">, !systemc.in<!systemc.uint<8>>
    systemc.instance.bind_port %stage0["d_valid"] to %in_valid
        : !systemc.module<"Stage">, !systemc.in<!systemc.logic>
    systemc.instance.bind_port %stage0["q"] to %mid
        : !systemc.module<"Stage">, !systemc.signal<!systemc.uint<8>>
    systemc.instance.bind_port %stage0["q_valid"] to %mid_valid
        : !systemc.module<"Stage">, !systemc.signal<!systemc.logic>

    systemc.instance.bind_port %stage1["clk"] to %clk
        : !systemc.module<"Stage">, !systemc.in<i1>
    systemc.instance.bind_port %stage1["d"] to %mid
        : !systemc.module<"Stage">, !systemc.signal<!systemc.uint<8>>
    systemc.instance.bind_port %stage1["d_valid"] to %mid_valid
        : !systemc.module<"Stage">, !systemc.signal<!systemc.logic>
    systemc.instance.bind_port %stage1["q"] to %out
        : !systemc.module<"Stage">, !systemc.out<!systemc.uint<8>>
    systemc.instance.bind_port %stage1["q_valid"] to %out_valid
        : !systemc.module<"Stage">, !systemc.out<!systemc.logic>
  }
}
