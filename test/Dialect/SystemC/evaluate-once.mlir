// The evaluate-once rewrite: a call or new used more than once goes into a
// variable named by no other name of the design, an unused one is cast to
// void; one used once, one that is assigned to (a reference), and an
// operation without side effects stay as they are. The export switch prints the same as the rewritten design.
// RUN: korvo-opt --systemc-evaluate-once %s | FileCheck %s
// RUN: korvo-opt --systemc-evaluate-once %s | korvo-translate --export-systemc | FileCheck %s --check-prefix=TEXT --strict-whitespace
// RUN: korvo-translate --export-systemc --export-evaluate-once %s | FileCheck %s --check-prefix=TEXT --strict-whitespace

// CHECK-LABEL: systemc.cpp.func @f(%tmp: i32)
// CHECK-NEXT: %[[T:.+]] = systemc.cpp.call @next() : () -> i32
// CHECK-NEXT: %[[V:.+]] = systemc.cpp.variable "tmp_2" = %[[T]] : i32
// CHECK-NEXT: %[[U:.+]] = systemc.cpp.call @next() : () -> i32
// CHECK-NEXT: emitc.call_opaque "static_cast<void>"(%[[U]]) : (i32) -> ()
// CHECK-NEXT: %[[O:.+]] = systemc.cpp.call @next() : () -> i32
// CHECK-NEXT: %[[P:.+]] = systemc.cpp.new() : () -> !emitc.ptr<!emitc.opaque<"Obj">>
// CHECK-NEXT: %[[PV:.+]] = systemc.cpp.variable "tmp_3" = %[[P]] : !emitc.ptr<!emitc.opaque<"Obj">>
// CHECK-NEXT: %[[Q:.+]] = emitc.call_opaque "make"() : () -> i32
// CHECK-NEXT: %[[QV:.+]] = systemc.cpp.variable "tmp_4" = %[[Q]] : i32
// CHECK-NEXT: systemc.cpp.member_access
// CHECK-NEXT: %[[R:.+]] = systemc.cpp.call_indirect %{{.+}}() : () -> i32
// CHECK-NEXT: emitc.call_opaque "static_cast<void>"(%[[R]]) : (i32) -> ()
// CHECK-NEXT: systemc.cpp.call @use(%[[V]], %[[V]]) : (i32, i32) -> ()
// CHECK-NEXT: systemc.cpp.call @use(%[[O]], %tmp) : (i32, i32) -> ()
// CHECK-NEXT: systemc.cpp.call @keep(%[[PV]], %[[PV]])
// CHECK-NEXT: systemc.cpp.call @use(%[[QV]], %[[QV]])
// CHECK-NEXT: %[[CELL:.+]] = systemc.cpp.call @cell() : () -> i32
// CHECK-NEXT: systemc.cpp.assign %[[CELL]] = %[[CELL]] : i32

// TEXT:      void f(uint32_t tmp) {
// TEXT-NEXT:   uint32_t tmp_2 = next();
// TEXT-NEXT:   static_cast<void>(next());
// TEXT-NEXT:   Obj* tmp_3 = new Obj;
// TEXT-NEXT:   uint32_t tmp_4 = make();
// TEXT-NEXT:   static_cast<void>((tmp.tmp_1)());
// TEXT-NEXT:   use(tmp_2, tmp_2);
// TEXT-NEXT:   use(next(), tmp);
// TEXT-NEXT:   keep(tmp_3, tmp_3);
// TEXT-NEXT:   use(tmp_4, tmp_4);
// TEXT-NEXT:   cell() = cell();
// TEXT-NEXT:   return;
// TEXT-NEXT: }

systemc.cpp.func @next() -> i32
systemc.cpp.func @tmp_1() -> i32
systemc.cpp.func @use(%a: i32, %b: i32)
systemc.cpp.func @cell() -> i32
systemc.cpp.func @keep(%a: !emitc.ptr<!emitc.opaque<"Obj">>, %b: !emitc.ptr<!emitc.opaque<"Obj">>)
systemc.cpp.func @f(%tmp: i32) {
  %twice = systemc.cpp.call @next() : () -> i32
  %unused = systemc.cpp.call @next() : () -> i32
  %once = systemc.cpp.call @next() : () -> i32
  %p = systemc.cpp.new() : () -> !emitc.ptr<!emitc.opaque<"Obj">>
  %q = emitc.call_opaque "make"() : () -> i32
  %fn = systemc.cpp.member_access %tmp dot "tmp_1" : (i32) -> (() -> i32)
  %r = systemc.cpp.call_indirect %fn() : () -> i32
  systemc.cpp.call @use(%twice, %twice) : (i32, i32) -> ()
  systemc.cpp.call @use(%once, %tmp) : (i32, i32) -> ()
  systemc.cpp.call @keep(%p, %p) : (!emitc.ptr<!emitc.opaque<"Obj">>, !emitc.ptr<!emitc.opaque<"Obj">>) -> ()
  systemc.cpp.call @use(%q, %q) : (i32, i32) -> ()
  %c = systemc.cpp.call @cell() : () -> i32
  systemc.cpp.assign %c = %c : i32
  systemc.cpp.return
}
