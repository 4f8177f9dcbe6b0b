// The design that the fuzz input null-attributes-12 built, before the
// generator read its bytes through FuzzedDataProvider. Operands that the
// parser cannot see (defined in another region) are emitc.literal results.
"builtin.module"() ({
  "emitc.include"() <{include = "systemc.h", is_standard_include}> : () -> ()
  "systemc.cpp.func"() <{argNames = ["a1", "a2", "a3"], function_type = (i64, !systemc.int<53>, !systemc.uint<34>) -> index, sym_name = "f0"}> ({
  ^bb0(%arg14: i64, %arg15: !systemc.int<53>, %arg16: !systemc.uint<34>):
    %109 = "emitc.bitwise_or"(%arg14, %arg15) : (i64, !systemc.int<53>) -> index
    %110 = "systemc.cpp.variable"() <{name = "v4"}> : () -> index
    %111 = "emitc.bitwise_and"(%109, %110) : (index, index) -> index
    "systemc.cpp.return"(%111) : (index) -> ()
  }) : () -> ()
  "systemc.module"() <{portNames = [], sym_name = "M5"}> ({
    %99 = "systemc.signal"() : () -> !systemc.signal<!systemc.out<ui1000>>
    %100 = "systemc.signal"() <{name = "s6"}> : () -> !systemc.signal<si8>
    %101 = "systemc.func"() <{name = "h7"}> ({
      %103 = "hw.constant"() <{value = 0 : i64}> : () -> i64
      %104 = "systemc.cpp.variable"() <{name = "v8"}> : () -> !systemc.int<53>
      %105 = "systemc.cpp.variable"() <{name = "v9"}> : () -> !systemc.uint<34>
      %106 = "systemc.cpp.call"(%103, %104, %105) <{callee = @f0}> : (i64, !systemc.int<53>, !systemc.uint<34>) -> index
      %107 = "emitc.literal"() <{value = "outside"}> : () -> index
      "systemc.sensitive"(%107) : (index) -> ()
      %108 = "systemc.signal.read"(%99) : (!systemc.signal<!systemc.out<ui1000>>) -> !systemc.out<ui1000>
      "systemc.signal.write"(%99, %108) : (!systemc.signal<!systemc.out<ui1000>>, !systemc.out<ui1000>) -> ()
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.thread"(%101) : (() -> ()) -> ()
      "systemc.sensitive"() : () -> ()
      %102 = "hw.constant"() <{value = -128 : si8}> : () -> si8
      "systemc.signal.write"(%100, %102) : (!systemc.signal<si8>, si8) -> ()
    }) : () -> ()
    "systemc.cpp.destructor"() ({
    ^bb0:
    }) : () -> ()
  }) : () -> ()
  "systemc.module"() <{portNames = ["p11", "p12", "p13"], sym_name = "M10"}> ({
  ^bb0(%arg11: !systemc.inout<!systemc.logic>, %arg12: !systemc.inout<i1>, %arg13: !systemc.out<!systemc.lv<88>>):
    %95 = "systemc.instance.decl"() <{name = "u14"}> : () -> !systemc.module<"M5">
    %96 = "systemc.instance.decl"() <{name = "u15"}> : () -> !systemc.module<"M5">
    %97 = "systemc.func"() <{name = "h16"}> ({
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.thread"(%97) : (() -> ()) -> ()
      "systemc.sensitive"(%arg11, %arg13, %arg11) : (!systemc.inout<!systemc.logic>, !systemc.out<!systemc.lv<88>>, !systemc.inout<!systemc.logic>) -> ()
    }) : () -> ()
    "systemc.cpp.destructor"() ({
      "systemc.cpp.call_indirect"(%97) : (() -> ()) -> ()
      %98 = "emitc.cast"(%97) : (() -> ()) -> !systemc.logic
    }) : () -> ()
  }) : () -> ()
  "systemc.module"() <{portNames = ["p18"], sym_name = "M17"}> ({
  ^bb0(%arg8: !systemc.in<si16>):
    %45 = "systemc.signal"() <{name = "s24"}> : () -> !systemc.signal<!systemc.lv<88>>
    %46 = "systemc.signal"() <{name = "s23"}> : () -> !systemc.signal<!systemc.logic>
    %47 = "systemc.instance.decl"() <{name = "u19"}> : () -> !systemc.module<"M10">
    %48 = "systemc.func"() <{name = "h20"}> ({
      %90 = "hw.constant"() <{value = -1 : si64}> : () -> si64
      %91 = "systemc.cpp.variable"(%90) <{name = "v29"}> : (si64) -> si64
      %92 = "emitc.variable"() <{value = 24 : ui64}> {name = "e30"} : () -> !emitc.lvalue<ui64>
      %93 = "emitc.literal"() <{value = "outside"}> : () -> ((!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>)
      %94 = "emitc.literal"() <{value = "outside"}> : () -> index
      "systemc.cpp.assign"(%93, %94) : ((!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>, index) -> ()
    }) : () -> (() -> ())
    %49 = "systemc.func"() <{name = "h21"}> ({
      %82 = "emitc.variable"() <{value = 45 : index}> {name = "e31"} : () -> !emitc.lvalue<index>
      %83 = "hw.constant"() <{value = -9223372036854775808 : i64}> : () -> i64
      %84 = "emitc.literal"() <{value = "outside"}> : () -> (() -> ())
      "emitc.call_opaque"(%84) <{args = [], callee = "c32"}> : (() -> ()) -> ()
      %85 = "emitc.literal"() <{value = "outside"}> : () -> (() -> ())
      %86 = "emitc.dereference"(%85) : (() -> ()) -> !emitc.lvalue<i1>
      %87 = "emitc.literal"() <{value = "outside"}> : () -> i64
      %88 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.int<53>
      %89 = "systemc.cpp.call"(%83, %87, %86, %88) <{callee = @f0}> : (i64, i64, !emitc.lvalue<i1>, !systemc.int<53>) -> index
    }) : () -> (() -> ())
    %50 = "systemc.func"() <{name = "h22"}> ({
      %76 = "hw.constant"() <{value = 968 : ui32}> : () -> ui32
      %77 = "emitc.cast"(%76) : (ui32) -> i32
      %78 = "hw.constant"() <{value = 65535 : ui16}> : () -> ui16
      %79 = "emitc.cast"(%78) : (ui16) -> i32
      %80 = "emitc.div"(%77, %79) : (i32, i32) -> i32
      %81 = "systemc.cpp.variable"(%80) <{name = "v33"}> : (i32) -> i32
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.thread"(%48) : (() -> ()) -> ()
      "systemc.sensitive"(%arg8, %arg8, %arg8) : (!systemc.in<si16>, !systemc.in<si16>, !systemc.in<si16>) -> ()
      "systemc.thread"(%49) : (() -> ()) -> ()
      "systemc.sensitive"(%arg8, %arg8, %arg8) : (!systemc.in<si16>, !systemc.in<si16>, !systemc.in<si16>) -> ()
      "systemc.thread"(%50) : (() -> ()) -> ()
      "systemc.sensitive"(%arg8, %arg8, %arg8) : (!systemc.in<si16>, !systemc.in<si16>, !systemc.in<si16>) -> ()
      "systemc.instance.bind_port"(%47, %46) : (!systemc.module<"M10">, !systemc.signal<!systemc.logic>) -> ()
      "systemc.instance.bind_port"(%47, %45) <{portName = "p13"}> : (!systemc.module<"M10">, !systemc.signal<!systemc.lv<88>>) -> ()
      "emitc.cmp"(%50) ({
        "emitc.yield"() : () -> ()
      }, {
        %59 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.signal<!systemc.out<ui1000>>
        %60 = "emitc.do"(%59, %45) {callee = @nowhere} : (!systemc.signal<!systemc.out<ui1000>>, !systemc.signal<!systemc.lv<88>>) -> !systemc.int<1>
        %61 = "emitc.constant"() <{value = 0 : index}> : () -> index
        %62 = "emitc.constant"() <{value = 2 : index}> : () -> index
        %63 = "emitc.constant"() <{value = 1 : index}> : () -> index
        "emitc.for"(%61, %62, %63) ({
        ^bb0(%arg10: index):
          %65 = "emitc.func"() ({
            %75 = "emitc.literal"() <{value = "outside"}> : () -> index
            "systemc.sensitive"(%75) : (index) -> ()
          }) {cases = array<i64: 1, -1>} : () -> index
          %66 = "hw.constant"() <{value = -9223372036854775808 : i64}> : () -> i64
          %67 = "emitc.bitwise_right_shift"(%48, %66) : (() -> (), i64) -> i64
          %68 = "systemc.cpp.variable"() <{name = "v25"}> : () -> !systemc.int<53>
          %69 = "systemc.cpp.variable"() <{name = "v26"}> : () -> !systemc.uint<34>
          %70 = "systemc.cpp.call"(%67, %68, %69) <{callee = @f0}> : (i64, !systemc.int<53>, !systemc.uint<34>) -> index
          %71 = "hw.constant"() <{value = 0 : i64}> : () -> i64
          %72 = "systemc.cpp.call"(%71, %68, %69) <{callee = @f0}> : (i64, !systemc.int<53>, !systemc.uint<34>) -> index
          %73 = "emitc.cmp"(%arg10, %72) <{predicate = 4 : i64}> : (index, index) -> i1
          "emitc.if"(%73) ({
            "emitc.yield"() : () -> ()
          }, {
            %74 = "systemc.signal.read"(%46) : (!systemc.signal<!systemc.logic>) -> !systemc.logic
            "systemc.signal.write"(%46, %74) : (!systemc.signal<!systemc.logic>, !systemc.logic) -> ()
            "emitc.yield"() : () -> ()
          }) : (i1) -> ()
          "emitc.yield"() : () -> ()
        }) : (index, index, index) -> ()
        %64 = "emitc.literal"() <{value = "outside"}> : () -> (() -> ())
        "emitc.yield"(%64) : (() -> ()) -> ()
      }, {
        %53 = "emitc.constant"() <{value = 0 : index}> : () -> index
        %54 = "emitc.constant"() <{value = 3 : index}> : () -> index
        %55 = "emitc.constant"() <{value = 1 : index}> : () -> index
        "emitc.for"(%53, %54, %55) ({
        ^bb0(%arg9: index):
          "systemc.cpp.return"() : () -> ()
          "emitc.yield"() : () -> ()
        }) : (index, index, index) -> ()
        %56 = "emitc.constant"() <{value = #emitc.opaque<"NULL">}> : () -> !systemc.lv<65>
        %57 = "systemc.cpp.member_access"(%56) <{accessKind = 0 : i32}> : (!systemc.lv<65>) -> !emitc.opaque<"int">
        %58 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.uint<34>
        "emitc.yield"(%58) : (!systemc.uint<34>) -> ()
      }) : (() -> ()) -> ()
      %51 = "systemc.cpp.variable"() <{name = "v27"}> : () -> ((!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>)
      %52 = "systemc.cpp.variable"(%51) <{name = "v28"}> : ((!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>) -> ((!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>)
    }) : () -> ()
  }) : () -> ()
  "systemc.module"() <{portNames = ["p35", "p36"], sym_name = "M34"}> ({
  ^bb0(%arg5: !systemc.out<!systemc.module<"No\0ASuch">>, %arg6: !systemc.out<!systemc.uint<5>>):
    %22 = "systemc.signal"() <{name = "s37"}> : () -> !systemc.signal<si16>
    %23 = "systemc.instance.decl"() <{name = "u38"}> : () -> !systemc.module<"M17">
    %24 = "systemc.instance.decl"() <{name = "u39"}> : () -> !systemc.module<"M5">
    %25 = "systemc.func"() <{name = "h40"}> ({
      %33 = "systemc.cpp.variable"() <{name = "v41"}> : () -> !systemc.lv<96>
      %34 = "hw.constant"() <{value = true}> : () -> i1
      "emitc.if"(%34) ({
        %42 = "emitc.constant"() <{value = 0 : index}> : () -> index
        %43 = "emitc.constant"() <{value = 3 : index}> : () -> index
        %44 = "emitc.constant"() <{value = 1 : index}> : () -> index
        "emitc.for"(%42, %43, %44) ({
        ^bb0(%arg7: index):
          "systemc.cpp.return"() : () -> ()
          "systemc.cpp.return"(%arg5) : (!systemc.out<!systemc.module<"No\0ASuch">>) -> ()
          "emitc.yield"() : () -> ()
        }) : (index, index, index) -> ()
        "emitc.yield"() : () -> ()
      }, {
      }) : (i1) -> ()
      %35 = "systemc.cpp.variable"() <{name = "v42"}> : () -> !systemc.uint<5>
      "systemc.signal.write"(%arg6, %35) : (!systemc.out<!systemc.uint<5>>, !systemc.uint<5>) -> ()
      %36 = "emitc.literal"() <{value = "outside"}> : () -> si16
      %37 = "emitc.literal"() <{value = "outside"}> : () -> i32
      %38 = "emitc.literal"() <{value = "outside"}> : () -> index
      "emitc.get_global"(%36, %37, %38) ({
      }, {
      }) {value = "{"} : (si16, i32, index) -> ()
      %39 = "emitc.literal"() <{value = "outside"}> : () -> index
      %40 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.in<si16>
      %41:2 = "emitc.subscript"(%39, %40) {value = "{"} : (index, !systemc.in<si16>) -> (!systemc.logic, i16)
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.method"(%25) : (() -> ()) -> ()
      "systemc.sensitive"(%arg6) : (!systemc.out<!systemc.uint<5>>) -> ()
      %26 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.uint<34>
      %27 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.logic
      "systemc.cpp.return"(%26, %27) : (!systemc.uint<34>, !systemc.logic) -> ()
      %28 = "hw.constant"() <{value = 192 : si16}> : () -> si16
      %29 = "hw.constant"() <{value = 586 : si16}> : () -> si16
      %30 = "systemc.signal.read"(%22) : (!systemc.signal<si16>) -> si16
      %31 = "emitc.bitwise_xor"(%29, %30) : (si16, si16) -> si16
      %32 = "emitc.sub"(%28, %31) : (si16, si16) -> si16
      "systemc.signal.write"(%22, %32) : (!systemc.signal<si16>, si16) -> ()
    }) : () -> ()
  }) : () -> ()
  "systemc.module"() <{portNames = ["p44", "p45", "p46", "p47"], sym_name = "M43"}> ({
  ^bb0(%arg0: !systemc.in<!systemc.bigint<109>>, %arg1: !systemc.in<!systemc.int<27>>, %arg2: !systemc.in<si32>, %arg3: !systemc.in<!systemc.uint<63>>):
    %0 = "systemc.signal"() <{name = "s52"}> : () -> !systemc.signal<!systemc.uint<5>>
    %1 = "systemc.signal"() <{name = "s51"}> : () -> !systemc.signal<!systemc.module<"No\0ASuch">>
    %2 = "systemc.instance.decl"() <{name = "u48"}> : () -> !systemc.module<"M34">
    %3 = "systemc.instance.decl"() <{name = "u49"}> : () -> !systemc.module<"M34">
    %4 = "systemc.func"() <{name = "h50"}> ({
      %7 = "emitc.constant"() <{value = 0 : index}> : () -> index
      %8 = "emitc.constant"() <{value = 3 : index}> : () -> index
      %9 = "emitc.constant"() <{value = 1 : index}> : () -> index
      "emitc.for"(%7, %8, %9) ({
      ^bb0(%arg4: index):
        %15 = "emitc.variable"() <{value = 34 : ui16}> {name = "e55"} : () -> !emitc.lvalue<ui16>
        %16 = "hw.constant"() <{value = 0 : i64}> : () -> i64
        %17 = "systemc.cpp.variable"() <{name = "v56"}> : () -> !systemc.int<53>
        %18 = "systemc.cpp.variable"() <{name = "v57"}> : () -> !systemc.uint<34>
        %19 = "systemc.cpp.call"(%16, %17, %18) <{callee = @f0}> : (i64, !systemc.int<53>, !systemc.uint<34>) -> index
        %20 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.module<"">
        %21 = "emitc.literal"() <{value = "outside"}> : () -> !systemc.module<"">
        "systemc.cpp.assign"(%20, %21) : (!systemc.module<"">, !systemc.module<"">) -> ()
        "emitc.yield"() : () -> ()
      }) : (index, index, index) -> ()
      %10 = "emitc.call_opaque"() <{callee = "c58"}> : () -> index
      %11 = "emitc.cast"(%10) : (index) -> !systemc.bigint<116>
      %12 = "systemc.cpp.variable"() <{name = "v59"}> : () -> !systemc.int<53>
      %13 = "systemc.cpp.variable"() <{name = "v60"}> : () -> !systemc.uint<34>
      %14 = "systemc.cpp.call"(%11, %12, %13) <{callee = @f0}> : (!systemc.bigint<116>, !systemc.int<53>, !systemc.uint<34>) -> index
    }) : () -> (() -> ())
    "systemc.ctor"() ({
      "systemc.instance.bind_port"(%2, %1) <{portName = "p35"}> : (!systemc.module<"M34">, !systemc.signal<!systemc.module<"No\0ASuch">>) -> ()
      "systemc.instance.bind_port"(%2, %0) <{portName = "p36"}> : (!systemc.module<"M34">, !systemc.signal<!systemc.uint<5>>) -> ()
      "systemc.instance.bind_port"(%3, %1) <{portName = "p35"}> : (!systemc.module<"M34">, !systemc.signal<!systemc.module<"No\0ASuch">>) -> ()
      %5 = "systemc.cpp.variable"() <{name = "v53"}> : () -> !systemc.module<"">
      %6 = "systemc.cpp.variable"(%5) <{name = "v54"}> : (!systemc.module<"">) -> !systemc.module<"">
    }) : () -> ()
  }) : () -> ()
}) : () -> ()

// The export draws these errors, and no others:
// ERROR 14: no emission pattern found for type 'ui1000'
// ERROR 14: 'systemc.signal' op requires attribute 'name'
// ERROR 40: 'systemc.func' op has no body block
// ERROR 90: 'systemc.instance.bind_port' op requires attribute 'portName'
// ERROR 92: 'emitc.cmp' has 1 operands and 0 results, which its definition does not allow
// ERROR 139: no emission pattern found for type '(!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>'
// ERROR 140: no emission pattern found for type '(!systemc.signal<tensor<4xi32>>) -> !emitc.ptr<() -> ()>'
// ERROR 169: 'emitc.get_global' has 3 operands and 0 results, which its definition does not allow
// ERROR 174: 'emitc.subscript' has 2 operands and 2 results, which its definition does not allow
// ERROR 181: no emission pattern found for 'systemc.cpp.return'
