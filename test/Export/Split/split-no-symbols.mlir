// A module without symbols writes nothing and does not even create the
// directory; mkdir succeeds only if it does not exist.
// RUN: rm -rf %t && mkdir -p %t
// RUN: korvo-translate --export-split-systemc --export-dir=%t/none %s > %t/stdout.txt
// RUN: mkdir %t/none
// RUN: FileCheck %s --input-file=%t/stdout.txt --allow-empty

// CHECK-NOT: {{.}}
emitc.include <"systemc.h">
%c = "emitc.constant"() <{value = 1 : i32}> : () -> i32
%v = "emitc.variable"() <{value = 0 : i32}> {name = "v"} : () -> !emitc.lvalue<i32>
emitc.call_opaque "f"() : () -> ()
module {
  emitc.include "nested.h"
}
