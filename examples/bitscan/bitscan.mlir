// Counts the set bits of an 8-bit value and finds the highest one, written
// in arith and scf: a loop over index whose iter_args carry the count, the
// last set position and whether any bit was set, and an if whose results
// update them. Its test lowers it to emitc with MLIR's own passes (the file
// "lowering" beside it) before the export.
emitc.include <"systemc.h">

systemc.module @BitScan(%data: !systemc.in<i8>, %ones: !systemc.out<i8>,
                        %top: !systemc.out<i8>, %found: !systemc.out<i1>) {
  systemc.ctor {
    systemc.method %scan
    systemc.sensitive %data : !systemc.in<i8>
  }

  %scan = systemc.func "scan" {
    %d = systemc.signal.read %data : !systemc.in<i8>
    %c0 = arith.constant 0 : index
    %c1 = arith.constant 1 : index
    %c8 = arith.constant 8 : index
    %zero = arith.constant 0 : i8
    %one = arith.constant 1 : i8
    %false = arith.constant false
    %true = arith.constant true
    %result:3 = scf.for %i = %c0 to %c8 step %c1
        iter_args(%count = %zero, %last = %zero, %any = %false)
        -> (i8, i8, i1) {
      %position = arith.index_cast %i : index to i8
      %shifted = arith.shrui %d, %position : i8
      %bit = arith.andi %shifted, %one : i8
      %set = arith.cmpi ne, %bit, %zero : i8
      %next:3 = scf.if %set -> (i8, i8, i1) {
        %more = arith.addi %count, %one : i8
        scf.yield %more, %position, %true : i8, i8, i1
      } else {
        scf.yield %count, %last, %any : i8, i8, i1
      }
      scf.yield %next#0, %next#1, %next#2 : i8, i8, i1
    }
    systemc.signal.write %ones, %result#0 : !systemc.out<i8>
    systemc.signal.write %top, %result#1 : !systemc.out<i8>
    systemc.signal.write %found, %result#2 : !systemc.out<i1>
  }
}
