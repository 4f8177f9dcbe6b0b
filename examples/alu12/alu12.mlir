// A 12-bit ALU with flags, in comb operations alone: no helper code. The
// operation code selects add, sub, and, or, xor, shl, shru or shrs; zero,
// negative, carry (borrow for sub) and signed overflow come with the result.
emitc.include <"systemc.h">

systemc.module @Alu12(%a: !systemc.in<!systemc.uint<12>>,
                    %b: !systemc.in<!systemc.uint<12>>,
                    %op: !systemc.in<!systemc.uint<3>>,
                    %y: !systemc.out<!systemc.uint<12>>,
                    %zero: !systemc.out<i1>, %negative: !systemc.out<i1>,
                    %carry: !systemc.out<i1>, %overflow: !systemc.out<i1>) {
  systemc.ctor {
    systemc.method %compute
    systemc.sensitive %a, %b, %op : !systemc.in<!systemc.uint<12>>,
        !systemc.in<!systemc.uint<12>>, !systemc.in<!systemc.uint<3>>
  }

  %compute = systemc.func "compute" {
    %ra = systemc.signal.read %a : !systemc.in<!systemc.uint<12>>
    %rb = systemc.signal.read %b : !systemc.in<!systemc.uint<12>>
    %rop = systemc.signal.read %op : !systemc.in<!systemc.uint<3>>
    %x = comb.from_systemc %ra : !systemc.uint<12> -> i12
    %z = comb.from_systemc %rb : !systemc.uint<12> -> i12
    %code = comb.from_systemc %rop : !systemc.uint<3> -> i3

    // The sum one bit wider, whose top bit is the carry.
    %false = hw.constant false
    %true = hw.constant true
    %wa = comb.concat %false, %x : i1, i12
    %wb = comb.concat %false, %z : i1, i12
    %wide = comb.add %wa, %wb : i13
    %sum = comb.extract %wide from 0 : (i13) -> i12
    %diff = comb.sub %x, %z : i12
    %and = comb.and %x, %z : i12
    %or = comb.or %x, %z : i12
    %xor = comb.xor %x, %z : i12
    %shl = comb.shl %x, %z : i12
    %shru = comb.shru %x, %z : i12
    %shrs = comb.shrs %x, %z : i12

    %c1 = hw.constant 1 : i3
    %c2 = hw.constant 2 : i3
    %c3 = hw.constant 3 : i3
    %c4 = hw.constant 4 : i3
    %c5 = hw.constant 5 : i3
    %c6 = hw.constant 6 : i3
    %c7 = hw.constant 7 : i3
    %c0 = hw.constant 0 : i3
    %isAdd = comb.icmp eq %code, %c0 : i3
    %isSub = comb.icmp eq %code, %c1 : i3
    %isAnd = comb.icmp eq %code, %c2 : i3
    %isOr = comb.icmp eq %code, %c3 : i3
    %isXor = comb.icmp eq %code, %c4 : i3
    %isShl = comb.icmp eq %code, %c5 : i3
    %isShru = comb.icmp eq %code, %c6 : i3
    %m6 = comb.mux %isShru, %shru, %shrs : i12
    %m5 = comb.mux %isShl, %shl, %m6 : i12
    %m4 = comb.mux %isXor, %xor, %m5 : i12
    %m3 = comb.mux %isOr, %or, %m4 : i12
    %m2 = comb.mux %isAnd, %and, %m3 : i12
    %m1 = comb.mux %isSub, %diff, %m2 : i12
    %m0 = comb.mux %isAdd, %sum, %m1 : i12
    %stored = comb.to_systemc %m0 : i12 -> !systemc.uint<12>
    %result = systemc.cpp.variable "result" = %stored : !systemc.uint<12>
    %r = comb.from_systemc %result : !systemc.uint<12> -> i12

    %zeroValue = hw.constant 0 : i12
    %isZero = comb.icmp eq %r, %zeroValue : i12
    %sy = comb.extract %r from 11 : (i12) -> i1
    %sa = comb.extract %x from 11 : (i12) -> i1
    %sb = comb.extract %z from 11 : (i12) -> i1

    // Carry out of the sum; for sub the borrow.
    %carryOut = comb.extract %wide from 12 : (i13) -> i1
    %borrow = comb.icmp ult %x, %z : i12
    %subCarry = comb.mux %isSub, %borrow, %false : i1
    %carryFlag = comb.mux %isAdd, %carryOut, %subCarry : i1

    // Signed overflow: the result's sign differs from the first operand's,
    // which for a sum needs operands of one sign and for a difference of
    // two.
    %signsDiffer = comb.xor %sa, %sb : i1
    %signsAgree = comb.xor %signsDiffer, %true : i1
    %resultFlipped = comb.xor %sy, %sa : i1
    %addOverflow = comb.and %signsAgree, %resultFlipped : i1
    %subOverflow = comb.and %signsDiffer, %resultFlipped : i1
    %subFlag = comb.mux %isSub, %subOverflow, %false : i1
    %overflowFlag = comb.mux %isAdd, %addOverflow, %subFlag : i1

    systemc.signal.write %y, %result : !systemc.out<!systemc.uint<12>>
    systemc.signal.write %zero, %isZero : !systemc.out<i1>
    systemc.signal.write %negative, %sy : !systemc.out<i1>
    systemc.signal.write %carry, %carryFlag : !systemc.out<i1>
    systemc.signal.write %overflow, %overflowFlag : !systemc.out<i1>
  }
}
