// An export stops writing at the output limit, reports it once and fails; an
// output file is not kept. Within the limit the text is complete.
// RUN: rm -rf %t && mkdir -p %t
// RUN: not korvo-translate --export-systemc --export-max-output-bytes=100 %s -o %t/small.h 2> %t/err.txt
// RUN: not ls %t/small.h
// RUN: FileCheck %s --input-file=%t/err.txt --check-prefix=ERR
// RUN: not korvo-translate --export-systemc --export-max-output-bytes=100 %s 2>/dev/null | FileCheck %s --check-prefix=CUT --strict-whitespace --match-full-lines
// RUN: korvo-translate --export-systemc --export-max-output-bytes=2000 %s | FileCheck %s --check-prefix=FULL
// RUN: not korvo-translate --export-split-systemc --export-max-output-bytes=100 --export-dir=%t/split %s 2>&1 | FileCheck %s --check-prefix=ERR
// RUN: not ls %t/split/Top.h

// ERR: error: the export's output exceeds 100 bytes; nothing more is written (raise the limit with --export-max-output-bytes)
// ERR-NOT: error: the export's output

// CUT:// stdout.h
// CUT-NEXT:#ifndef STDOUT_H
// CUT-NEXT:#define STDOUT_H
// CUT-EMPTY:
// CUT-NOT:#endif

// FULL: use(aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa, aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa);
// FULL: #endif // STDOUT_H

systemc.cpp.func @Top() {
  %big = "emitc.constant"() <{value = #emitc.opaque<"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">}> : () -> i32
  emitc.call_opaque "use"(%big, %big) : (i32, i32) -> ()
  systemc.cpp.return
}
