//===- SystemCTypes.td - SystemC channel and module types --*- tablegen -*-===//
//
// Only the types with their own TypeID live here; the integer and vector
// value types are written in C++ (SystemCTypes.h).
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_TD
#define KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_TD

include "korvo/Dialect/SystemC/SystemCDialect.td"
include "mlir/IR/AttrTypeBase.td"

class SystemC_Type<string name, string typeMnemonic>
    : TypeDef<SystemC_Dialect, name> {
  let mnemonic = typeMnemonic;
}

// A port or signal that carries values of `baseType`.
class SystemC_ChannelType<string name, string typeMnemonic,
                          string channelSummary>
    : SystemC_Type<name, typeMnemonic> {
  let summary = channelSummary;
  let parameters = (ins "::mlir::Type":$baseType);
  let assemblyFormat = "`<` $baseType `>`";
}

def SystemC_InputType : SystemC_ChannelType<"Input", "in", "an sc_in port"> {
  let description = [{
    `!systemc.in<T>` is `sc_in<T>`: a port the module reads with
    `systemc.signal.read`. With `!systemc.inout<T>`, `!systemc.out<T>` and
    `!systemc.signal<T>`:

    ```mlir
    systemc.module @Ports(%a: !systemc.in<i1>, %b: !systemc.inout<!systemc.lv<4>>,
                          %c: !systemc.out<!systemc.uint<12>>) {
      %s = systemc.signal "s" : !systemc.signal<i32>
    }
    ```

    becomes `sc_in<bool> a; sc_inout<sc_lv<4>> b; sc_out<sc_uint<12>> c;
    sc_signal<uint32_t> s;`.
  }];
}
def SystemC_InOutType
    : SystemC_ChannelType<"InOut", "inout", "an sc_inout port"> {
  let description = [{
    `!systemc.inout<T>` is `sc_inout<T>`: a port the module reads and writes.
    See `!systemc.in` for an example.
  }];
}
def SystemC_OutputType
    : SystemC_ChannelType<"Output", "out", "an sc_out port"> {
  let description = [{
    `!systemc.out<T>` is `sc_out<T>`: a port the module writes with
    `systemc.signal.write`. See `!systemc.in` for an example.
  }];
}
def SystemC_SignalType
    : SystemC_ChannelType<"Signal", "signal", "an sc_signal"> {
  let description = [{
    `!systemc.signal<T>` is `sc_signal<T>`, the type of `systemc.signal`.
    See `!systemc.in` for an example.
  }];
}

def SystemC_LogicType : SystemC_Type<"Logic", "logic"> {
  let summary = "a four-valued sc_logic bit";
  let description = [{
    `!systemc.logic` is `sc_logic`, one bit of 0, 1, X or Z.

    ```mlir
    systemc.module @Tri(%en: !systemc.in<!systemc.logic>) {
    }
    ```
  }];
}

def SystemC_ModuleType : SystemC_Type<"Module", "module"> {
  let summary = "an instance of the named module";
  let description = [{
    `!systemc.module<"M">` is the C++ type `M`: the type of an instance
    (`systemc.instance.decl`), or of an object created with
    `systemc.cpp.new`. `M` may be defined in the design or elsewhere.

    ```mlir
    systemc.module @Top() {
      %core = systemc.instance.decl "core" : !systemc.module<"Core">
    }
    ```
  }];
  let parameters = (ins "::mlir::StringAttr":$moduleName);
  let assemblyFormat = "`<` $moduleName `>`";
  let builders = [
    TypeBuilder<(ins "::llvm::StringRef":$moduleName), [{
      return $_get($_ctxt, ::mlir::StringAttr::get($_ctxt, moduleName));
    }]>
  ];
}

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_TD
