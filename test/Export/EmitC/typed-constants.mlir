// Constants keep their own C++ type where an operator computes in it, an
// expression's value is converted to its type where promotion changed it,
// and the text compiles without warnings.
// RUN: korvo-translate --export-systemc %s -o %t.h
// RUN: FileCheck %s --input-file=%t.h --strict-whitespace --match-full-lines
// RUN: g++ -std=c++17 -Wall -Werror -fsyntax-only -x c++ %t.h

// CHECK:uint64_t complement() {
// CHECK-NEXT:  return (uint64_t) (~(2218689303u));
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint64_t shifted(uint32_t v1, bool v2) {
// CHECK-NEXT:  return (uint64_t) ((int64_t) 5 * (int64_t) -7) + (uint64_t) ((v1 + 1) * (v1 + 3000000000u) - (v2 ? 1u : 3000000000u)) + ((uint64_t) 0 >> 62);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint64_t narrowChoice(bool v3, uint8_t v4) {
// CHECK-NEXT:  return (uint64_t) ((uint8_t) (v3 ? v4 : ~v4));
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:int32_t negateMinusOne() {
// CHECK-NEXT:  return -(-1);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool quiet(uint32_t v5, uint32_t v6, bool v7) {
// CHECK-NEXT:  tick();
// CHECK-NEXT:  return (bool) (v5 * v6 != 0) && (uint32_t) (v6 & 2) != 4294967294u && ((uint32_t) (int32_t) ((int8_t) (+(-128))) & 15) > 0;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint64_t limits() {
// CHECK-NEXT:  return (uint64_t) (18446744073709551615u ^ (uint64_t) (-9223372036854775807 - 1) ^ 18446744073709551615u);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool complementCompared(uint16_t v8) {
// CHECK-NEXT:  return (~((size_t) v8) | 0) > 2;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool negatedChoice(bool v9) {
// CHECK-NEXT:  return (bool) (-(v9 ? (size_t) 0 : 18446744073709551614u) != 0);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool complementTruth(uint8_t v10) {
// CHECK-NEXT:  return (bool) (~((uint32_t) v10) | 0);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool complementCast(int16_t v11, int64_t v12) {
// CHECK-NEXT:  return v12 >= ((int64_t) (~((uint32_t) (int32_t) v11)) | 0);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool bitwiseRoot(uint32_t v13) {
// CHECK-NEXT:  return (uint32_t) (v13 | 7) == 2;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:bool productTruth(int64_t v14, int64_t v15) {
// CHECK-NEXT:  return (bool) (-((size_t) (v14 * v15)) != 0);
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H

emitc.include <"cstddef">
emitc.include <"cstdint">

emitc.func private @tick() -> ui32 attributes {specifiers = ["extern"]}

emitc.func @complement() -> ui64 {
  %c = "emitc.constant"() <{value = 2218689303 : ui32}> : () -> ui32
  %n = emitc.bitwise_not %c : (ui32) -> ui32
  %w = emitc.cast %n : ui32 to ui64
  emitc.return %w : ui64
}

emitc.func @shifted(%x: ui32, %p: i1) -> ui64 {
  %z = "emitc.constant"() <{value = 0 : ui64}> : () -> ui64
  %k = "emitc.constant"() <{value = 62 : ui64}> : () -> ui64
  %s = emitc.bitwise_right_shift %z, %k : (ui64, ui64) -> ui64
  %one = "emitc.constant"() <{value = 1 : ui32}> : () -> ui32
  %big = "emitc.constant"() <{value = 3000000000 : ui32}> : () -> ui32
  %inc = emitc.add %x, %one : (ui32, ui32) -> ui32
  %far = emitc.add %x, %big : (ui32, ui32) -> ui32
  %sel = emitc.conditional %p, %one, %big : ui32
  %m = emitc.mul %inc, %far : (ui32, ui32) -> ui32
  %n = emitc.sub %m, %sel : (ui32, ui32) -> ui32
  %a = "emitc.constant"() <{value = 5 : si64}> : () -> si64
  %b = "emitc.constant"() <{value = -7 : si64}> : () -> si64
  %ab = emitc.mul %a, %b : (si64, si64) -> si64
  %abu = emitc.cast %ab : si64 to ui64
  %nu = emitc.cast %n : ui32 to ui64
  %t = emitc.add %abu, %nu : (ui64, ui64) -> ui64
  %r = emitc.add %t, %s : (ui64, ui64) -> ui64
  emitc.return %r : ui64
}

emitc.func @narrowChoice(%c: i1, %a: ui8) -> ui64 {
  %e = emitc.expression %c, %a : (i1, ui8) -> ui8 {
    %n = emitc.bitwise_not %a : (ui8) -> ui8
    %s = emitc.conditional %c, %a, %n : ui8
    emitc.yield %s : ui8
  }
  %w = emitc.cast %e : ui8 to ui64
  emitc.return %w : ui64
}

emitc.func @negateMinusOne() -> si32 {
  %m = "emitc.constant"() <{value = -1 : si32}> : () -> si32
  %e = emitc.expression %m : (si32) -> si32 {
    %n = emitc.unary_minus %m : (si32) -> si32
    emitc.yield %n : si32
  }
  emitc.return %e : si32
}

emitc.func @quiet(%a: ui32, %b: ui32, %p: i1) -> i1 {
  %prod = emitc.mul %a, %b : (ui32, ui32) -> ui32
  %nz = emitc.cast %prod : ui32 to i1
  %two = "emitc.constant"() <{value = 2 : ui32}> : () -> ui32
  %mask = emitc.bitwise_and %b, %two : (ui32, ui32) -> ui32
  %odd = "emitc.constant"() <{value = 4294967294 : ui32}> : () -> ui32
  %ne = emitc.cmp ne, %mask, %odd : (ui32, ui32) -> i1
  %min = "emitc.constant"() <{value = -128 : si8}> : () -> si8
  %pm = emitc.unary_plus %min : (si8) -> si8
  %wide = emitc.cast %pm : si8 to ui32
  %fifteen = "emitc.constant"() <{value = 15 : ui32}> : () -> ui32
  %low = emitc.bitwise_and %wide, %fifteen : (ui32, ui32) -> ui32
  %zero = "emitc.constant"() <{value = 0 : ui32}> : () -> ui32
  %set = emitc.cmp gt, %low, %zero : (ui32, ui32) -> i1
  %call = emitc.call @tick() : () -> ui32
  %e = emitc.expression %call : (ui32) -> ui32 {
    %s = emitc.add %call, %call : (ui32, ui32) -> ui32
    emitc.yield %s : ui32
  }
  %dead = emitc.cast %e : ui32 to ui64
  %x = emitc.logical_and %nz, %ne : i1, i1
  %y = emitc.logical_and %x, %set : i1, i1
  emitc.return %y : i1
}

emitc.func @limits() -> ui64 {
  %max = "emitc.constant"() <{value = 18446744073709551615 : ui64}> : () -> ui64
  %min = "emitc.constant"() <{value = -9223372036854775808 : si64}> : () -> si64
  %all = hw.constant -1 : i64
  %minu = emitc.cast %min : si64 to ui64
  %x = emitc.bitwise_xor %max, %minu : (ui64, ui64) -> ui64
  %y = emitc.bitwise_xor %x, %all : (ui64, i64) -> ui64
  emitc.return %y : ui64
}

emitc.func @complementCompared(%a: ui16) -> i1 {
  %w = emitc.cast %a : ui16 to index
  %n = emitc.bitwise_not %w : (index) -> index
  %two = "emitc.constant"() <{value = 2 : index}> : () -> index
  %gt = emitc.cmp gt, %n, %two : (index, index) -> i1
  emitc.return %gt : i1
}

emitc.func @negatedChoice(%p: i1) -> i1 {
  %z = "emitc.constant"() <{value = 0 : index}> : () -> index
  %m = "emitc.constant"() <{value = -2 : index}> : () -> index
  %c = emitc.conditional %p, %z, %m : index
  %n = emitc.unary_minus %c : (index) -> index
  %b = emitc.cast %n : index to i1
  emitc.return %b : i1
}

emitc.func @complementTruth(%a: ui8) -> i1 {
  %w = emitc.cast %a : ui8 to ui32
  %n = emitc.bitwise_not %w : (ui32) -> ui32
  %b = emitc.cast %n : ui32 to i1
  emitc.return %b : i1
}

emitc.func @complementCast(%a: si16, %b: si64) -> i1 {
  %w = emitc.cast %a : si16 to ui32
  %n = emitc.bitwise_not %w : (ui32) -> ui32
  %x = emitc.cast %n : ui32 to si64
  %ge = emitc.cmp ge, %b, %x : (si64, si64) -> i1
  emitc.return %ge : i1
}

emitc.func @bitwiseRoot(%a: ui32) -> i1 {
  %e = emitc.expression %a : (ui32) -> ui32 {
    %k = "emitc.constant"() <{value = 7 : ui32}> : () -> ui32
    %o = emitc.bitwise_or %a, %k : (ui32, ui32) -> ui32
    emitc.yield %o : ui32
  }
  %two = "emitc.constant"() <{value = 2 : ui32}> : () -> ui32
  %eq = emitc.cmp eq, %e, %two : (ui32, ui32) -> i1
  emitc.return %eq : i1
}

emitc.func @productTruth(%a: si64, %b: si64) -> i1 {
  %p = emitc.mul %a, %b : (si64, si64) -> si64
  %w = emitc.cast %p : si64 to index
  %n = emitc.unary_minus %w : (index) -> index
  %t = emitc.cast %n : index to i1
  emitc.return %t : i1
}
