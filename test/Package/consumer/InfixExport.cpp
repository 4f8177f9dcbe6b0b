//===- InfixExport.cpp - SystemC export with infix emitc arithmetic -------===//
//
// Prints a design through the library's printer and patterns, with a pattern
// of its own for emitc.add, emitc.sub and emitc.mul in place of the
// library's.
//
//===----------------------------------------------------------------------===//

#include "korvo/Dialect/RegisterDialects.h"
#include "systemc-export/BuiltinEmitters.h"
#include "systemc-export/EmissionPrinter.h"
#include "systemc-export/EmitCEmitters.h"
#include "systemc-export/HWEmitters.h"
#include "systemc-export/SystemCEmitters.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Support/IndentedOstream.h"
#include "llvm/Support/raw_ostream.h"

using namespace korvo::ExportSystemC;

namespace {
/// The C++ operator of each emitc arithmetic operation and its level.
template <typename Op> struct Infix;
template <> struct Infix<mlir::emitc::AddOp> {
  static constexpr const char *spelling = " + ";
  static constexpr Precedence precedence = Precedence::Additive;
};
template <> struct Infix<mlir::emitc::SubOp> {
  static constexpr const char *spelling = " - ";
  static constexpr Precedence precedence = Precedence::Additive;
};
template <> struct Infix<mlir::emitc::MulOp> {
  static constexpr const char *spelling = " * ";
  static constexpr Precedence precedence = Precedence::Multiplicative;
};

/// Prints the operation as `lhs <op> rhs` wherever its result is used.
template <typename Op> class InfixEmitter : public OpEmissionPattern<Op> {
public:
  using OpEmissionPattern<Op>::OpEmissionPattern;

  InlineMatch matchInlinable(mlir::Value value) override {
    if (value.getDefiningOp<Op>())
      return Infix<Op>::precedence;
    return {};
  }

  void emitInlined(mlir::Value value, EmissionPrinter &printer) override {
    // emitc.mul leaves its operands unnamed.
    mlir::Operation *op = value.getDefiningOp();
    constexpr Precedence precedence = Infix<Op>::precedence;
    // C++ groups these operators from the left, so a left operand at the
    // same level needs no parentheses and a right one does.
    constexpr Precedence looser =
        static_cast<Precedence>(static_cast<int>(precedence) + 1);
    printer.getInlinable(op->getOperand(0))
        .emitWithParensOnLowerPrecedence(looser);
    printer << Infix<Op>::spelling;
    printer.getInlinable(op->getOperand(1))
        .emitWithParensOnLowerPrecedence(precedence);
  }
};
} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    llvm::errs() << "usage: " << argv[0] << " <design.mlir>\n";
    return 2;
  }

  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  mlir::MLIRContext context(registry);
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceFile<mlir::ModuleOp>(argv[1], &context);
  if (!module)
    return 1;

  // The library's own order, with this tool's pattern before the library's
  // emitc patterns, which it replaces.
  EmissionPatternSet<OpEmissionPatternBase> opPatterns;
  populateBuiltinOpEmitters(opPatterns, &context);
  populateHWEmitters(opPatterns, &context);
  populateSystemCOpEmitters(opPatterns, &context);
  opPatterns
      .add<InfixEmitter<mlir::emitc::AddOp>, InfixEmitter<mlir::emitc::SubOp>,
           InfixEmitter<mlir::emitc::MulOp>>(&context);
  populateEmitCOpEmitters(opPatterns, &context);

  EmissionPatternSet<TypeEmissionPatternBase> typePatterns;
  populateBuiltinTypeEmitters(typePatterns);
  populateSystemCTypeEmitters(typePatterns);
  populateEmitCTypeEmitters(typePatterns);

  EmissionPatternSet<AttrEmissionPatternBase> attrPatterns;
  populateBuiltinAttrEmitters(attrPatterns);
  populateEmitCAttrEmitters(attrPatterns);

  mlir::raw_indented_ostream os(llvm::outs());
  EmissionPrinter printer(std::move(opPatterns), std::move(typePatterns),
                          std::move(attrPatterns), os, module->getLoc());
  printer.emitOp(*module);
  return printer.hasFailed() ? 1 : 0;
}
