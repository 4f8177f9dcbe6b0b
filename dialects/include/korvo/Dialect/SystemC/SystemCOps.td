//===- SystemCOps.td - SystemC operations ------------------*- tablegen -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_TD
#define KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_TD

include "korvo/Dialect/SystemC/SystemCDialect.td"
include "korvo/Dialect/SystemC/SystemCEnums.td"
include "korvo/Dialect/SystemC/SystemCTypes.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"

class SystemCOp<string mnemonic, list<Trait> traits = []>
    : Op<SystemCDialect, mnemonic, traits>;

//===----------------------------------------------------------------------===//
// Type constraints
//===----------------------------------------------------------------------===//

def FuncHandleType : Type<
    CPred<"::korvo::systemc::isFuncHandleType($_self)">,
    "function handle '() -> ()'", "::mlir::FunctionType">,
    BuildableType<"$_builder.getFunctionType({}, {})">;

def ReadableChannelType : AnyTypeOf<[InputType, InOutType, SignalType],
                                    "in, inout or signal type">;
def WritableChannelType : AnyTypeOf<[OutputType, InOutType, SignalType],
                                    "out, inout or signal type">;

def EmitCPointerType : Type<
    CPred<"::llvm::isa<::mlir::emitc::PointerType>($_self)">,
    "emitc pointer type", "::mlir::emitc::PointerType">;

// The parser applies the transform before the verifier has seen `lhs`, so a
// non-channel type maps to itself instead of to a null type.
class MatchesChannelBaseType<string channel, string value>
    : TypesMatchWith<value # " type is the base type of " # channel,
                     channel, value,
                     "::korvo::systemc::getChannelBaseTypeOrSelf($_self)">;

//===----------------------------------------------------------------------===//
// Module structure
//===----------------------------------------------------------------------===//

def SCModuleOp : SystemCOp<"module", [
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

class MemberBodyOp<string mnemonic, list<Trait> traits = []>
    : SystemCOp<mnemonic, !listconcat(traits, [NoTerminator, SingleBlock])> {
  let regions = (region SizedRegion<1>:$body);
  let hasVerifier = 1;
}

def CtorOp : MemberBodyOp<"ctor"> {
  let summary = "The module constructor";
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def DestructorOp : MemberBodyOp<"cpp.destructor"> {
  let summary = "The module destructor";
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def SCFuncOp : MemberBodyOp<"func", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "A member function, registered as a method or thread";
  let description = [{
    ```mlir
    %compute = systemc.func "compute" {
    }
    ```
  }];
  let arguments = (ins StrAttr:$name);
  let results = (outs FuncHandleType:$handle);
  let builders = [
    // Also creates the empty body.
    OpBuilder<(ins "::llvm::StringRef":$name), [{
      build($_builder, $_state, $_builder.getFunctionType({}, {}), name);
      $_state.regions.front()->emplaceBlock();
    }]>
  ];
  let assemblyFormat = "$name attr-dict-with-keyword $body";
}

def MethodOp : SystemCOp<"method"> {
  let summary = "Registers a member function as an SC_METHOD";
  let arguments = (ins FuncHandleType:$funcHandle);
  let assemblyFormat = "$funcHandle attr-dict";
}

def ThreadOp : SystemCOp<"thread"> {
  let summary = "Registers a member function as an SC_THREAD";
  let arguments = (ins FuncHandleType:$funcHandle);
  let assemblyFormat = "$funcHandle attr-dict";
}

def SensitiveOp : SystemCOp<"sensitive"> {
  let summary = "Adds to the sensitivity list of the last registration";
  let arguments = (ins Variadic<AnyType>:$sensitivities);
  let assemblyFormat = [{
    ($sensitivities^ `:` type($sensitivities))? attr-dict
  }];
}

//===----------------------------------------------------------------------===//
// Signals and instances
//===----------------------------------------------------------------------===//

def SignalOp : SystemCOp<"signal", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "Declares an sc_signal member";
  let description = [{
    `named` passes the name to the signal's constructor.

    ```mlir
    %sig = systemc.signal "sig" named : !systemc.signal<i32>
    ```
  }];
  let arguments = (ins StrAttr:$name, UnitAttr:$named);
  let results = (outs SignalType:$signal);
  let assemblyFormat = [{
    $name (`named` $named^)? attr-dict `:` qualified(type($signal))
  }];
}

def SignalWriteOp : SystemCOp<"signal.write", [
    MatchesChannelBaseType<"dest", "value">
  ]> {
  let summary = "Writes a value to a port or signal";
  let arguments = (ins WritableChannelType:$dest, AnyType:$value);
  let assemblyFormat = [{
    $dest `,` $value attr-dict `:` qualified(type($dest))
  }];
}

def SignalReadOp : SystemCOp<"signal.read", [
    MatchesChannelBaseType<"input", "value">
  ]> {
  let summary = "Reads the current value of a port or signal";
  let arguments = (ins ReadableChannelType:$input);
  let results = (outs AnyType:$value);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input), [{
      build($_builder, $_state, getChannelBaseTypeOrSelf(input.getType()),
            input);
    }]>
  ];
  let assemblyFormat = "$input attr-dict `:` qualified(type($input))";
}

def InstanceDeclOp : SystemCOp<"instance.decl", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "Declares a member instance of another module";
  let arguments = (ins StrAttr:$name);
  let results = (outs ModuleType:$instanceHandle);
  let assemblyFormat = [{
    $name attr-dict `:` qualified(type($instanceHandle))
  }];
}

def BindPortOp : SystemCOp<"instance.bind_port"> {
  let summary = "Binds a port of an instance to a channel";
  let description = [{
    ```mlir
    systemc.instance.bind_port %sub["in"] to %sig
        : !systemc.module<"Sub">, !systemc.signal<i32>
    ```
  }];
  let arguments = (ins ModuleType:$instance, AnyType:$channel,
                       StrAttr:$portName);
  let assemblyFormat = [{
    $instance `[` $portName `]` `to` $channel attr-dict `:`
    qualified(type($instance)) `,` qualified(type($channel))
  }];
}

//===----------------------------------------------------------------------===//
// C++ subset
//===----------------------------------------------------------------------===//

def VariableOp : SystemCOp<"cpp.variable", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "Declares a variable, optionally initialized";
  let description = [{
    ```mlir
    %x = systemc.cpp.variable "x" : i32
    %y = systemc.cpp.variable "y" = %x : i32
    ```
  }];
  let arguments = (ins StrAttr:$name, Optional<AnyType>:$init);
  let results = (outs AnyType:$variable);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def NewOp : SystemCOp<"cpp.new"> {
  let summary = "Creates an object on the heap";
  let description = [{
    ```mlir
    %p = systemc.cpp.new(%a) : (i32) -> !emitc.ptr<!emitc.opaque<"Foo">>
    ```
  }];
  let arguments = (ins Variadic<AnyType>:$args);
  let results = (outs EmitCPointerType:$pointer);
  let assemblyFormat = [{
    `(` $args `)` attr-dict `:` functional-type($args, $pointer)
  }];
}

def DeleteOp : SystemCOp<"cpp.delete"> {
  let summary = "Destroys an object created by systemc.cpp.new";
  let arguments = (ins AnyType:$pointer);
  let assemblyFormat = "$pointer attr-dict `:` qualified(type($pointer))";
}

def AssignOp : SystemCOp<"cpp.assign", [AllTypesMatch<["dest", "source"]>]> {
  let summary = "Assigns a value to a variable";
  let arguments = (ins AnyType:$dest, AnyType:$source);
  let assemblyFormat = [{
    $dest `=` $source attr-dict `:` qualified(type($dest))
  }];
}

def MemberAccessOp : SystemCOp<"cpp.member_access"> {
  let summary = "Reads a member through an object (dot) or a pointer (arrow)";
  let description = [{
    ```mlir
    %f = systemc.cpp.member_access %obj dot "field"
        : (!emitc.opaque<"S">) -> i32
    ```
  }];
  let arguments = (ins AnyType:$object, StrAttr:$memberName,
                       MemberAccessKindAttr:$accessKind);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $object custom<MemberAccessKind>($accessKind) $memberName attr-dict `:`
    functional-type($object, $result)
  }];
  let hasVerifier = 1;
}

def FuncOp : SystemCOp<"cpp.func", [
    Symbol, NoTerminator,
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
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<FunctionType>:$function_type,
                       StrArrayAttr:$argNames,
                       UnitAttr:$externC);
  // A body may end without a return, as a void C++ function does.
  let regions = (region MaxSizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let extraClassDeclaration = [{
    bool isDefinition() { return !getBody().empty(); }
  }];
}

def ReturnOp : SystemCOp<"cpp.return"> {
  let summary = "Returns from the enclosing systemc.cpp.func";
  let arguments = (ins Variadic<AnyType>:$returnValues);
  let assemblyFormat = [{
    ($returnValues^ `:` type($returnValues))? attr-dict
  }];
  let hasVerifier = 1;
}

def CallOp : SystemCOp<"cpp.call", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>
  ]> {
  let summary = "Calls a systemc.cpp.func by name";
  let description = [{
    ```mlir
    %r = systemc.cpp.call @scale(%a, %b) : (i32, i32) -> i32
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$callee,
                       Variadic<AnyType>:$callee_operands);
  let results = (outs Variadic<AnyType>);
  let assemblyFormat = [{
    $callee `(` $callee_operands `)` attr-dict `:`
    functional-type($callee_operands, results)
  }];
}

def CallIndirectOp : SystemCOp<"cpp.call_indirect", [
    TypesMatchWith<"callee inputs are the operand types",
                   "callee", "callee_operands",
                   "::llvm::cast<::mlir::FunctionType>($_self).getInputs()">,
    TypesMatchWith<"callee results are the result types",
                   "callee", "results",
                   "::llvm::cast<::mlir::FunctionType>($_self).getResults()">
  ]> {
  let summary = "Calls a function-typed value";
  let description = [{
    ```mlir
    %r = systemc.cpp.call_indirect %fn(%a) : (i32) -> i32
    ```
  }];
  let arguments = (ins FunctionType:$callee,
                       Variadic<AnyType>:$callee_operands);
  let results = (outs Variadic<AnyType>:$results);
  let assemblyFormat = [{
    $callee `(` $callee_operands `)` attr-dict `:` type($callee)
  }];
}

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_TD
