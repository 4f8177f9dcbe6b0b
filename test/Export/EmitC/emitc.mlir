// The emitc constructs that print: include lines, call statements and calls
// used inline, address-of, dereference, casts, constants, variables and the
// emitc types and attribute. Expression operations standing as statements
// write nothing, so each chunk's body holds exactly the lines checked.
// RUN: korvo-translate --export-systemc --split-input-file %s | FileCheck %s --strict-whitespace --match-full-lines

// CHECK:// stdout.h
// CHECK-NEXT:#ifndef STDOUT_H
// CHECK-NEXT:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:#include <systemc.h>
// CHECK-NEXT:#include "a.h"
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
// CHECK-EMPTY:
emitc.include <"systemc.h">
emitc.include "a.h"

// -----

// Operand positions in the argument list are resolved, other attributes are
// printed; a call result is printed at each use and not at all when unused.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:f(b, 42, a);
// CHECK-NEXT:f();
// CHECK-NEXT:g(a, b);
// CHECK-NEXT:h("s", x, 7, b, b);
// CHECK-NEXT:twice(r(a), r(a));
// CHECK-NEXT:deep(r(r(b)));
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
%a = "emitc.constant"() <{value = #emitc.opaque<"a">}> : () -> i32
%b = "emitc.constant"() <{value = #emitc.opaque<"b">}> : () -> i32
emitc.call_opaque "f"(%a, %b) {args = [1 : index, 42 : i32, 0 : index]} : (i32, i32) -> ()
emitc.call_opaque "f"() : () -> ()
emitc.call_opaque "g"(%a, %b) : (i32, i32) -> ()
emitc.call_opaque "h"(%b) {args = ["s", #emitc.opaque<"x">, 7 : i8, 0 : index, 0 : index]} : (i32) -> ()
%unused = emitc.call_opaque "never"(%a) : (i32) -> i32
%r = emitc.call_opaque "r"(%a) : (i32) -> i32
emitc.call_opaque "twice"(%r, %r) : (i32, i32) -> ()
%r1 = emitc.call_opaque "r"(%b) : (i32) -> i32
%r2 = emitc.call_opaque "r"(%r1) : (i32) -> i32
emitc.call_opaque "deep"(%r2) : (i32) -> ()

// -----

// An operand of the same precedence as its unary context is parenthesised, a
// tighter one is not.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:uint32_t v = 0;
// CHECK-NEXT:addr(&(*p), &v, &(*(&v)), &(*getp()));
// CHECK-NEXT:cast((int32_t) ((uint8_t) a), (uint8_t) f(a), (void*) (&(*p)), (uint8_t) 42);
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
%p = "emitc.constant"() <{value = #emitc.opaque<"p">}> : () -> !emitc.ptr<!emitc.opaque<"char">>
%a = "emitc.constant"() <{value = #emitc.opaque<"a">}> : () -> i32
%k = "emitc.constant"() <{value = 42 : i32}> : () -> i32
%v = "emitc.variable"() <{value = 0 : i32}> {name = "v"} : () -> !emitc.lvalue<i32>
%deref = emitc.dereference %p : !emitc.ptr<!emitc.opaque<"char">>
%addrDeref = emitc.address_of %deref : !emitc.lvalue<!emitc.opaque<"char">>
%addrV = emitc.address_of %v : !emitc.lvalue<i32>
%derefAddrV = emitc.dereference %addrV : !emitc.ptr<i32>
%addrDerefAddrV = emitc.address_of %derefAddrV : !emitc.lvalue<i32>
%getp = emitc.call_opaque "getp"() : () -> !emitc.ptr<i32>
%derefCall = emitc.dereference %getp : !emitc.ptr<i32>
%addrDerefCall = emitc.address_of %derefCall : !emitc.lvalue<i32>
emitc.call_opaque "addr"(%addrDeref, %addrV, %addrDerefAddrV, %addrDerefCall) : (!emitc.ptr<!emitc.opaque<"char">>, !emitc.ptr<i32>, !emitc.ptr<i32>, !emitc.ptr<i32>) -> ()
%toU8 = emitc.cast %a : i32 to ui8
%toS32 = emitc.cast %toU8 : ui8 to si32
%fa = emitc.call_opaque "f"(%a) : (i32) -> i32
%callToU8 = emitc.cast %fa : i32 to ui8
%toVoid = emitc.cast %addrDeref : !emitc.ptr<!emitc.opaque<"char">> to !emitc.ptr<!emitc.opaque<"void">>
%kToU8 = emitc.cast %k : i32 to ui8
emitc.call_opaque "cast"(%toS32, %callToU8, %toVoid, %kToU8) : (si32, ui8, !emitc.ptr<!emitc.opaque<"void">>, ui8) -> ()

// -----

// Declarations print their type through the lvalue, pointer and opaque type
// patterns and their value through the attribute patterns.
// CHECK:#define STDOUT_H
// CHECK-EMPTY:
// CHECK-NEXT:char** s = nullptr;
// CHECK-NEXT:size_t i = 5;
// CHECK-NEXT:my_t t = {};
// CHECK-NEXT:int16_t n = -1;
// CHECK-NEXT:bool b = true;
// CHECK-NEXT:use(&s, &t, CHAR_MIN);
// CHECK-EMPTY:
// CHECK-NEXT:#endif // STDOUT_H
%s = "emitc.variable"() <{value = #emitc.opaque<"nullptr">}> {name = "s"} : () -> !emitc.lvalue<!emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>>
%i = "emitc.variable"() <{value = 5 : index}> {name = "i"} : () -> !emitc.lvalue<index>
%t = "emitc.variable"() <{value = #emitc.opaque<"{}">}> {name = "t"} : () -> !emitc.lvalue<!emitc.opaque<"my_t">>
%n = "emitc.variable"() <{value = -1 : si16}> {name = "n"} : () -> !emitc.lvalue<si16>
%bv = "emitc.variable"() <{value = true}> {name = "b"} : () -> !emitc.lvalue<i1>
%addrS = emitc.address_of %s : !emitc.lvalue<!emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>>
%addrT = emitc.address_of %t : !emitc.lvalue<!emitc.opaque<"my_t">>
%min = "emitc.constant"() <{value = #emitc.opaque<"CHAR_MIN">}> : () -> !emitc.opaque<"char">
emitc.call_opaque "use"(%addrS, %addrT, %min) : (!emitc.ptr<!emitc.ptr<!emitc.ptr<!emitc.opaque<"char">>>>, !emitc.ptr<!emitc.opaque<"my_t">>, !emitc.opaque<"char">) -> ()
