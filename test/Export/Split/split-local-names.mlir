// The locals of every file avoid the words of the top-level operations, read
// once for all the files: here a function named v1 and a macro naming v2.
// RUN: rm -rf %t && korvo-translate --export-split-systemc --export-dir=%t %s
// RUN: FileCheck %s --input-file=%t/g.h --strict-whitespace --check-prefix=G
// RUN: FileCheck %s --input-file=%t/h.h --strict-whitespace --check-prefix=H

// G:      uint32_t g(uint32_t v3) {
// G-NEXT:   return v3;
// G-NEXT: }
// H:      uint32_t h(uint32_t v3, uint32_t v4) {
// H-NEXT:   return v4;
// H-NEXT: }

emitc.verbatim "#define v2 0"
emitc.func @v1() {
  emitc.return
}
emitc.func @g(%arg0: i32) -> i32 {
  emitc.return %arg0 : i32
}
emitc.func @h(%arg0: i32, %arg1: i32) -> i32 {
  emitc.return %arg1 : i32
}
