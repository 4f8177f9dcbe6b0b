// MLIR's lowering of arith reads signless integers as signed C++ types; the
// exporter prints them unsigned. systemc-lower-signed-arith lowers the
// operations that read them as signed first, through the signed type of the
// same width, and leaves the rest to the stock lowering.
// RUN: korvo-opt --systemc-lower-signed-arith %s \
// RUN:   | FileCheck %s --check-prefix=PASS --strict-whitespace
// RUN: korvo-opt --systemc-lower-signed-arith --convert-arith-to-emitc \
// RUN:   --convert-scf-to-emitc %s | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --strict-whitespace
// RUN: korvo-opt --systemc-lower-to-emitc %s | korvo-translate --export-systemc \
// RUN:   | FileCheck %s --check-prefix=EXPR --strict-whitespace

emitc.include <"systemc.h">

systemc.cpp.func @lt(%a: i8, %b: i8) -> i1 {
  %r = arith.cmpi slt, %a, %b : i8
  systemc.cpp.return %r : i1
}
systemc.cpp.func @le(%a: i16, %b: i16) -> i1 {
  %r = arith.cmpi sle, %a, %b : i16
  systemc.cpp.return %r : i1
}
systemc.cpp.func @gt(%a: i32, %b: i32) -> i1 {
  %r = arith.cmpi sgt, %a, %b : i32
  systemc.cpp.return %r : i1
}
systemc.cpp.func @ge(%a: i64, %b: i64) -> i1 {
  %r = arith.cmpi sge, %a, %b : i64
  systemc.cpp.return %r : i1
}
systemc.cpp.func @div(%a: i8, %b: i8) -> i8 {
  %r = arith.divsi %a, %b : i8
  systemc.cpp.return %r : i8
}
systemc.cpp.func @rem(%a: i32, %b: i32) -> i32 {
  %r = arith.remsi %a, %b : i32
  systemc.cpp.return %r : i32
}
systemc.cpp.func @shr(%a: i16, %b: i16) -> i16 {
  %r = arith.shrsi %a, %b : i16
  systemc.cpp.return %r : i16
}
systemc.cpp.func @ext(%a: i8) -> i32 {
  %r = arith.extsi %a : i8 to i32
  systemc.cpp.return %r : i32
}
systemc.cpp.func @to_index(%a: i16) -> index {
  %r = arith.index_cast %a : i16 to index
  systemc.cpp.return %r : index
}
systemc.cpp.func @div_index(%a: index, %b: index) -> index {
  %q = arith.divsi %a, %b : index
  %r = arith.remsi %q, %b : index
  systemc.cpp.return %r : index
}
systemc.cpp.func @lt_bit(%a: i1, %b: i1) -> i1 {
  %r = arith.cmpi slt, %a, %b : i1
  systemc.cpp.return %r : i1
}
systemc.cpp.func @ext_bit(%a: i1) -> i8 {
  %r = arith.extsi %a : i1 to i8
  systemc.cpp.return %r : i8
}
// What MLIR's lowering already computes right stays for it.
systemc.cpp.func @unchanged(%a: i8, %b: i8, %x: index, %y: index, %w: i64) -> i1 {
  %0 = arith.cmpi ult, %a, %b : i8
  %1 = arith.cmpi eq, %a, %b : i8
  %2 = arith.divui %a, %b : i8
  %3 = arith.extui %a : i8 to i16
  %4 = arith.cmpi slt, %x, %y : index
  %5 = arith.shrsi %x, %y : index
  %6 = arith.index_cast %w : i64 to index
  %7 = arith.index_cast %x : index to i8
  %8 = arith.trunci %w : i64 to i8
  %9 = arith.addi %a, %b : i8
  systemc.cpp.return %4 : i1
}

// PASS:        systemc.cpp.func @lt(%a: i8, %b: i8) -> i1 {
// PASS-NEXT:     %0 = emitc.cast %a : i8 to si8
// PASS-NEXT:     %1 = emitc.cast %b : i8 to si8
// PASS-NEXT:     %2 = emitc.cmp lt, %0, %1 : (si8, si8) -> i1
// PASS-NEXT:     systemc.cpp.return %2 : i1
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @le(%a: i16, %b: i16) -> i1 {
// PASS-NEXT:     %0 = emitc.cast %a : i16 to si16
// PASS-NEXT:     %1 = emitc.cast %b : i16 to si16
// PASS-NEXT:     %2 = emitc.cmp le, %0, %1 : (si16, si16) -> i1
// PASS-NEXT:     systemc.cpp.return %2 : i1
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @gt(%a: i32, %b: i32) -> i1 {
// PASS-NEXT:     %0 = emitc.cast %a : i32 to si32
// PASS-NEXT:     %1 = emitc.cast %b : i32 to si32
// PASS-NEXT:     %2 = emitc.cmp gt, %0, %1 : (si32, si32) -> i1
// PASS-NEXT:     systemc.cpp.return %2 : i1
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @ge(%a: i64, %b: i64) -> i1 {
// PASS-NEXT:     %0 = emitc.cast %a : i64 to si64
// PASS-NEXT:     %1 = emitc.cast %b : i64 to si64
// PASS-NEXT:     %2 = emitc.cmp ge, %0, %1 : (si64, si64) -> i1
// PASS-NEXT:     systemc.cpp.return %2 : i1
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @div(%a: i8, %b: i8) -> i8 {
// PASS-NEXT:     %0 = emitc.cast %a : i8 to si8
// PASS-NEXT:     %1 = emitc.cast %b : i8 to si8
// PASS-NEXT:     %2 = emitc.div %0, %1 : (si8, si8) -> si8
// PASS-NEXT:     %3 = emitc.cast %2 : si8 to i8
// PASS-NEXT:     systemc.cpp.return %3 : i8
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @rem(%a: i32, %b: i32) -> i32 {
// PASS-NEXT:     %0 = emitc.cast %a : i32 to si32
// PASS-NEXT:     %1 = emitc.cast %b : i32 to si32
// PASS-NEXT:     %2 = emitc.rem %0, %1 : (si32, si32) -> si32
// PASS-NEXT:     %3 = emitc.cast %2 : si32 to i32
// PASS-NEXT:     systemc.cpp.return %3 : i32
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @shr(%a: i16, %b: i16) -> i16 {
// PASS-NEXT:     %0 = emitc.cast %a : i16 to si16
// PASS-NEXT:     %1 = emitc.cast %b : i16 to ui16
// PASS-NEXT:     %2 = "emitc.constant"() <{value = 16 : ui16}> : () -> ui16
// PASS-NEXT:     %3 = emitc.cmp lt, %1, %2 : (ui16, ui16) -> i1
// PASS-NEXT:     %4 = "emitc.constant"() <{value = 0 : si16}> : () -> si16
// PASS-NEXT:     %5 = emitc.expression %0, %1, %3, %4 : (si16, ui16, i1, si16) -> si16 {
// PASS-NEXT:       %7 = bitwise_right_shift %0, %1 : (si16, ui16) -> si16
// PASS-NEXT:       %8 = conditional %3, %7, %4 : si16
// PASS-NEXT:       yield %8 : si16
// PASS-NEXT:     }
// PASS-NEXT:     %6 = emitc.cast %5 : si16 to i16
// PASS-NEXT:     systemc.cpp.return %6 : i16
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @ext(%a: i8) -> i32 {
// PASS-NEXT:     %0 = emitc.cast %a : i8 to si8
// PASS-NEXT:     %1 = emitc.cast %0 : si8 to i32
// PASS-NEXT:     systemc.cpp.return %1 : i32
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @to_index(%a: i16) -> index {
// PASS-NEXT:     %0 = emitc.cast %a : i16 to si16
// PASS-NEXT:     %1 = emitc.cast %0 : si16 to index
// PASS-NEXT:     systemc.cpp.return %1 : index
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @div_index(%a: index, %b: index) -> index {
// PASS-NEXT:     %0 = emitc.cast %a : index to !emitc.ptrdiff_t
// PASS-NEXT:     %1 = emitc.cast %b : index to !emitc.ptrdiff_t
// PASS-NEXT:     %2 = emitc.div %0, %1 : (!emitc.ptrdiff_t, !emitc.ptrdiff_t) -> !emitc.ptrdiff_t
// PASS-NEXT:     %3 = emitc.cast %2 : !emitc.ptrdiff_t to index
// PASS-NEXT:     %4 = emitc.cast %3 : index to !emitc.ptrdiff_t
// PASS-NEXT:     %5 = emitc.cast %b : index to !emitc.ptrdiff_t
// PASS-NEXT:     %6 = emitc.rem %4, %5 : (!emitc.ptrdiff_t, !emitc.ptrdiff_t) -> !emitc.ptrdiff_t
// PASS-NEXT:     %7 = emitc.cast %6 : !emitc.ptrdiff_t to index
// PASS-NEXT:     systemc.cpp.return %7 : index
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @lt_bit(%a: i1, %b: i1) -> i1 {
// PASS-NEXT:     %0 = arith.cmpi ult, %b, %a : i1
// PASS-NEXT:     systemc.cpp.return %0 : i1
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @ext_bit(%a: i1) -> i8 {
// PASS-NEXT:     %c-1_i8 = arith.constant -1 : i8
// PASS-NEXT:     %c0_i8 = arith.constant 0 : i8
// PASS-NEXT:     %0 = arith.select %a, %c-1_i8, %c0_i8 : i8
// PASS-NEXT:     systemc.cpp.return %0 : i8
// PASS-NEXT:   }
// PASS-NEXT:   systemc.cpp.func @unchanged(%a: i8, %b: i8, %x: index, %y: index, %w: i64) -> i1 {
// PASS-NEXT:     %0 = arith.cmpi ult, %a, %b : i8
// PASS-NEXT:     %1 = arith.cmpi eq, %a, %b : i8
// PASS-NEXT:     %2 = arith.divui %a, %b : i8
// PASS-NEXT:     %3 = arith.extui %a : i8 to i16
// PASS-NEXT:     %4 = arith.cmpi slt, %x, %y : index
// PASS-NEXT:     %5 = arith.shrsi %x, %y : index
// PASS-NEXT:     %6 = arith.index_cast %w : i64 to index
// PASS-NEXT:     %7 = arith.index_cast %x : index to i8
// PASS-NEXT:     %8 = arith.trunci %w : i64 to i8
// PASS-NEXT:     %9 = arith.addi %a, %b : i8
// PASS-NEXT:     systemc.cpp.return %4 : i1
// PASS-NEXT:   }
// PASS-NEXT: }

// CHECK:      bool lt(uint8_t a, uint8_t b) {
// CHECK-NEXT:   return (int8_t) a < (int8_t) b;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: bool le(uint16_t a, uint16_t b) {
// CHECK-NEXT:   return (int16_t) a <= (int16_t) b;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: bool gt(uint32_t a, uint32_t b) {
// CHECK-NEXT:   return (int32_t) a > (int32_t) b;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: bool ge(uint64_t a, uint64_t b) {
// CHECK-NEXT:   return (int64_t) a >= (int64_t) b;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: uint8_t div(uint8_t a, uint8_t b) {
// CHECK-NEXT:   return (uint8_t) ((int8_t) ((int8_t) a / (int8_t) b));
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: uint32_t rem(uint32_t a, uint32_t b) {
// CHECK-NEXT:   return (uint32_t) ((int32_t) a % (int32_t) b);
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: uint16_t shr(uint16_t a, uint16_t b) {
// CHECK-NEXT:   return (uint16_t) ((int16_t) (((uint16_t) b < 16) ? ((int16_t) a) >> ((uint16_t) b) : 0));
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: uint32_t ext(uint8_t a) {
// CHECK-NEXT:   return (uint32_t) (int32_t) ((int8_t) a);
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: size_t to_index(uint16_t a) {
// CHECK-NEXT:   return (size_t) (int64_t) ((int16_t) a);
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: size_t div_index(size_t a, size_t b) {
// CHECK-NEXT:   return (size_t) ((ptrdiff_t) ((size_t) ((ptrdiff_t) a / (ptrdiff_t) b)) % (ptrdiff_t) b);
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: bool lt_bit(bool a, bool b) {
// CHECK-NEXT:   return (bool) b < (bool) a;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: uint8_t ext_bit(bool a) {
// CHECK-NEXT:   return a ? 255 : 0;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: bool unchanged(uint8_t a, uint8_t b, size_t x, size_t y, uint64_t w) {
// CHECK-NEXT:   return (ptrdiff_t) x < (ptrdiff_t) y;
// CHECK-NEXT: }
// CHECK-EMPTY:
// CHECK-NEXT: #endif // STDOUT_H
// CHECK-EMPTY:

// The pipeline alias groups each chain into one emitc.expression.
// EXPR:      uint8_t div(uint8_t a, uint8_t b) {
// EXPR-NEXT:   return (uint8_t) ((int8_t) a / (int8_t) b);
// EXPR-NEXT: }
// EXPR:      uint16_t shr(uint16_t a, uint16_t b) {
// EXPR-NEXT:   return (uint16_t) ((uint16_t) b < 16 ? (int16_t) a >> (uint16_t) b : 0);
// EXPR-NEXT: }
// EXPR:      bool lt_bit(bool a, bool b) {
// EXPR-NEXT:   return (bool) b < (bool) a;
// EXPR-NEXT: }
