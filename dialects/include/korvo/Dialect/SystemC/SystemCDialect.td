//===- SystemCDialect.td - SystemC dialect -----------------*- tablegen -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_TD
#define KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_TD

include "mlir/IR/DialectBase.td"

def SystemC_Dialect : Dialect {
  let name = "systemc";
  let cppNamespace = "::korvo::systemc";
  let summary = "SystemC modules and the C++ subset they are written in";
  // `systemc.cpp.new` yields emitc pointers.
  let dependentDialects = ["::mlir::emitc::EmitCDialect"];
  // The fixed-width and base value types are written in C++, so the dialect
  // parses and prints types itself and defers to ODS for the rest.
  let useDefaultTypePrinterParser = 0;
  let extraClassDeclaration = [{
    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;

  private:
    void registerTypes();
    void registerInlinerInterfaces();
  }];
}

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_TD
