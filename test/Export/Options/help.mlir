// The export options are listed with the tool's own options in --help, and
// the checks and the rewrite are korvo-opt passes.
// RUN: korvo-translate --help | FileCheck %s
// RUN: korvo-opt --help | FileCheck %s --check-prefix=OPT

// CHECK-LABEL: korvo-translate options:
// CHECK: --export-check-design
// CHECK: --export-compilable
// CHECK: --export-evaluate-once
// CHECK: --export-guard-prefix=<prefix>
// CHECK: --export-header-name=<name>
// CHECK: --export-header-name-from-output
// CHECK: --export-inline-functions
// CHECK: --export-named-hierarchy
// CHECK: --export-standalone-headers

// OPT: --systemc-check-design
// OPT: --systemc-evaluate-once
