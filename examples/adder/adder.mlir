// An 8-bit adder with carry out: one combinational process forms the 9-bit
// sum on an internal signal, a second one splits it into sum and carry.
emitc.include <"systemc.h">

systemc.module @Adder(%a: !systemc.in<i8>, %b: !systemc.in<i8>,
                      %sum: !systemc.out<i8>, %carry: !systemc.out<i1>) {
  %wide = systemc.signal "wide" named : !systemc.signal<i16>

  systemc.ctor {
    systemc.method %add
    systemc.sensitive %a, %b : !systemc.in<i8>, !systemc.in<i8>
    systemc.method %split
    systemc.sensitive %wide : !systemc.signal<i16>
  }

  %add = systemc.func "add" {
    %x = systemc.signal.read %a : !systemc.in<i8>
    %y = systemc.signal.read %b : !systemc.in<i8>
    // Widened first, so that the carry out of bit 7 is kept.
    %xw = emitc.cast %x : i8 to i16
    %yw = emitc.cast %y : i8 to i16
    %total = emitc.add %xw, %yw : (i16, i16) -> i16
    systemc.signal.write %wide, %total : !systemc.signal<i16>
  }

  %split = systemc.func "split" {
    %w = systemc.signal.read %wide : !systemc.signal<i16>
    %low = emitc.cast %w : i16 to i8
    systemc.signal.write %sum, %low : !systemc.out<i8>
    %eight = hw.constant 8 : i16
    %high = emitc.bitwise_right_shift %w, %eight : (i16, i16) -> i16
    %out = emitc.cast %high : i16 to i1
    systemc.signal.write %carry, %out : !systemc.out<i1>
  }
}
