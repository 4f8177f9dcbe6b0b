// The design that the fuzz input null-attributes-30 built, before the
// generator read its bytes through FuzzedDataProvider. Operands that the
// parser cannot see (defined in another region) are emitc.literal results.
"builtin.module"() ({
  "emitc.include"() <{include = "systemc.h", is_standard_include}> : () -> ()
  "systemc.module"() <{portNames = ["p1"], sym_name = "M0"}> ({
  ^bb0(%arg8: !systemc.in<index>):
    %25 = "systemc.signal"() <{name = "s2"}> : () -> !systemc.signal<i16>
    %26 = "systemc.func"() <{name = "h3"}> ({
      %34 = "systemc.signal.read"(%arg8) : (!systemc.in<index>) -> index
      %35 = "systemc.cpp.variable"(%34) <{name = "v6"}> : (index) -> index
      %36 = "emitc.constant"() <{value = 0 : index}> : () -> index
      %37 = "emitc.constant"() <{value = 0 : index}> : () -> index
      %38 = "emitc.constant"() <{value = 1 : index}> : () -> index
      "emitc.for"(%36, %37, %38) ({
      ^bb0(%arg10: index):
        %39 = "systemc.cpp.variable"() <{name = "v7"}> : () -> index
        "systemc.cpp.assign"(%35, %39) : (index, index) -> ()
        "emitc.yield"() : () -> ()
      }) : (index, index, index) -> ()
      "systemc.cpp.call_indirect"(%28) : (() -> ()) -> ()
      "systemc.cpp.call_indirect"(%26) : (() -> ()) -> ()
    }) : () -> (() -> ())
    %27 = "systemc.func"() <{name = "h4"}> ({
      %33 = "emitc.func"() ({
      }, {
      ^bb0(%arg9: !systemc.module<"No\0ASuch">):
        "systemc.cpp.call_indirect"(%28) : (() -> ()) -> ()
      }, {
      }) {cases = array<i64: 1, -1>} : () -> !systemc.bigint<219>
    }) : () -> (() -> ())
    %28 = "systemc.func"() <{name = "h5"}> ({
      %29 = "emitc.literal"() <{value = "outside"}> : () -> index
      %30 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.module<"No\0ASuch">
      %31 = "emitc.literal"() <{value = "outside"}> : () -> index
      %32:2 = "emitc.func"(%29, %30, %31) ({
        "emitc.load"(%28, %arg8) ({
        }, {
        }) {callee = @nowhere} : (() -> (), !systemc.in<index>) -> ()
        "emitc.yield"() : () -> ()
      }, {
      }) {value = "{"} : (index, !systemc.module<"No\0ASuch">, index) -> (i16, i32)
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.thread"(%26) : (() -> ()) -> ()
      "systemc.sensitive"(%25) : (!systemc.signal<i16>) -> ()
      "systemc.method"(%27) : (() -> ()) -> ()
      "systemc.sensitive"(%25, %25) : (!systemc.signal<i16>, !systemc.signal<i16>) -> ()
      "systemc.thread"(%28) : (() -> ()) -> ()
      "systemc.sensitive"(%arg8) : (!systemc.in<index>) -> ()
    }) : () -> ()
  }) : () -> ()
  "systemc.cpp.func"() <{argNames = ["a9", "a10", "a11"], function_type = (() -> (), !systemc.biguint<294>, si16) -> !systemc.bv<27>, sym_name = "f8"}> ({
  ^bb0(%arg4: () -> (), %arg5: !systemc.biguint<294>, %arg6: si16):
    %20 = "emitc.constant"() <{value = 0 : index}> : () -> index
    %21 = "emitc.constant"() <{value = 3 : index}> : () -> index
    %22 = "emitc.constant"() <{value = 1 : index}> : () -> index
    "emitc.for"(%20, %21, %22) ({
    ^bb0(%arg7: index):
      "emitc.yield"() : () -> ()
    }) : (index, index, index) -> ()
    %23 = "hw.constant"() <{value = -1 : si16}> : () -> si16
    %24 = "systemc.cpp.call"(%arg4, %arg5, %23) <{callee = @f8}> : (() -> (), !systemc.biguint<294>, si16) -> !systemc.bv<27>
    "systemc.cpp.return"(%24) : (!systemc.bv<27>) -> ()
  }) : () -> ()
  "systemc.cpp.func"() <{argNames = ["a13", "a b", "a14"], function_type = (!systemc.logic, !systemc.lv<89>, si16) -> !emitc.opaque<"long">, sym_name = "f12"}> ({
  ^bb0(%arg1: !systemc.logic, %arg2: !systemc.lv<89>, %arg3: si16):
    %12 = "systemc.cpp.variable"() : () -> (() -> ())
    %13 = "systemc.cpp.variable"() <{name = "v15"}> : () -> !systemc.biguint<294>
    %14 = "hw.constant"() <{value = -1 : si16}> : () -> si16
    %15 = "systemc.cpp.call"(%12, %13, %14) : (() -> (), !systemc.biguint<294>, si16) -> !systemc.bv<27>
    %16 = "hw.constant"() <{value = -32768 : si16}> : () -> si16
    %17 = "systemc.cpp.call"(%arg1, %arg2, %16) <{callee = @f12}> : (!systemc.logic, !systemc.lv<89>, si16) -> !emitc.opaque<"long">
    %18 = "hw.constant"() <{value = 0 : ui16}> : () -> ui16
    %19 = "emitc.cast"(%18) : (ui16) -> !emitc.opaque<"long">
    "systemc.cpp.return"(%19) : (!emitc.opaque<"long">) -> ()
  }) : () -> ()
  "systemc.module"() <{portNames = ["p17"], sym_name = "M16"}> ({
  ^bb0(%arg0: !systemc.out<!systemc.uint<25>>):
    %0 = "systemc.signal"() <{name = "s22"}> : () -> !systemc.signal<index>
    %1 = "systemc.instance.decl"() <{name = "u18"}> : () -> !systemc.module<"M0">
    %2 = "systemc.instance.decl"() <{name = "u19"}> : () -> !systemc.module<"M0">
    %3 = "systemc.func"() <{name = "h20"}> ({
    ^bb0:
    }) : () -> (() -> ())
    %4 = "systemc.func"() <{name = "h21"}> ({
      %5 = "systemc.cpp.call_indirect"(%3) : (() -> ()) -> !systemc.bv<118>
      %6 = "systemc.cpp.variable"() <{name = "v23"}> : () -> (() -> ())
      %7 = "systemc.cpp.variable"() <{name = "v24"}> : () -> !systemc.biguint<294>
      %8 = "hw.constant"() <{value = 470 : si16}> : () -> si16
      %9 = "hw.constant"() <{value = -1 : si16}> : () -> si16
      %10 = "emitc.rem"(%8, %9) : (si16, si16) -> si16
      %11 = "systemc.cpp.call"(%6, %7, %10) <{callee = @f8}> : (() -> (), !systemc.biguint<294>, si16) -> !systemc.bv<27>
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.thread"(%3) : (() -> ()) -> ()
      "systemc.sensitive"(%arg0) : (!systemc.out<!systemc.uint<25>>) -> ()
      "systemc.thread"(%4) : (() -> ()) -> ()
      "systemc.sensitive"(%arg0, %arg0) : (!systemc.out<!systemc.uint<25>>, !systemc.out<!systemc.uint<25>>) -> ()
      "systemc.instance.bind_port"(%2, %0) <{portName = "p1"}> : (!systemc.module<"M0">, !systemc.signal<index>) -> ()
    }) : () -> ()
  }) : () -> ()
}) : () -> ()

// The export draws these errors, and no others:
// ERROR 25: 'emitc.func' has 0 operands and 1 results, which its definition does not allow
// ERROR 36: 'emitc.func' has 3 operands and 2 results, which its definition does not allow
// ERROR 53: no emission pattern found for type '() -> ()'
// ERROR 68: no emission pattern found for type '() -> ()'
// ERROR 68: 'systemc.cpp.variable' op requires attribute 'name'
// ERROR 88: no emission pattern found for type '() -> ()'
