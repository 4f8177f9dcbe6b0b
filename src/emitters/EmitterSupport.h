//===- EmitterSupport.h - Helpers shared by the pattern libraries -*- C++ -*-//

#ifndef SYSTEMC_EXPORT_EMITTERS_EMITTERSUPPORT_H
#define SYSTEMC_EXPORT_EMITTERS_EMITTERSUPPORT_H

#include "systemc-export/EmissionPrinter.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/Compiler.h"

namespace korvo {
namespace ExportSystemC {

/// Writes `prefix`, `text` and `suffix`. The stream's cost is per write, so
/// they go out as one, unless `text` breaks a line: the stream drops the
/// indentation of a blank line only within one write, so joining would
/// change the output there.
inline void emitJoined(llvm::StringRef prefix, llvm::StringRef text,
                       llvm::StringRef suffix, EmissionPrinter &printer) {
  if (text.contains('\n')) {
    printer << prefix << text << suffix;
    return;
  }
  llvm::SmallString<64> joined(prefix);
  joined += text;
  joined += suffix;
  printer << joined;
}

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
  if (attr) {
    emitJoined(prefix, attr.getValue(), suffix, printer);
    return;
  }
  printer << prefix;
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
