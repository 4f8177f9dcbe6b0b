// The design that the fuzz input null-attributes-8 built, before the
// generator read its bytes through FuzzedDataProvider. Operands that the
// parser cannot see (defined in another region) are emitc.literal results.
// An emitc.lvalue of a SystemC type, which the parser refuses, holds an
// opaque type of the same C++ name.
"builtin.module"() ({
  "emitc.include"() <{include = "systemc.h", is_standard_include}> : () -> ()
  "systemc.cpp.func"() <{argNames = ["/", "\C3\BCn\C3\AF"], function_type = (index, !systemc.bigint<296>) -> (), sym_name = "f0"}> ({
  ^bb0(%arg0: index, %arg1: !systemc.bigint<296>):
    %3 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %4 = "emitc.constant"() <{value = 1 : index}> : () -> index
    %5 = "emitc.constant"() <{value = 1 : index}> : () -> index
    "emitc.for"(%3, %4, %5) ({
    ^bb0(%arg2: index):
      %10:2 = "emitc.call"(%arg2, %arg2, %arg0) ({
      }, {
        %11 = "systemc.cpp.variable"() <{name = "v1"}> : () -> !systemc.logic
        %12 = "systemc.cpp.variable"(%11) <{name = "v2"}> : (!systemc.logic) -> !systemc.logic
        %13 = "hw.constant"() <{value = 495 : ui32}> : () -> ui32
        %14 = "hw.constant"() <{value = 0 : ui32}> : () -> ui32
        %15 = "emitc.cmp"(%13, %14) <{predicate = 3 : i64}> : (ui32, ui32) -> i1
        %16 = "hw.constant"() <{value = 32768 : ui16}> : () -> ui16
        %17 = "emitc.cast"(%16) : (ui16) -> i1
        %18 = "hw.constant"() <{value = -1 : si16}> : () -> si16
        %19 = "hw.constant"() <{value = 0 : si16}> : () -> si16
        %20 = "emitc.cmp"(%18, %19) <{predicate = 3 : i64}> : (si16, si16) -> i1
        %21 = "emitc.conditional"(%15, %17, %20) : (i1, i1, i1) -> i1
        "emitc.if"(%21) ({
          "systemc.cpp.call"(%arg2, %arg1) <{callee = @f0}> : (index, !systemc.bigint<296>) -> ()
          "systemc.cpp.assign"(%11, %12) : (!systemc.logic, !systemc.logic) -> ()
          "emitc.yield"() : () -> ()
        }, {
        }) : (i1) -> ()
      }) {predicate = 2 : i64} : (index, index, index) -> (!systemc.biguint<112>, !emitc.opaque<"int">)
      "systemc.cpp.return"() : () -> ()
      "emitc.yield"() : () -> ()
    }) : (index, index, index) -> ()
    %6:2 = "emitc.conditional"() ({
    }, {
    ^bb0:
    }, {
      %7 = "emitc.literal"() <{value = "outside"}> : () -> si16
      %8 = "systemc.cpp.new"(%7) : (si16) -> !emitc.ptr<!systemc.bigint<4294967295>>
      %9 = "emitc.literal"() <{value = "outside"}> : () -> index
      "emitc.yield"(%9) : (index) -> ()
    }) {callee = @nowhere} : () -> (!systemc.bigint<29>, !systemc.int<45>)
  }) : () -> ()
  %0 = "emitc.literal"() <{value = "outside"}> : () -> i1
  %1 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.logic
  "systemc.cpp.return"(%0, %1) : (i1, !systemc.logic) -> ()
  %2 = "emitc.variable"() : () -> !emitc.lvalue<!emitc.opaque<"sc_int<64>">>
  "systemc.cpp.delete"(%2) : (!emitc.lvalue<!emitc.opaque<"sc_int<64>">>) -> ()
}) : () -> ()

// The export draws these errors, and no others:
// ERROR 15: 'emitc.call' op returns more than one value
// ERROR 38: 'emitc.conditional' has 0 operands and 2 results, which its definition does not allow
// ERROR 50: no emission pattern found for 'systemc.cpp.return'
