//===- EmitterSupport.h - Helpers shared by the pattern libraries -*- C++ -*-//

#ifndef SYSTEMC_EXPORT_EMITTERS_EMITTERSUPPORT_H
#define SYSTEMC_EXPORT_EMITTERS_EMITTERSUPPORT_H

#include "systemc-export/EmissionPrinter.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/Support/Compiler.h"

namespace korvo {
namespace ExportSystemC {

/// Reports `message` on `op`. Out of line: a diagnostic is large, and the
/// patterns that print bodies recurse once per level of nesting.
LLVM_ATTRIBUTE_NOINLINE inline void reportError(mlir::Operation *op,
                                                const llvm::Twine &message,
                                                EmissionPrinter &printer) {
  printer.emitError(op, message);
}

/// Writes a required string attribute between `prefix` and `suffix`, or
/// reports that unverified IR lacks it.
inline void emitRequired(mlir::Operation *op, mlir::StringAttr attr,
                         llvm::StringRef name, EmissionPrinter &printer,
                         llvm::StringRef prefix = "",
                         llvm::StringRef suffix = "") {
  printer << prefix;
  if (attr)
    printer << attr.getValue();
  else
    reportError(op, "requires attribute '" + name + "'", printer);
  printer << suffix;
}

/// An operation printed as an expression at `prec` wherever its result is
/// used.
template <typename Op, Precedence prec>
struct ExpressionEmitter : OpEmissionPattern<Op> {
  using OpEmissionPattern<Op>::OpEmissionPattern;

  InlineMatch matchInlinable(mlir::Value value) override {
    if (value.getDefiningOp<Op>())
      return prec;
    return {};
  }
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMITTERS_EMITTERSUPPORT_H
