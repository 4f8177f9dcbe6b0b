//===- SystemCOps.td - SystemC operations ------------------*- tablegen -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_TD
#define KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_TD

include "korvo/Dialect/SystemC/SystemCDialect.td"
include "korvo/Dialect/SystemC/SystemCEnums.td"
include "korvo/Dialect/SystemC/SystemCTypes.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"

class SystemC_Op<string mnemonic, list<Trait> traits = []>
    : Op<SystemC_Dialect, mnemonic, traits>;

//===----------------------------------------------------------------------===//
// Type constraints
//===----------------------------------------------------------------------===//

def SystemC_FuncHandleType : Type<
    CPred<"::korvo::systemc::isFuncHandleType($_self)">,
    "function handle '() -> ()'", "::mlir::FunctionType">,
    BuildableType<"$_builder.getFunctionType({}, {})">;

def SystemC_ReadableChannelType
    : AnyTypeOf<[SystemC_InputType, SystemC_InOutType, SystemC_SignalType],
                "in, inout or signal type">;
def SystemC_WritableChannelType
    : AnyTypeOf<[SystemC_OutputType, SystemC_InOutType, SystemC_SignalType],
                "out, inout or signal type">;

def SystemC_EmitCPointerType : Type<
    CPred<"::llvm::isa<::mlir::emitc::PointerType>($_self)">,
    "emitc pointer type", "::mlir::emitc::PointerType">;

// The parser applies the transform before the verifier has seen `lhs`, so a
// non-channel type maps to itself instead of to a null type.
class SystemC_MatchesChannelBaseType<string channel, string value>
    : TypesMatchWith<value # " type is the base type of " # channel,
                     channel, value,
                     "::korvo::systemc::getChannelBaseTypeOrSelf($_self)">;

//===----------------------------------------------------------------------===//
// Module structure
//===----------------------------------------------------------------------===//

def SystemC_SCModuleOp : SystemC_Op<"module", [
    IsolatedFromAbove, Symbol, GraphRegionNoTerminator,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>
  ]> {
  let summary = "An sc_module whose body arguments are its ports";
  let description = [{
    The port names default to the names of the body arguments:

    ```mlir
    systemc.module @Top(%clk: !systemc.in<i1>, %out: !systemc.out<i32>) {
    }
    ```

    The body is a graph region, so a constructor may register a member
    function that is defined after it.
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, StrArrayAttr:$portNames);
  let regions = (region SizedRegion<1>:$body);
  let builders = [
    // Also creates the body, with one argument per port.
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::ArrayAttr":$portNames,
                   "::mlir::TypeRange":$portTypes), [{
      build($_builder, $_state, name, portNames);
      ::mlir::Block &body = $_state.regions.front()->emplaceBlock();
      for (::mlir::Type type : portTypes)
        body.addArgument(type, $_state.location);
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    ::llvm::StringRef getModuleName() { return getSymName(); }
    // Empty for a module whose body has no block.
    ::mlir::TypeRange getArgumentTypes();
  }];
}

class SystemC_MemberBodyOp<string mnemonic, list<Trait> traits = []>
    : SystemC_Op<mnemonic, !listconcat(traits, [NoTerminator, SingleBlock])> {
  let regions = (region SizedRegion<1>:$body);
  let hasVerifier = 1;
}

def SystemC_CtorOp : SystemC_MemberBodyOp<"ctor"> {
  let summary = "The module constructor";
  let description = [{
    The module's constructor, `SC_CTOR(M) { ... }`: it registers member
    functions as processes, with their sensitivity, and binds the ports of
    instances. A module has at most one.

    ```mlir
    systemc.module @Blink(%clk: !systemc.in<i1>) {
      systemc.ctor {
        systemc.method %toggle
        systemc.sensitive %clk : !systemc.in<i1>
      }
      %toggle = systemc.func "toggle" {
      }
    }
    ```

    The constructor becomes
    `SC_CTOR(Blink) { SC_METHOD(toggle); sensitive << clk; }`.
  }];
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def SystemC_DestructorOp : SystemC_MemberBodyOp<"cpp.destructor"> {
  let summary = "The module destructor";
  let description = [{
    The module's destructor, `~M() override { ... }`, for example to free what
    the module created with `systemc.cpp.new`.

    ```mlir
    systemc.module @Owner() {
      %buffer = systemc.cpp.variable "buffer" : !emitc.ptr<i32>
      systemc.cpp.destructor {
        systemc.cpp.delete %buffer : !emitc.ptr<i32>
      }
    }
    ```
  }];
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def SystemC_SCFuncOp : SystemC_MemberBodyOp<"func", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "A member function, registered as a method or thread";
  let description = [{
    A member function `void name()` of the enclosing module. Its result is a
    handle (`() -> ()`) that `systemc.method` and `systemc.thread` register
    and `systemc.cpp.call_indirect` calls.

    ```mlir
    systemc.module @Pass(%in: !systemc.in<i8>, %out: !systemc.out<i8>) {
      systemc.ctor {
        systemc.method %copy
        systemc.sensitive %in : !systemc.in<i8>
      }
      %copy = systemc.func "copy" {
        %v = systemc.signal.read %in : !systemc.in<i8>
        systemc.signal.write %out, %v : !systemc.out<i8>
      }
    }
    ```

    `copy` becomes `void copy() { out.write(in.read()); }`.
  }];
  let arguments = (ins StrAttr:$name);
  let results = (outs SystemC_FuncHandleType:$handle);
  let builders = [
    // Also creates the empty body.
    OpBuilder<(ins "::llvm::StringRef":$name), [{
      build($_builder, $_state, $_builder.getFunctionType({}, {}), name);
      $_state.regions.front()->emplaceBlock();
    }]>
  ];
  let assemblyFormat = "$name attr-dict-with-keyword $body";
}

def SystemC_MethodOp : SystemC_Op<"method"> {
  let summary = "Registers a member function as an SC_METHOD";
  let description = [{
    `SC_METHOD(f);` in the constructor: the kernel runs `f` to completion
    whenever a signal of its sensitivity list changes. See `systemc.ctor` for
    an example.
  }];
  let arguments = (ins SystemC_FuncHandleType:$funcHandle);
  let assemblyFormat = "$funcHandle attr-dict";
}

def SystemC_ThreadOp : SystemC_Op<"thread"> {
  let summary = "Registers a member function as an SC_THREAD";
  let description = [{
    `SC_THREAD(f);` in the constructor: the kernel starts `f` once, as a
    thread that may wait.

    ```mlir
    emitc.include <"systemc.h">
    systemc.module @Stimulus(%out: !systemc.out<i1>) {
      systemc.ctor {
        systemc.thread %run
      }
      %run = systemc.func "run" {
        %one = hw.constant 1 : i1
        systemc.signal.write %out, %one : !systemc.out<i1>
        emitc.call_opaque "wait"() {args = [10 : i32, #emitc.opaque<"SC_NS">]} : () -> ()
      }
    }
    ```
  }];
  let arguments = (ins SystemC_FuncHandleType:$funcHandle);
  let assemblyFormat = "$funcHandle attr-dict";
}

def SystemC_SensitiveOp : SystemC_Op<"sensitive"> {
  let summary = "Adds to the sensitivity list of the last registration";
  let description = [{
    `sensitive << a << b;`: adds ports, signals or event finders (such as
    `clk.pos()`, reached with `systemc.cpp.member_access` and
    `systemc.cpp.call_indirect`) to the sensitivity of the process registered
    last. See `systemc.ctor` for an example.
  }];
  let arguments = (ins Variadic<AnyType>:$sensitivities);
  let assemblyFormat = [{
    ($sensitivities^ `:` type($sensitivities))? attr-dict
  }];
}

//===----------------------------------------------------------------------===//
// Signals and instances
//===----------------------------------------------------------------------===//

def SystemC_SignalOp : SystemC_Op<"signal", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "Declares an sc_signal member";
  let description = [{
    A member `sc_signal<T> name;` of the module. With `named`, the name is
    passed to the signal's constructor (`sc_signal<T> SC_NAMED(name);`), so
    that SystemC reports and traces it under that name.

    ```mlir
    systemc.module @Reg(%d: !systemc.in<i32>) {
      %state = systemc.signal "state" named : !systemc.signal<i32>
      %shadow = systemc.signal "shadow" : !systemc.signal<i32>
    }
    ```
  }];
  let arguments = (ins StrAttr:$name, UnitAttr:$named);
  let results = (outs SystemC_SignalType:$signal);
  let assemblyFormat = [{
    $name (`named` $named^)? attr-dict `:` qualified(type($signal))
  }];
}

def SystemC_SignalWriteOp : SystemC_Op<"signal.write", [
    SystemC_MatchesChannelBaseType<"dest", "value">
  ]> {
  let summary = "Writes a value to a port or signal";
  let description = [{
    `dest.write(value);` for an output or inout port or a signal; the value
    has the channel's base type. A signal's new value is seen after the
    current delta cycle, as in SystemC.

    ```mlir
    systemc.module @Drive(%out: !systemc.out<i8>) {
      %write = systemc.func "write" {
        %v = hw.constant 42 : i8
        systemc.signal.write %out, %v : !systemc.out<i8>
      }
    }
    ```
  }];
  let arguments = (ins SystemC_WritableChannelType:$dest, AnyType:$value);
  let assemblyFormat = [{
    $dest `,` $value attr-dict `:` qualified(type($dest))
  }];
}

def SystemC_SignalReadOp : SystemC_Op<"signal.read", [
    SystemC_MatchesChannelBaseType<"input", "value">
  ]> {
  let summary = "Reads the current value of a port or signal";
  let description = [{
    `input.read()`, an expression of the channel's base type, for an input or
    inout port or a signal. It is written where its result is used. See
    `systemc.func` for an example.
  }];
  let arguments = (ins SystemC_ReadableChannelType:$input);
  let results = (outs AnyType:$value);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input), [{
      build($_builder, $_state, getChannelBaseTypeOrSelf(input.getType()),
            input);
    }]>
  ];
  let assemblyFormat = "$input attr-dict `:` qualified(type($input))";
}

def SystemC_InstanceDeclOp : SystemC_Op<"instance.decl", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "Declares a member instance of another module";
  let description = [{
    A member `Sub name;`, an instance of the module `Sub`, whose ports the
    constructor binds with `systemc.instance.bind_port`.

    ```mlir
    systemc.module @Sub(%in: !systemc.in<i32>) {
    }
    systemc.module @Top() {
      %wire = systemc.signal "wire" : !systemc.signal<i32>
      %sub = systemc.instance.decl "sub" : !systemc.module<"Sub">
      systemc.ctor {
        systemc.instance.bind_port %sub["in"] to %wire
            : !systemc.module<"Sub">, !systemc.signal<i32>
      }
    }
    ```

    The constructor binds with `sub.in(wire);`.
  }];
  let arguments = (ins StrAttr:$name);
  let results = (outs SystemC_ModuleType:$instanceHandle);
  let assemblyFormat = [{
    $name attr-dict `:` qualified(type($instanceHandle))
  }];
}

def SystemC_BindPortOp : SystemC_Op<"instance.bind_port"> {
  let summary = "Binds a port of an instance to a channel";
  let description = [{
    `instance.port(channel);` in the constructor: binds the named port of an
    instance to a signal or to a port of the enclosing module. See
    `systemc.instance.decl` for an example.
  }];
  let arguments = (ins SystemC_ModuleType:$instance, AnyType:$channel,
                       StrAttr:$portName);
  let assemblyFormat = [{
    $instance `[` $portName `]` `to` $channel attr-dict `:`
    qualified(type($instance)) `,` qualified(type($channel))
  }];
}

//===----------------------------------------------------------------------===//
// C++ subset
//===----------------------------------------------------------------------===//

def SystemC_VariableOp : SystemC_Op<"cpp.variable", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "Declares a variable, optionally initialized";
  let description = [{
    A variable `T name;` or `T name = init;`: a local in a function body, or a
    member at module level. Its result stands for the variable: reading it
    reads the variable, and `systemc.cpp.assign` writes it.

    ```mlir
    systemc.cpp.func @twice(%a: i32) -> i32 {
      %x = systemc.cpp.variable "x" = %a : i32
      %y = systemc.cpp.variable "y" : i32
      systemc.cpp.assign %y = %x : i32
      systemc.cpp.return %y : i32
    }
    ```
  }];
  let arguments = (ins StrAttr:$name, Optional<AnyType>:$init);
  let results = (outs AnyType:$variable);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def SystemC_NewOp : SystemC_Op<"cpp.new"> {
  let summary = "Creates an object on the heap";
  let description = [{
    `new T(args)`, a pointer to a heap object of the pointee type.

    ```mlir
    systemc.cpp.func @make(%size: i32) {
      %p = systemc.cpp.new(%size) : (i32) -> !emitc.ptr<!emitc.opaque<"Buffer">>
      systemc.cpp.delete %p : !emitc.ptr<!emitc.opaque<"Buffer">>
    }
    ```
  }];
  let arguments = (ins Variadic<AnyType>:$args);
  let results = (outs SystemC_EmitCPointerType:$pointer);
  let assemblyFormat = [{
    `(` $args `)` attr-dict `:` functional-type($args, $pointer)
  }];
}

def SystemC_DeleteOp : SystemC_Op<"cpp.delete"> {
  let summary = "Destroys an object created by systemc.cpp.new";
  let description = [{
    `delete pointer;`. See `systemc.cpp.new` for an example.
  }];
  let arguments = (ins AnyType:$pointer);
  let assemblyFormat = "$pointer attr-dict `:` qualified(type($pointer))";
}

def SystemC_AssignOp : SystemC_Op<"cpp.assign", [
    AllTypesMatch<["dest", "source"]>
  ]> {
  let summary = "Assigns a value to a variable";
  let description = [{
    `dest = source;`, where `dest` is a variable. See `systemc.cpp.variable`
    for an example.
  }];
  let arguments = (ins AnyType:$dest, AnyType:$source);
  let assemblyFormat = [{
    $dest `=` $source attr-dict `:` qualified(type($dest))
  }];
}

def SystemC_MemberAccessOp : SystemC_Op<"cpp.member_access"> {
  let summary = "Reads a member through an object (dot) or a pointer (arrow)";
  let description = [{
    `object.member` (`dot`) or `pointer->member` (`arrow`), written where it
    is used. A member function is reached as a function-typed member and
    called with `systemc.cpp.call_indirect`.

    ```mlir
    systemc.cpp.func @field(%s: !emitc.opaque<"Pair">, %p: !emitc.ptr<!emitc.opaque<"Pair">>) -> i32 {
      %a = systemc.cpp.member_access %s dot "first" : (!emitc.opaque<"Pair">) -> i32
      %b = systemc.cpp.member_access %p arrow "second" : (!emitc.ptr<!emitc.opaque<"Pair">>) -> i32
      systemc.cpp.assign %a = %b : i32
      systemc.cpp.return %a : i32
    }
    ```
  }];
  let arguments = (ins AnyType:$object, StrAttr:$memberName,
                       SystemC_MemberAccessKindAttr:$accessKind);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $object custom<MemberAccessKind>($accessKind) $memberName attr-dict `:`
    functional-type($object, $result)
  }];
  let hasVerifier = 1;
}

def SystemC_FuncOp : SystemC_Op<"cpp.func", [
    // A free function sees only its arguments, so passes may run on each
    // body on its own.
    IsolatedFromAbove, NoTerminator,
    DeclareOpInterfaceMethods<FunctionOpInterface, ["verifyBody"]>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>
  ]> {
  let summary = "A free C++ function: a declaration, or a definition";
  let description = [{
    The argument names default to the names of the body arguments, or of the
    declared arguments:

    ```mlir
    systemc.cpp.func externC @scale(%a: i32, %b: i32) -> i32 {
      systemc.cpp.return %a : i32
    }
    systemc.cpp.func @decl(i32, i32) -> i32
    systemc.cpp.func @named(%a: i32)
    systemc.cpp.func private @local(i32)
    ```

    `private` limits the symbol to the enclosing module, as for `func.func`:
    `--symbol-dce` may then remove it when nothing calls it.
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<FunctionType>:$function_type,
                       StrArrayAttr:$argNames,
                       UnitAttr:$externC,
                       OptionalAttr<StrAttr>:$sym_visibility,
                       OptionalAttr<DictArrayAttr>:$arg_attrs,
                       OptionalAttr<DictArrayAttr>:$res_attrs);
  // A body may end without a return, as a void C++ function does.
  let regions = (region MaxSizedRegion<1>:$body);
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$sym_name,
                   "::mlir::TypeAttr":$function_type,
                   "::mlir::ArrayAttr":$argNames,
                   CArg<"::mlir::UnitAttr", "{}">:$externC), [{
      build($_builder, $_state, sym_name, function_type, argNames, externC,
            /*sym_visibility=*/{}, /*arg_attrs=*/{}, /*res_attrs=*/{});
    }]>,
    OpBuilder<(ins "::llvm::StringRef":$sym_name,
                   "::mlir::FunctionType":$function_type,
                   "::mlir::ArrayAttr":$argNames,
                   CArg<"bool", "false">:$externC), [{
      build($_builder, $_state, $_builder.getStringAttr(sym_name),
            ::mlir::TypeAttr::get(function_type), argNames,
            externC ? $_builder.getUnitAttr() : ::mlir::UnitAttr());
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    bool isDefinition() { return !getBody().empty(); }

    // CallableOpInterface: a declaration has no region to inline.
    ::mlir::Region *getCallableRegion() {
      return isDefinition() ? &getBody() : nullptr;
    }
    ::llvm::ArrayRef<::mlir::Type> getArgumentTypes() {
      return getFunctionType().getInputs();
    }
    ::llvm::ArrayRef<::mlir::Type> getResultTypes() {
      return getFunctionType().getResults();
    }
  }];
}

def SystemC_ReturnOp : SystemC_Op<"cpp.return", [
    Pure, ReturnLike, Terminator
  ]> {
  let summary = "Returns from the enclosing systemc.cpp.func";
  let description = [{
    `return;` or `return value;`, the last operation of a `systemc.cpp.func`
    body. See `systemc.cpp.func` for an example.
  }];
  let arguments = (ins Variadic<AnyType>:$returnValues);
  let assemblyFormat = [{
    ($returnValues^ `:` type($returnValues))? attr-dict
  }];
  let hasVerifier = 1;
}

def SystemC_CallOp : SystemC_Op<"cpp.call", [
    CallOpInterface, DeclareOpInterfaceMethods<SymbolUserOpInterface>
  ]> {
  let summary = "Calls a systemc.cpp.func by name";
  let description = [{
    `callee(args)`, a call of a `systemc.cpp.func` by its symbol. With a
    result it is an expression written where it is used; without one it is a
    statement.

    ```mlir
    systemc.cpp.func @scale(i32, i32) -> i32
    systemc.cpp.func @use(%a: i32, %b: i32) -> i32 {
      %r = systemc.cpp.call @scale(%a, %b) : (i32, i32) -> i32
      systemc.cpp.return %r : i32
    }
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$callee,
                       Variadic<AnyType>:$callee_operands,
                       OptionalAttr<DictArrayAttr>:$arg_attrs,
                       OptionalAttr<DictArrayAttr>:$res_attrs);
  let results = (outs Variadic<AnyType>);
  let assemblyFormat = [{
    $callee `(` $callee_operands `)` attr-dict `:`
    functional-type($callee_operands, results)
  }];
  let builders = [
    OpBuilder<(ins "::mlir::TypeRange":$results,
                   "::mlir::FlatSymbolRefAttr":$callee,
                   "::mlir::ValueRange":$callee_operands), [{
      build($_builder, $_state, results, callee, callee_operands,
            /*arg_attrs=*/{}, /*res_attrs=*/{});
    }]>,
    OpBuilder<(ins "::mlir::TypeRange":$results, "::llvm::StringRef":$callee,
                   "::mlir::ValueRange":$callee_operands), [{
      build($_builder, $_state, results,
            ::mlir::FlatSymbolRefAttr::get($_builder.getContext(), callee),
            callee_operands);
    }]>
  ];
  let extraClassDeclaration = [{
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return getCalleeAttr();
    }
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee) {
      setCalleeAttr(::llvm::cast<::mlir::FlatSymbolRefAttr>(
          ::llvm::cast<::mlir::SymbolRefAttr>(callee)));
    }
    ::mlir::Operation::operand_range getArgOperands() {
      return getCalleeOperands();
    }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return getCalleeOperandsMutable();
    }
  }];
}

def SystemC_CallIndirectOp : SystemC_Op<"cpp.call_indirect", [
    CallOpInterface,
    TypesMatchWith<"callee inputs are the operand types",
                   "callee", "callee_operands",
                   "::llvm::cast<::mlir::FunctionType>($_self).getInputs()">,
    TypesMatchWith<"callee results are the result types",
                   "callee", "results",
                   "::llvm::cast<::mlir::FunctionType>($_self).getResults()">
  ]> {
  let summary = "Calls a function-typed value";
  let description = [{
    `callee(args)` for a function-typed value: a member function's handle, or
    a member function reached with `systemc.cpp.member_access`.

    ```mlir
    systemc.module @Tick(%clk: !systemc.in<i1>) {
      systemc.ctor {
        systemc.method %step
        %pos = systemc.cpp.member_access %clk dot "pos"
            : (!systemc.in<i1>) -> (() -> !emitc.opaque<"sc_event_finder&">)
        %rising = systemc.cpp.call_indirect %pos()
            : () -> !emitc.opaque<"sc_event_finder&">
        systemc.sensitive %rising : !emitc.opaque<"sc_event_finder&">
      }
      %step = systemc.func "step" {
      }
      %again = systemc.func "again" {
        systemc.cpp.call_indirect %step() : () -> ()
      }
    }
    ```

    The sensitivity becomes `sensitive << (clk.pos)();`, the call `step();`.
  }];
  let arguments = (ins FunctionType:$callee,
                       Variadic<AnyType>:$callee_operands,
                       OptionalAttr<DictArrayAttr>:$arg_attrs,
                       OptionalAttr<DictArrayAttr>:$res_attrs);
  let results = (outs Variadic<AnyType>:$results);
  let assemblyFormat = [{
    $callee `(` $callee_operands `)` attr-dict `:` type($callee)
  }];
  let builders = [
    OpBuilder<(ins "::mlir::TypeRange":$results, "::mlir::Value":$callee,
                   "::mlir::ValueRange":$callee_operands), [{
      build($_builder, $_state, results, callee, callee_operands,
            /*arg_attrs=*/{}, /*res_attrs=*/{});
    }]>
  ];
  let extraClassDeclaration = [{
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return ::mlir::Value(getCallee());
    }
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee) {
      setOperand(0, ::llvm::cast<::mlir::Value>(callee));
    }
    ::mlir::Operation::operand_range getArgOperands() {
      return getCalleeOperands();
    }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return getCalleeOperandsMutable();
    }
  }];
}

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_TD
