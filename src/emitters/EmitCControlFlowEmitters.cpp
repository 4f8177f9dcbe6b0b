//===- EmitCControlFlowEmitters.cpp - emitc statements and control flow ---===//
//
// Assignments, verbatim text, and the if, for, do-while and switch statements
// of MLIR's emitc dialect with the yields that end their bodies.
//
//===----------------------------------------------------------------------===//

#include "EmitCSupport.h"
#include "EmitterSupport.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

/// Prints the statements of `region`'s block between `{` and `closing`,
/// indented one step.
static void emitBlock(Region &region, StringRef closing,
                      EmissionPrinter &printer) {
  auto scope = printer.getOstream().scope("{\n", closing);
  printer.emitRegion(region, scope);
}

/// Whether `region` holds a statement besides its terminator.
static bool hasStatements(Region &region) {
  return !region.empty() && llvm::any_of(region.front(), [](Operation &op) {
    return !isa<emitc::YieldOp>(op);
  });
}

/// Whether `op` has `count` operands; reports it if not. The printer's check
/// of the definition cannot see fixed counts above one in MLIR's own
/// dialects.
static bool checkOperandCount(Operation *op, unsigned count,
                              EmissionPrinter &printer) {
  if (op->getNumOperands() == count)
    return true;
  reportError(op, "does not have " + Twine(count) + " operands", printer);
  printer << "\n";
  return false;
}

namespace {

struct AssignOpEmitter : OpEmissionPattern<emitc::AssignOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::AssignOp op, EmissionPrinter &printer) override {
    if (!checkInFunctionBody(op, printer) || !checkOperandCount(op, 2, printer))
      return;
    printer.getInlinable(op.getVar())
        .emitWithParensOnLowerPrecedence(Precedence::Assignment);
    printer << " = ";
    printer.getInlinable(op.getValue())
        .emitWithParensOnLowerPrecedence(Precedence::Assignment);
    printer << ";\n";
  }
};

struct VerbatimEmitter : OpEmissionPattern<emitc::VerbatimOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::VerbatimOp op, EmissionPrinter &printer) override {
    StringAttr text = op.getValueAttr();
    if (!text || op.getFmtArgs().empty()) {
      emitRequired(op, text, "value", printer, "", "\n");
      return;
    }
    // MLIR's own parser reports through the op, which a pattern must not:
    // "{}" stands for the next argument, "{{" for "{".
    OperandRange args = op.getFmtArgs();
    unsigned next = 0;
    StringRef rest = text.getValue();
    while (!rest.empty()) {
      size_t brace = rest.find('{');
      printer << rest.take_front(brace);
      if (brace == StringRef::npos)
        break;
      rest = rest.drop_front(brace);
      if (rest.starts_with("{{")) {
        printer << "{";
      } else if (!rest.starts_with("{}")) {
        reportError(op, "has an unescaped '{' in its format string", printer);
        break;
      } else if (next < args.size()) {
        printer.getInlinable(args[next++])
            .emitWithParensOnLowerPrecedence(Precedence::Unary);
      } else {
        reportError(op, "has more placeholders than arguments", printer);
      }
      rest = rest.drop_front(2);
    }
    printer << "\n";
  }
};

/// Bodies end in a yield without a value, which prints nothing.
struct YieldEmitter : OpEmissionPattern<emitc::YieldOp> {
  using OpEmissionPattern::OpEmissionPattern;
};

struct IfEmitter : OpEmissionPattern<emitc::IfOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::IfOp op, EmissionPrinter &printer) override {
    if (!checkInFunctionBody(op, printer))
      return;
    if (op->getNumRegions() != 2) {
      reportError(op, "does not have a then and an else region", printer);
      printer << "\n";
      return;
    }
    printer << "if (";
    printer.getInlinable(op.getCondition()).emit();
    printer << ") ";
    bool hasElse = hasStatements(op.getElseRegion());
    emitBlock(op.getThenRegion(), hasElse ? "}" : "}\n", printer);
    if (!hasElse)
      return;
    printer << " else ";
    emitBlock(op.getElseRegion(), "}\n", printer);
  }
};

/// Its induction variable prints as a named local.
struct ForEmitter : NamedArgumentsEmitter<emitc::ForOp> {
  using NamedArgumentsEmitter::NamedArgumentsEmitter;

  void emitStatement(emitc::ForOp op, EmissionPrinter &printer) override {
    if (!checkInFunctionBody(op, printer) || !checkOperandCount(op, 3, printer))
      return;
    if (op->getNumRegions() != 1 || op.getRegion().empty() ||
        op.getRegion().front().getNumArguments() != 1) {
      reportError(op, "has no body with an induction variable", printer);
      printer << "\n";
      return;
    }
    Region &body = op.getRegion();
    Value iv = body.front().getArgument(0);
    StringRef name = printer.getLocalName(iv);
    printer << "for (";
    printer.emitType(iv.getType());
    printer << " " << name << " = ";
    printer.getInlinable(op.getLowerBound())
        .emitWithParensOnLowerPrecedence(Precedence::Assignment);
    printer << "; " << name << " < ";
    printer.getInlinable(op.getUpperBound())
        .emitWithParensOnLowerPrecedence(Precedence::Relational);
    printer << "; " << name << " += ";
    printer.getInlinable(op.getStep())
        .emitWithParensOnLowerPrecedence(Precedence::Assignment);
    printer << ") ";
    emitBlock(body, "}\n", printer);
  }
};

struct DoEmitter : OpEmissionPattern<emitc::DoOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::DoOp op, EmissionPrinter &printer) override {
    if (!checkInFunctionBody(op, printer))
      return;
    Region *condition =
        op->getNumRegions() == 2 ? &op.getConditionRegion() : nullptr;
    Operation *yield =
        condition && !condition->empty() && !condition->front().empty()
            ? &condition->front().back()
            : nullptr;
    if (!isa_and_nonnull<emitc::YieldOp>(yield) ||
        yield->getNumOperands() != 1) {
      reportError(op, "has no condition that yields a value", printer);
      printer << "\n";
      return;
    }
    printer << "do ";
    emitBlock(op.getBodyRegion(), "}", printer);
    printer << " while (";
    printer.getInlinable(yield->getOperand(0)).emit();
    printer << ");\n";
  }
};

struct SwitchEmitter : OpEmissionPattern<emitc::SwitchOp> {
  using OpEmissionPattern::OpEmissionPattern;

  void emitStatement(emitc::SwitchOp op, EmissionPrinter &printer) override {
    if (!checkInFunctionBody(op, printer))
      return;
    DenseI64ArrayAttr cases = op.getCasesAttr();
    if (!cases || op->getNumRegions() != cases.size() + 1) {
      reportError(op, "needs one region per case and a default region",
                  printer);
      printer << "\n";
      return;
    }
    printer << "switch (";
    printer.getInlinable(op.getArg()).emit();
    printer << ") ";
    auto scope = printer.getOstream().scope("{\n", "}\n", /*indent=*/false);
    Type type = op.getArg().getType();
    for (auto [value, region] :
         llvm::zip_equal(cases.asArrayRef(), op.getCaseRegions())) {
      printer << "case ";
      emitCaseValue(value, type, printer);
      printer << ": ";
      emitCase(region, printer);
    }
    printer << "default: ";
    emitCase(op.getDefaultRegion(), printer);
  }

private:
  /// Writes `value` as a constant of `type`: a negative value of a type
  /// printed unsigned is the unsigned value it converts to, which C++ does not
  /// allow to be narrowed to from the negative one.
  static void emitCaseValue(int64_t value, Type type,
                            EmissionPrinter &printer) {
    std::optional<IntegerLayout> layout = getIntegerLayout(type);
    if (value >= 0 || !layout || layout->isSigned)
      return (void)(printer << value);
    unsigned width = layout->width;
    llvm::APInt bits(64, value, /*isSigned=*/true);
    llvm::SmallString<24> digits;
    bits.zextOrTrunc(width).toStringUnsigned(digits);
    printer << digits << "u";
  }

  /// A case is a scope of its own, so that locals in it need no care.
  static void emitCase(Region &region, EmissionPrinter &printer) {
    auto scope = printer.getOstream().scope("{\n", "}\n");
    printer.emitRegion(region, scope);
    printer << "break;\n";
  }
};

} // namespace

void korvo::ExportSystemC::populateEmitCControlFlowEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<AssignOpEmitter, VerbatimEmitter, YieldEmitter, IfEmitter,
               ForEmitter, DoEmitter, SwitchEmitter>(context);
}
