// RUN: korvo-opt %s --verify-roundtrip | korvo-opt | FileCheck %s
// RUN: korvo-opt %s --mlir-print-op-generic | korvo-opt | FileCheck %s

// Argument names come from the SSA names of a definition or a declaration.
// CHECK-LABEL: systemc.cpp.func externC @scale(%a: i32, %b: i32) -> i32 {
// CHECK-NEXT:    %[[P:.+]] = systemc.cpp.call @mul(%a, %b) : (i32, i32) -> i32
// CHECK-NEXT:    systemc.cpp.return %[[P]] : i32
// CHECK-NEXT:  }
systemc.cpp.func externC @scale(%a: i32, %b: i32) -> i32 {
  %p = systemc.cpp.call @mul(%a, %b) : (i32, i32) -> i32
  systemc.cpp.return %p : i32
}

// CHECK-LABEL: systemc.cpp.func @mul(%x: i32, %y: i32) -> i32{{$}}
systemc.cpp.func @mul(%x: i32, %y: i32) -> i32

// CHECK-LABEL: systemc.cpp.func @unnamed(i32, i1){{$}}
systemc.cpp.func @unnamed(i32, i1)

// CHECK-LABEL: systemc.cpp.func @pair() -> (i32, i8){{$}}
systemc.cpp.func @pair() -> (i32, i8)

// A body without a return is a void function; `{}` is still a definition.
// CHECK-LABEL: systemc.cpp.func @noop() {
// CHECK-NEXT:  }
systemc.cpp.func @noop() {}

// CHECK-LABEL: systemc.cpp.func @odd(%arg0: i32, %v: i32) attributes {argNames = ["0", "v"]} {
systemc.cpp.func @odd(%z: i32, %v: i32) attributes {argNames = ["0", "v"]} {}

// CHECK-LABEL: systemc.cpp.func @oddDecl(i32) attributes {argNames = ["not valid"]}{{$}}
systemc.cpp.func @oddDecl(i32) attributes {argNames = ["not valid"]}

// CHECK-LABEL: systemc.cpp.func @body(%obj: !emitc.opaque<"S">, %fn: (i32) -> i1, %n: i32) {
// CHECK-NEXT:    %x = systemc.cpp.variable "x" : i32
// CHECK-NEXT:    %y = systemc.cpp.variable "y" = %n : i32
// CHECK-NEXT:    systemc.cpp.assign %x = %y : i32
// CHECK-NEXT:    %[[F:.+]] = systemc.cpp.member_access %obj dot "field" : (!emitc.opaque<"S">) -> i32
// CHECK-NEXT:    %[[P:.+]] = systemc.cpp.new(%n, %[[F]]) : (i32, i32) -> !emitc.ptr<!emitc.opaque<"S">>
// CHECK-NEXT:    %[[G:.+]] = systemc.cpp.member_access %[[P]] arrow "get" : (!emitc.ptr<!emitc.opaque<"S">>) -> i32
// CHECK-NEXT:    %[[Q:.+]] = systemc.cpp.new() : () -> !emitc.ptr<i32>
// CHECK-NEXT:    systemc.cpp.delete %[[P]] : !emitc.ptr<!emitc.opaque<"S">>
// CHECK-NEXT:    %[[B:.+]] = systemc.cpp.call_indirect %fn(%[[G]]) : (i32) -> i1
// CHECK-NEXT:    systemc.cpp.call @unnamed(%n, %[[B]]) : (i32, i1) -> ()
// CHECK-NEXT:    %[[R:.+]]:2 = systemc.cpp.call @pair() : () -> (i32, i8)
// CHECK-NEXT:    systemc.cpp.return
// CHECK-NEXT:  }
systemc.cpp.func @body(%obj: !emitc.opaque<"S">, %fn: (i32) -> i1, %n: i32) {
  %x = systemc.cpp.variable "x" : i32
  %y = systemc.cpp.variable "y" = %n : i32
  systemc.cpp.assign %x = %y : i32
  %f = systemc.cpp.member_access %obj dot "field" : (!emitc.opaque<"S">) -> i32
  %p = systemc.cpp.new(%n, %f) : (i32, i32) -> !emitc.ptr<!emitc.opaque<"S">>
  %g = systemc.cpp.member_access %p arrow "get"
      : (!emitc.ptr<!emitc.opaque<"S">>) -> i32
  %q = systemc.cpp.new() : () -> !emitc.ptr<i32>
  systemc.cpp.delete %p : !emitc.ptr<!emitc.opaque<"S">>
  %b = systemc.cpp.call_indirect %fn(%g) : (i32) -> i1
  systemc.cpp.call @unnamed(%n, %b) : (i32, i1) -> ()
  %r:2 = systemc.cpp.call @pair() : () -> (i32, i8)
  systemc.cpp.return
}

// Member functions and destructors of a module use the same C++ subset.
// CHECK-LABEL: systemc.module @WithMembers()
// CHECK:         %count = systemc.cpp.variable "count" : i32
// CHECK:         systemc.cpp.destructor {
// CHECK-NEXT:      %[[N:.+]] = systemc.cpp.new() : () -> !emitc.ptr<i8>
// CHECK-NEXT:      systemc.cpp.delete %[[N]] : !emitc.ptr<i8>
systemc.module @WithMembers() {
  %count = systemc.cpp.variable "count" : i32
  systemc.cpp.destructor {
    %n = systemc.cpp.new() : () -> !emitc.ptr<i8>
    systemc.cpp.delete %n : !emitc.ptr<i8>
  }
}
