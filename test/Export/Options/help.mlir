// The export options are listed with the tool's own options in --help, and
// the checks, the rewrite and the lowering of signed arith are korvo-opt
// passes.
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
// OPT: --systemc-lower-signed-arith - Lower signed arith operations to emitc on signed types
// OPT: --systemc-lower-to-emitc - Lower arith, math, scf and func to emitc for the exporter: systemc-lower-signed-arith, convert-arith-to-emitc,
