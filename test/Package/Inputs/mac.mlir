// Arithmetic that only the consumer's own pattern prints, in every position
// where its parentheses matter.
emitc.include <"systemc.h">

systemc.module @Mac(%a: !systemc.in<i32>, %b: !systemc.in<i32>,
                    %c: !systemc.in<i32>, %out: !systemc.out<i32>) {
  systemc.ctor {
    systemc.method %update
    systemc.sensitive %a, %b, %c : !systemc.in<i32>, !systemc.in<i32>, !systemc.in<i32>
  }
  %update = systemc.func "update" {
    %av = systemc.signal.read %a : !systemc.in<i32>
    %bv = systemc.signal.read %b : !systemc.in<i32>
    %cv = systemc.signal.read %c : !systemc.in<i32>
    %sum = emitc.add %av, %bv : (i32, i32) -> i32
    %mac = emitc.mul %sum, %cv : (i32, i32) -> i32
    systemc.signal.write %out, %mac : !systemc.out<i32>
  }
}

systemc.cpp.func @blend(%x: i32, %y: i32, %z: i32) -> i64 {
  %one = hw.constant 1 : i32
  %yz = emitc.mul %y, %z : (i32, i32) -> i32
  %sum = emitc.add %x, %yz : (i32, i32) -> i32
  %chain = emitc.sub %sum, %one : (i32, i32) -> i32
  %nested = emitc.sub %x, %sum : (i32, i32) -> i32
  %wide = emitc.cast %chain : i32 to i64
  %widened = emitc.cast %x : i32 to i64
  %scaled = emitc.mul %widened, %widened : (i64, i64) -> i64
  %r = systemc.cpp.variable "r" = %wide : i64
  %n = systemc.cpp.variable "n" = %nested : i32
  %s = systemc.cpp.variable "s" = %scaled : i64
  systemc.cpp.return %r : i64
}
