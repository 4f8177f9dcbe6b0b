// Designs nested deeper than MLIR's own tools read from a file, and long
// expression chains, print in full, without a placeholder: the driver parses
// and prints on a stack that fits them.
// RUN: rm -rf %t && mkdir -p %t
// RUN: python3 %S/Inputs/deep_design.py nested 1100 > %t/nested-1100.mlir
// RUN: korvo-translate --export-systemc %t/nested-1100.mlir | FileCheck %s --check-prefix=NESTED --strict-whitespace --match-full-lines
// RUN: python3 %S/Inputs/deep_design.py nested 5000 > %t/nested-5000.mlir
// RUN: korvo-translate --export-systemc %t/nested-5000.mlir | FileCheck %s --check-prefix=NESTED --strict-whitespace --match-full-lines
// RUN: python3 %S/Inputs/deep_design.py casts 1030 > %t/casts.mlir
// RUN: korvo-translate --export-systemc %t/casts.mlir | FileCheck %s --check-prefix=CASTS --strict-whitespace

// NESTED:#define STDOUT_H
// NESTED-EMPTY:
// NESTED-NEXT:#include <systemc.h>
// NESTED-EMPTY:
// NESTED-NEXT:#endif // STDOUT_H

// CASTS:uint32_t f(uint32_t v0) {
// CASTS-NEXT:  return (uint32_t) ((uint32_t) (
// CASTS-SAME:(uint32_t) v0{{\)+}};
// CASTS-NEXT:}
// CASTS-NOT:<<
