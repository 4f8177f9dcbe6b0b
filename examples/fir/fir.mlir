// A four-tap FIR filter on signed 8-bit samples with an 18-bit accumulator,
// in comb operations alone: on every rising clock edge the new sample and
// the three before it are sign-extended to 18 bits, weighted by the taps
// 3, -5, 7 and 2 and summed in a variable, which the output then holds.
emitc.include <"systemc.h">

systemc.module @Fir(%clk: !systemc.in<i1>, %x: !systemc.in<!systemc.int<8>>,
                    %y: !systemc.out<!systemc.int<18>>) {
  %x1 = systemc.signal "x1" named : !systemc.signal<!systemc.int<8>>
  %x2 = systemc.signal "x2" named : !systemc.signal<!systemc.int<8>>
  %x3 = systemc.signal "x3" named : !systemc.signal<!systemc.int<8>>

  systemc.ctor {
    systemc.method %tick
    %pos = systemc.cpp.member_access %clk dot "pos"
        : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
    %rising = systemc.cpp.call_indirect %pos()
        : () -> !emitc.opaque<"sc_event_finder&">
    systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
    emitc.call_opaque "dont_initialize"() : () -> ()
  }

  %tick = systemc.func "tick" {
    %r0 = systemc.signal.read %x : !systemc.in<!systemc.int<8>>
    %s0 = comb.from_systemc %r0 : !systemc.int<8> -> i8
    %sign0 = comb.extract %s0 from 7 : (i8) -> i1
    %high0 = comb.replicate %sign0 : (i1) -> i10
    %e0 = comb.concat %high0, %s0 : i10, i8
    %c0 = hw.constant 3 : i18
    %p0 = comb.mul %e0, %c0 : i18
    %r1 = systemc.signal.read %x1 : !systemc.signal<!systemc.int<8>>
    %s1 = comb.from_systemc %r1 : !systemc.int<8> -> i8
    %sign1 = comb.extract %s1 from 7 : (i8) -> i1
    %high1 = comb.replicate %sign1 : (i1) -> i10
    %e1 = comb.concat %high1, %s1 : i10, i8
    %c1 = hw.constant -5 : i18
    %p1 = comb.mul %e1, %c1 : i18
    %r2 = systemc.signal.read %x2 : !systemc.signal<!systemc.int<8>>
    %s2 = comb.from_systemc %r2 : !systemc.int<8> -> i8
    %sign2 = comb.extract %s2 from 7 : (i8) -> i1
    %high2 = comb.replicate %sign2 : (i1) -> i10
    %e2 = comb.concat %high2, %s2 : i10, i8
    %c2 = hw.constant 7 : i18
    %p2 = comb.mul %e2, %c2 : i18
    %r3 = systemc.signal.read %x3 : !systemc.signal<!systemc.int<8>>
    %s3 = comb.from_systemc %r3 : !systemc.int<8> -> i8
    %sign3 = comb.extract %s3 from 7 : (i8) -> i1
    %high3 = comb.replicate %sign3 : (i1) -> i10
    %e3 = comb.concat %high3, %s3 : i10, i8
    %c3 = hw.constant 2 : i18
    %p3 = comb.mul %e3, %c3 : i18
    %p0s = comb.to_systemc %p0 : i18 -> !systemc.int<18>
    %acc = systemc.cpp.variable "acc" = %p0s : !systemc.int<18>
    %a1 = comb.from_systemc %acc : !systemc.int<18> -> i18
    %n1 = comb.add %a1, %p1 : i18
    %ns1 = comb.to_systemc %n1 : i18 -> !systemc.int<18>
    systemc.cpp.assign %acc = %ns1 : !systemc.int<18>
    %a2 = comb.from_systemc %acc : !systemc.int<18> -> i18
    %n2 = comb.add %a2, %p2 : i18
    %ns2 = comb.to_systemc %n2 : i18 -> !systemc.int<18>
    systemc.cpp.assign %acc = %ns2 : !systemc.int<18>
    %a3 = comb.from_systemc %acc : !systemc.int<18> -> i18
    %n3 = comb.add %a3, %p3 : i18
    %ns3 = comb.to_systemc %n3 : i18 -> !systemc.int<18>
    systemc.cpp.assign %acc = %ns3 : !systemc.int<18>
    systemc.signal.write %y, %acc : !systemc.out<!systemc.int<18>>
    systemc.signal.write %x3, %r2 : !systemc.signal<!systemc.int<8>>
    systemc.signal.write %x2, %r1 : !systemc.signal<!systemc.int<8>>
    systemc.signal.write %x1, %r0 : !systemc.signal<!systemc.int<8>>
  }
}
