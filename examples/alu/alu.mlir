// An 8-bit ALU written in arith and scf: add, subtract, and, exclusive or,
// chosen by op, with a zero flag and, for additions, the carry out. Its test
// lowers it to emitc with MLIR's own passes (the file "lowering" beside it)
// before the export.
emitc.include <"systemc.h">

systemc.module @Alu(%a: !systemc.in<i8>, %b: !systemc.in<i8>,
                    %op: !systemc.in<i8>, %result: !systemc.out<i8>,
                    %zero: !systemc.out<i1>, %carry: !systemc.out<i1>) {
  systemc.ctor {
    systemc.method %compute
    systemc.sensitive %a, %b, %op
        : !systemc.in<i8>, !systemc.in<i8>, !systemc.in<i8>
  }

  %compute = systemc.func "compute" {
    %x = systemc.signal.read %a : !systemc.in<i8>
    %y = systemc.signal.read %b : !systemc.in<i8>
    %code = systemc.signal.read %op : !systemc.in<i8>
    %c0 = arith.constant 0 : i8
    %c1 = arith.constant 1 : i8
    %c2 = arith.constant 2 : i8
    %c3 = arith.constant 3 : i8
    %sum = arith.addi %x, %y : i8
    %difference = arith.subi %x, %y : i8
    %both = arith.andi %x, %y : i8
    %either = arith.xori %x, %y : i8
    %isAdd = arith.cmpi eq, %code, %c0 : i8
    %isSub = arith.cmpi eq, %code, %c1 : i8
    %isAnd = arith.cmpi eq, %code, %c2 : i8
    %isXor = arith.cmpi eq, %code, %c3 : i8
    %r1 = arith.select %isSub, %difference, %sum : i8
    %r2 = arith.select %isAnd, %both, %r1 : i8
    %r3 = arith.select %isXor, %either, %r2 : i8
    systemc.signal.write %result, %r3 : !systemc.out<i8>
    %isZero = arith.cmpi eq, %r3, %c0 : i8
    systemc.signal.write %zero, %isZero : !systemc.out<i1>
    scf.if %isAdd {
      // An 8-bit sum below an operand wrapped past 255.
      %wrapped = arith.cmpi ult, %sum, %x : i8
      systemc.signal.write %carry, %wrapped : !systemc.out<i1>
    } else {
      %false = arith.constant false
      systemc.signal.write %carry, %false : !systemc.out<i1>
    }
  }
}
