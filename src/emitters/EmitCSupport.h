//===- EmitCSupport.h - Helpers shared by the emitc pattern files -*- C++ -*-//
//
// The emitc patterns are split by family; the population functions of each
// family and what the families share are declared here.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_EMITTERS_EMITCSUPPORT_H
#define SYSTEMC_EXPORT_EMITTERS_EMITCSUPPORT_H

#include "systemc-export/EmissionPrinter.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/STLFunctionalExtras.h"

#include <optional>

namespace korvo {
namespace ExportSystemC {

void populateEmitCOperatorEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
void populateEmitCControlFlowEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
void populateEmitCFunctionEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
void populateEmitCInitializerEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns);

/// The width and signedness of the C++ integer type that a type prints as.
struct IntegerLayout {
  unsigned width;
  bool isSigned;
};

/// The layout of builtin integers, of index and of emitc's `size_t`,
/// `ssize_t` and `ptrdiff_t`, the last four 64 bits wide; none for any other
/// type.
std::optional<IntegerLayout> getIntegerLayout(mlir::Type type);

/// Whether `op` is part of an `emitc.expression`, which is printed as the one
/// C++ expression the user wrote.
bool isInExpression(mlir::Operation *op);

/// The operand that an argument of an expression's body stands for; any
/// other value, null too, stands for itself.
mlir::Value getOperandOfArgument(mlir::Value value);

/// The operation that defines what `value` stands for; null for arguments
/// and for a null value, which unverified IR may hold.
mlir::Operation *getDefinition(mlir::Value value);

/// The value an expression yields; null in unverified IR that has none.
mlir::Value getYielded(mlir::emitc::ExpressionOp op);

/// The operation that defines what `value` stands for, and for an
/// expression the one that defines what it yields.
mlir::Operation *getRootDefinition(mlir::Value value);

/// Whether `value` is, cast or signed or not, the complement of something
/// other than a constant. g++ guesses the width the complemented value was widened
/// from and warns wherever the complement is compared or tested, unless it
/// is combined further: `(~x | 0)`.
bool isComplementOfVariable(mlir::Value value);

/// Whether `op` stands where C++ allows statements: somewhere inside the body
/// of a function, constructor, destructor or process. If not, reports it and
/// leaves a placeholder.
bool checkInFunctionBody(mlir::Operation *op, EmissionPrinter &printer);

/// Writes the declaration of `name` of `type`: for an array, the element
/// type before the name and the sizes after it.
void emitDeclarator(mlir::Type type, llvm::function_ref<void()> emitName,
                    EmissionPrinter &printer);

/// Whether a statement prints `result`, directly or through the values
/// printed where they are used; a value that none prints needs no local.
bool isPrinted(mlir::Value result);

/// Whether the result of `op` (a load, call or expression) must be computed
/// where `op` stands and held in a local: printed at its uses, it would read
/// or change what other statements in between change or read, or run a
/// different number of times.
bool holdsResultInLocal(mlir::Operation *op);

/// Whether executing `op` may change a variable or do anything else beyond
/// computing a value.
bool mayWrite(mlir::Operation *op);

/// An operation whose block arguments (parameters, induction variables) print
/// as the locals the printer names for them.
template <typename Op> struct NamedArgumentsEmitter : OpEmissionPattern<Op> {
  using OpEmissionPattern<Op>::OpEmissionPattern;

  InlineMatch matchInlinable(mlir::Value value) override {
    auto arg = llvm::dyn_cast<mlir::BlockArgument>(value);
    if (arg && llvm::isa<Op>(arg.getOwner()->getParentOp()))
      return Precedence::Atom;
    return {};
  }

  void emitInlined(mlir::Value value, EmissionPrinter &printer) override {
    printer << printer.getLocalName(value);
  }
};

/// A load, call or expression: printed where its result is used where that
/// keeps the meaning, else computed into a local where it stands.
template <typename Op> struct LocalValueEmitter : OpEmissionPattern<Op> {
  using OpEmissionPattern<Op>::OpEmissionPattern;

  InlineMatch matchInlinable(mlir::Value value) override {
    auto op = value.getDefiningOp<Op>();
    if (!op || op->getNumResults() != 1)
      return {};
    if (holdsResultInLocal(op))
      return Precedence::Atom;
    return getValuePrecedence(op);
  }

  void emitInlined(mlir::Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<Op>();
    if (holdsResultInLocal(op))
      printer << printer.getLocalName(value);
    else
      emitValue(op, printer);
  }

  void emitStatement(Op op, EmissionPrinter &printer) override {
    if (op->getNumResults() != 1 || !holdsResultInLocal(op))
      return;
    if (!checkInFunctionBody(op, printer))
      return;
    mlir::Value result = op->getResult(0);
    printer.emitType(result.getType());
    printer << " " << printer.getLocalName(result) << " = ";
    emitValue(op, printer);
    printer << ";\n";
  }

  /// The precedence of the value's own text.
  virtual Precedence getValuePrecedence(Op op) = 0;
  /// The value's own text.
  virtual void emitValue(Op op, EmissionPrinter &printer) = 0;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMITTERS_EMITCSUPPORT_H
