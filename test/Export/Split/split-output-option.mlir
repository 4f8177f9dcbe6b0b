// Split mode writes into --export-dir only: -o is reported as having no
// effect, and no file of that name is created.
// RUN: rm -rf %t && mkdir -p %t
// RUN: korvo-translate --export-split-systemc --export-dir=%t/out %s -o %t/x > %t/stdout.txt 2> %t/stderr.txt
// RUN: not ls %t/x
// RUN: FileCheck %s --input-file=%t/stderr.txt --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/stdout.txt --check-prefix=EMPTY --allow-empty
// RUN: ls %t/out/Top.h

// CHECK:korvo-translate: warning: -o has no effect with --export-split-systemc, which writes into --export-dir; nothing is written to '{{.*}}/x'
// CHECK-NOT:{{.}}
// EMPTY-NOT:{{.}}

systemc.module @Top() {
}
