// A constant of 2^20 bits prints all of its 315,653 digits, split on powers
// of ten: digit by digit it would take a minute.
// RUN: korvo-translate --export-systemc %s | FileCheck %s --strict-whitespace
// RUN: korvo-translate --export-systemc %s | wc -c | FileCheck %s --check-prefix=BYTES

// BYTES: {{^ *}}315757{{$}}

// CHECK:      void f() {
// CHECK-NEXT:   uint32_t v = 6741140125499073402269065104704245437620{{[0-9]+}}3243527734573872009289119068940335579135.size;
// CHECK-NEXT: }

systemc.cpp.func @f() {
  %c = hw.constant -1 : i1048576
  %size = systemc.cpp.member_access %c dot "size" : (i1048576) -> i32
  %v = systemc.cpp.variable "v" = %size : i32
}
