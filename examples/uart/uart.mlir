// A UART transmitter, one bit per rising clock edge: idle high, a start bit
// (low), the eight data bits least significant first, a stop bit (high).
// A byte on data is taken when start is high in the idle state; busy stays
// high from then until the stop bit has been sent. The state machine is an
// emitc.switch on the state register, with emitc.if for reset and choices.
emitc.include <"systemc.h">

systemc.module @UartTx(%clk: !systemc.in<i1>, %rst: !systemc.in<i1>,
                       %start: !systemc.in<i1>, %data: !systemc.in<i8>,
                       %tx: !systemc.out<i1>, %busy: !systemc.out<i1>) {
  // 0 idle, 1 start bit, 2 data bits, 3 stop bit.
  %state = systemc.signal "state" named : !systemc.signal<i8>
  %shifter = systemc.signal "shifter" named : !systemc.signal<i8>
  %sent = systemc.signal "sent" named : !systemc.signal<i8>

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
    %high = hw.constant 1 : i1
    %low = hw.constant 0 : i1
    %idle = hw.constant 0 : i8
    %startBit = hw.constant 1 : i8
    %dataBits = hw.constant 2 : i8
    %stopBit = hw.constant 3 : i8
    %one = hw.constant 1 : i8
    %lastBit = hw.constant 7 : i8
    %reset = systemc.signal.read %rst : !systemc.in<i1>
    emitc.if %reset {
      systemc.signal.write %state, %idle : !systemc.signal<i8>
      systemc.signal.write %tx, %high : !systemc.out<i1>
      systemc.signal.write %busy, %low : !systemc.out<i1>
    } else {
      %current = systemc.signal.read %state : !systemc.signal<i8>
      emitc.switch %current : i8
      case 0 {
        %go = systemc.signal.read %start : !systemc.in<i1>
        systemc.signal.write %tx, %high : !systemc.out<i1>
        systemc.signal.write %busy, %go : !systemc.out<i1>
        emitc.if %go {
          %byte = systemc.signal.read %data : !systemc.in<i8>
          systemc.signal.write %shifter, %byte : !systemc.signal<i8>
          systemc.signal.write %state, %startBit : !systemc.signal<i8>
        }
        emitc.yield
      }
      case 1 {
        systemc.signal.write %tx, %low : !systemc.out<i1>
        systemc.signal.write %sent, %idle : !systemc.signal<i8>
        systemc.signal.write %state, %dataBits : !systemc.signal<i8>
        emitc.yield
      }
      case 2 {
        %bits = systemc.signal.read %shifter : !systemc.signal<i8>
        %lsb = emitc.bitwise_and %bits, %one : (i8, i8) -> i8
        %out = emitc.cast %lsb : i8 to i1
        systemc.signal.write %tx, %out : !systemc.out<i1>
        %rest = emitc.bitwise_right_shift %bits, %one : (i8, i8) -> i8
        systemc.signal.write %shifter, %rest : !systemc.signal<i8>
        %count = systemc.signal.read %sent : !systemc.signal<i8>
        %more = emitc.add %count, %one : (i8, i8) -> i8
        systemc.signal.write %sent, %more : !systemc.signal<i8>
        %done = emitc.cmp eq, %count, %lastBit : (i8, i8) -> i1
        emitc.if %done {
          systemc.signal.write %state, %stopBit : !systemc.signal<i8>
        }
        emitc.yield
      }
      default {
        systemc.signal.write %tx, %high : !systemc.out<i1>
        systemc.signal.write %state, %idle : !systemc.signal<i8>
        emitc.yield
      }
    }
  }
}
