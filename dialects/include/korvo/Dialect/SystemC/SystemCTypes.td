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

def SystemC_InputType : SystemC_ChannelType<"Input", "in", "an sc_in port">;
def SystemC_InOutType
    : SystemC_ChannelType<"InOut", "inout", "an sc_inout port">;
def SystemC_OutputType : SystemC_ChannelType<"Output", "out", "an sc_out port">;
def SystemC_SignalType
    : SystemC_ChannelType<"Signal", "signal", "an sc_signal">;

def SystemC_LogicType : SystemC_Type<"Logic", "logic"> {
  let summary = "a four-valued sc_logic bit";
}

def SystemC_ModuleType : SystemC_Type<"Module", "module"> {
  let summary = "an instance of the named module";
  let parameters = (ins "::mlir::StringAttr":$moduleName);
  let assemblyFormat = "`<` $moduleName `>`";
  let builders = [
    TypeBuilder<(ins "::llvm::StringRef":$moduleName), [{
      return $_get($_ctxt, ::mlir::StringAttr::get($_ctxt, moduleName));
    }]>
  ];
}

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCTYPES_TD
