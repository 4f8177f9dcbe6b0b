// The C++ subset: functions, variables, object creation and deletion, member
// access, destructors, calls and returns.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines
// Patterns follow the colon directly: full-line strict matching counts every
// space after it.

// Declarations with and without argument names, with no, one and several
// results; definitions with "return" with and without a value.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t unnamed(uint32_t, bool);
// CHECK-EMPTY:
// CHECK-NEXT:void named(uint32_t a, bool b);
// CHECK-EMPTY:
// CHECK-NEXT:void none();
// CHECK-EMPTY:
// CHECK-NEXT:extern "C" bool pair(uint32_t);
// CHECK-EMPTY:
// CHECK-NEXT:void empty() {
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:void leave() {
// CHECK-NEXT:  return;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t id(uint32_t x) {
// CHECK-NEXT:  return x;
// CHECK-NEXT:}
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
systemc.cpp.func @unnamed(i32, i1) -> i32
systemc.cpp.func @named(%a: i32, %b: i1)
systemc.cpp.func @none()
systemc.cpp.func externC @pair(i32) -> (i1, i32)
systemc.cpp.func @empty() {
}
systemc.cpp.func @leave() {
  systemc.cpp.return
}
systemc.cpp.func @id(%x: i32) -> i32 {
  systemc.cpp.return %x : i32
}

// -----

// Variables with and without initial value; object creation with and without
// arguments, written at every use and in parentheses under delete and "->";
// member access through "." and "->", nested in parentheses.
// CHECK-LABEL:uint32_t objects(uint32_t a, uint32_t b) {
// CHECK-NEXT:  uint32_t plain;
// CHECK-NEXT:  uint32_t init = a;
// CHECK-NEXT:  Top obj;
// CHECK-NEXT:  delete (new Top);
// CHECK-NEXT:  delete (new Top);
// CHECK-NEXT:  delete (new Top(a, b));
// CHECK-NEXT:  plain = obj.x;
// CHECK-NEXT:  plain = (new Top)->x;
// CHECK-NEXT:  plain = (obj.inner).y;
// CHECK-NEXT:  return (obj.inner).y;
// CHECK-NEXT:}
systemc.cpp.func @objects(%a: i32, %b: i32) -> i32 {
  %plain = systemc.cpp.variable "plain" : i32
  %init = systemc.cpp.variable "init" = %a : i32
  %obj = systemc.cpp.variable "obj" : !systemc.module<"Top">
  %new = systemc.cpp.new() : () -> !emitc.ptr<!systemc.module<"Top">>
  %unused = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<!systemc.module<"Top">>
  %newArgs = systemc.cpp.new(%a, %b) : (i32, i32) -> !emitc.ptr<!systemc.module<"Top">>
  systemc.cpp.delete %new : !emitc.ptr<!systemc.module<"Top">>
  systemc.cpp.delete %new : !emitc.ptr<!systemc.module<"Top">>
  systemc.cpp.delete %newArgs : !emitc.ptr<!systemc.module<"Top">>
  %dot = systemc.cpp.member_access %obj dot "x" : (!systemc.module<"Top">) -> i32
  %arrow = systemc.cpp.member_access %new arrow "x" : (!emitc.ptr<!systemc.module<"Top">>) -> i32
  %inner = systemc.cpp.member_access %obj dot "inner" : (!systemc.module<"Top">) -> !systemc.module<"Inner">
  %nested = systemc.cpp.member_access %inner dot "y" : (!systemc.module<"Inner">) -> i32
  %never = systemc.cpp.member_access %obj dot "z" : (!systemc.module<"Top">) -> i32
  systemc.cpp.assign %plain = %dot : i32
  systemc.cpp.assign %plain = %arrow : i32
  systemc.cpp.assign %plain = %nested : i32
  systemc.cpp.return %nested : i32
}

// -----

// Calls and indirect calls: with results written at every use and not at all
// when unused, without results as statements, in parentheses as objects; a
// callee by name or in parentheses.
// CHECK-LABEL:void calls(uint32_t a) {
// CHECK-NEXT:  uint32_t v = get();
// CHECK-NEXT:  v = get();
// CHECK-NEXT:  tick();
// CHECK-NEXT:  sink(a, get());
// CHECK-NEXT:  uint32_t w = pair(a);
// CHECK-NEXT:  v = (w.fn)(a, v);
// CHECK-NEXT:  v = (w.fn)(a, v);
// CHECK-NEXT:  v = (get()).x;
// CHECK-NEXT:  v = ((w.fn)(a, v)).y;
// CHECK-NEXT:  (w.fn)(v);
// CHECK-NEXT:}
systemc.cpp.func @get() -> i32
systemc.cpp.func @tick()
systemc.cpp.func @sink(i32, i32)
systemc.cpp.func @pair(i32) -> (i32, i1)
systemc.cpp.func @calls(%a: i32) {
  %r = systemc.cpp.call @get() : () -> i32
  %unused = systemc.cpp.call @get() : () -> i32
  %v = systemc.cpp.variable "v" = %r : i32
  systemc.cpp.assign %v = %r : i32
  systemc.cpp.call @tick() : () -> ()
  systemc.cpp.call @sink(%a, %r) : (i32, i32) -> ()
  %p:2 = systemc.cpp.call @pair(%a) : (i32) -> (i32, i1)
  %w = systemc.cpp.variable "w" = %p#0 : i32
  %fn = systemc.cpp.member_access %w dot "fn" : (i32) -> ((i32, i32) -> i32)
  %ind = systemc.cpp.call_indirect %fn(%a, %v) : (i32, i32) -> i32
  %never = systemc.cpp.call_indirect %fn(%a, %v) : (i32, i32) -> i32
  systemc.cpp.assign %v = %ind : i32
  systemc.cpp.assign %v = %ind : i32
  %getX = systemc.cpp.member_access %r dot "x" : (i32) -> i32
  systemc.cpp.assign %v = %getX : i32
  %indY = systemc.cpp.member_access %ind dot "y" : (i32) -> i32
  systemc.cpp.assign %v = %indY : i32
  %voidFn = systemc.cpp.member_access %w dot "fn" : (i32) -> ((i32) -> ())
  systemc.cpp.call_indirect %voidFn(%v) : (i32) -> ()
}

// -----

// A destructor, and an indirect call of a member function by its handle.
// CHECK-LABEL:SC_MODULE(M) {
// CHECK-EMPTY:
// CHECK-NEXT:  ~M() override {
// CHECK-NEXT:    step();
// CHECK-NEXT:  }
// CHECK-EMPTY:
// CHECK-NEXT:  void step() {
// CHECK-NEXT:  }
// CHECK-NEXT:};
systemc.module @M() {
  systemc.cpp.destructor {
    systemc.cpp.call_indirect %step() : () -> ()
  }
  %step = systemc.func "step" {
  }
}
