// Outputs are written beside their target and renamed into place once
// complete: the input itself can be the output, even when it is mapped into
// memory (a file of some size), and a failed export leaves the file that was
// there before untouched. The split export does the same for each header.
// RUN: rm -rf %t && mkdir -p %t/out
// RUN: python3 -c "print('// ' + 'padding ' * 4000)" > %t/design.mlir
// RUN: cat %s >> %t/design.mlir
// RUN: korvo-translate --export-systemc %t/design.mlir -o %t/design.mlir
// RUN: FileCheck %s --input-file=%t/design.mlir --strict-whitespace --match-full-lines
//
// RUN: cp %t/design.mlir %t/before.h
// RUN: not korvo-translate --export-systemc --allow-unregistered-dialect %S/Inputs/unsupported-op.mlir -o %t/design.mlir 2>/dev/null
// RUN: diff %t/before.h %t/design.mlir
//
// RUN: python3 -c "print('// ' + 'padding ' * 4000)" > %t/out/Top.h
// RUN: cat %s >> %t/out/Top.h
// RUN: korvo-translate --export-split-systemc --export-dir=%t/out %t/out/Top.h
// RUN: FileCheck %s --input-file=%t/out/Top.h --check-prefix=SPLIT --strict-whitespace --match-full-lines
// RUN: ls -a %t/out | FileCheck %s --check-prefix=ENTRIES --match-full-lines

// CHECK:// stdout.h
// CHECK:SC_MODULE(Top) {
// CHECK-NEXT:  sc_in<bool> clk;
// CHECK-NEXT:};

// SPLIT:// {{.*}}out/Top.h
// SPLIT:SC_MODULE(Top) {

// ENTRIES:.
// ENTRIES-NEXT:..
// ENTRIES-NEXT:Top.h

systemc.module @Top(%clk: !systemc.in<i1>) {
}
