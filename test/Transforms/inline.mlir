// RUN: korvo-opt %s --inline | FileCheck %s --strict-whitespace
// RUN: korvo-opt %s --inline | korvo-translate --export-systemc | FileCheck %s --check-prefix=CPP --strict-whitespace

emitc.include <"systemc.h">

// Inlined everywhere and then dropped: nothing outside the file calls it.
// CHECK-NOT: @twice
systemc.cpp.func private @twice(%x: i32) -> i32 {
  %t = systemc.cpp.variable "t" = %x : i32
  %s = emitc.call_opaque "sq"(%t) : (i32) -> i32
  systemc.cpp.return %s : i32
}

// Without a return the body has no terminator to hand on: the call stays.
// CHECK-LABEL: systemc.cpp.func @log(%x: i32) {
systemc.cpp.func @log(%x: i32) {
  %v = systemc.cpp.variable "v" = %x : i32
}

// CHECK-LABEL: systemc.cpp.func @external(i32) -> i32{{$}}
systemc.cpp.func @external(i32) -> i32

// Each argument is copied into a variable, as passing it did, and each
// inlined variable takes a name that no other declaration uses.
// CHECK-LABEL: systemc.cpp.func @quad(%a: i32) -> i32 {
// CHECK-NEXT:    systemc.cpp.call @log(%a) : (i32) -> ()
// CHECK-NEXT:    %[[X1:.+]] = systemc.cpp.variable "x_1" = %a : i32
// CHECK-NEXT:    %[[T2:.+]] = systemc.cpp.variable "t_2" = %[[X1]] : i32
// CHECK-NEXT:    %[[S2:.+]] = emitc.call_opaque "sq"(%[[T2]])
// CHECK-NEXT:    %[[X2:.+]] = systemc.cpp.variable "x_2" = %[[S2]] : i32
// CHECK-NEXT:    %[[T3:.+]] = systemc.cpp.variable "t_3" = %[[X2]] : i32
// CHECK-NEXT:    %[[S3:.+]] = emitc.call_opaque "sq"(%[[T3]])
// CHECK-NEXT:    %[[D:.+]] = systemc.cpp.call @external(%[[S3]])
// CHECK-NEXT:    systemc.cpp.return %[[D]] : i32
// CHECK-NEXT:  }

// CPP:      uint32_t quad(uint32_t a) {
// CPP-NEXT:   log(a);
// CPP-NEXT:   uint32_t x_1 = a;
// CPP-NEXT:   uint32_t t_2 = x_1;
// CPP-NEXT:   uint32_t x_2 = sq(t_2);
// CPP-NEXT:   uint32_t t_3 = x_2;
// CPP-NEXT:   return external(sq(t_3));
// CPP-NEXT: }
systemc.cpp.func @quad(%a: i32) -> i32 {
  systemc.cpp.call @log(%a) : (i32) -> ()
  %b = systemc.cpp.call @twice(%a) : (i32) -> i32
  %c = systemc.cpp.call @twice(%b) : (i32) -> i32
  %d = systemc.cpp.call @external(%c) : (i32) -> i32
  systemc.cpp.return %d : i32
}

// The exported text calls @square at each of the two uses of its result, so
// inlining it once would run its body once: the call stays.
// CHECK-LABEL: systemc.cpp.func @twoUses(%a: i32) -> i32 {
// CHECK-NEXT:    %[[R:.+]] = systemc.cpp.call @square(%a)
systemc.cpp.func @square(%x: i32) -> i32 {
  %s = emitc.call_opaque "sq"(%x) : (i32) -> i32
  systemc.cpp.return %s : i32
}
systemc.cpp.func @twoUses(%a: i32) -> i32 {
  %r = systemc.cpp.call @square(%a) : (i32) -> i32
  %s = systemc.cpp.call @external(%r) : (i32) -> i32
  systemc.cpp.call @log(%r) : (i32) -> ()
  systemc.cpp.return %s : i32
}

// A member function is no callable: its calls stay, and so does their callee.
// CHECK-LABEL: systemc.cpp.func private @inc(%x: i32) -> i32 {
// CHECK:         %{{.+}} = systemc.cpp.call @inc(%{{.+}}) : (i32) -> i32
systemc.cpp.func private @inc(%x: i32) -> i32 {
  systemc.cpp.return %x : i32
}
systemc.module @Top(%in: !systemc.in<i32>, %t_1: !systemc.out<i32>) {
  systemc.ctor {
    systemc.method %run
  }
  %run = systemc.func "run" {
    %a = systemc.signal.read %in : !systemc.in<i32>
    %b = systemc.cpp.call @inc(%a) : (i32) -> i32
    systemc.signal.write %t_1, %b : !systemc.out<i32>
  }
}
