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

class SystemCType<string name, string typeMnemonic>
    : TypeDef<SystemCDialect, name> {
  let mnemonic = typeMnemonic;
}

// A port or signal that carries values of `baseType`.
class ChannelType<string name, string typeMnemonic, string channelSummary>
    : SystemCType<name, typeMnemonic> {
  let summary = channelSummary;
  let parameters = (ins "::mlir::Type":$baseType);
  let assemblyFormat = "`<` $baseType `>`";
}

def InputType : ChannelType<"Input", "in", "an sc_in port">;
def InOutType : ChannelType<"InOut", "inout", "an sc_inout port">;
def OutputType : ChannelType<"Output", "out", "an sc_out port">;
def SignalType : ChannelType<"Signal", "signal", "an sc_signal">;

def LogicType : SystemCType<"Logic", "logic"> {
  let summary = "a four-valued sc_logic bit";
}

def ModuleType : SystemCType<"Module", "module"> {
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
