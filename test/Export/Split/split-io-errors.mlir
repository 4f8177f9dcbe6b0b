// A directory that cannot be created and a file that cannot be opened are
// reported on the module, and the export fails.
// RUN: rm -rf %t && mkdir -p %t/open/Top.h
// RUN: echo x > %t/file
// RUN: not korvo-translate --export-split-systemc --export-dir=%t/file/sub %s 2>&1 | FileCheck %s --check-prefix=DIR -DTMP=%t
// RUN: not korvo-translate --export-split-systemc --export-dir=%t/open %s 2>&1 | FileCheck %s --check-prefix=OPEN -DTMP=%t

// DIR: split-io-errors.mlir:[[@LINE+2]]:1: error: cannot create output directory "[[TMP]]/file/sub": Not a directory
// OPEN: split-io-errors.mlir:[[@LINE+1]]:1: error: cannot open output file '[[TMP]]/open/Top.h': Is a directory
module {
  module @Top {
  }
}
