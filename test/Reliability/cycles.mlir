// A module body is a graph region, so a verified file can hold expressions
// that use each other in a cycle. Printing one would recurse forever: the
// nesting limit stops it with one diagnostic, and the file is complete.
// RUN: not korvo-translate --export-systemc %s 2>%t.err | FileCheck %s
// RUN: FileCheck %s --check-prefix=ERR < %t.err

// CHECK: SC_MODULE(Loop) {
// CHECK: void update() {
// CHECK-NEXT: out.write((((((((
// CHECK-SAME: <<ERROR (nested too deeply)>>
// CHECK: #endif // STDOUT_H

// ERR: error: nesting deeper than 131072 levels cannot be emitted
// ERR-NOT: error:

systemc.module @Loop(%a: !systemc.in<i32>, %out: !systemc.out<i32>) {
  %x = systemc.cpp.member_access %y dot "x" : (i32) -> i32
  %y = systemc.cpp.member_access %x dot "y" : (i32) -> i32
  %update = systemc.func "update" {
    systemc.signal.write %out, %x : !systemc.out<i32>
  }
}
