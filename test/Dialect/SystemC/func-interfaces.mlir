// RUN: korvo-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: korvo-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Visibility stands before externC; without one a function is public.
// CHECK-LABEL: systemc.cpp.func private @decl(i32) -> i32{{$}}
// CHECK-NEXT:  systemc.cpp.func private externC @local(%a: i32) -> i32 {
// CHECK-NEXT:    systemc.cpp.return %a : i32
// CHECK-NEXT:  }
// CHECK-NEXT:  systemc.cpp.func nested @inner(){{$}}
// CHECK-NEXT:  systemc.cpp.func public @open(){{$}}
// CHECK-NEXT:  systemc.cpp.func @plain(){{$}}
// GENERIC: sym_name = "decl", sym_visibility = "private"
// GENERIC: externC, function_type = (i32) -> i32, sym_name = "local", sym_visibility = "private"
systemc.cpp.func private @decl(i32) -> i32
systemc.cpp.func private externC @local(%a: i32) -> i32 {
  systemc.cpp.return %a : i32
}
systemc.cpp.func nested @inner()
systemc.cpp.func public @open()
systemc.cpp.func @plain()
