//===- InfixExport.cpp - SystemC export with infix emitc arithmetic -------===//
//
// Exports a design, as one header or split, with a pattern of its own for
// emitc.add, emitc.sub and emitc.mul in place of the library's.
//
//===----------------------------------------------------------------------===//

#include "korvo/Dialect/RegisterDialects.h"
#include "systemc-export/EmissionPrinter.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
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
  if (argc != 2 && argc != 3) {
    llvm::errs() << "usage: " << argv[0] << " <design.mlir> [<split dir>]\n";
    return 2;
  }

  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  mlir::MLIRContext context(registry);
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceFile<mlir::ModuleOp>(argv[1], &context);
  if (!module)
    return 1;

  // Before the library's patterns, so that this tool's spelling wins.
  ExportOptions options;
  options.patternsBefore
      .ops = [](EmissionPatternSet<OpEmissionPatternBase> &ops,
                mlir::MLIRContext *context) {
    ops.add<InfixEmitter<mlir::emitc::AddOp>, InfixEmitter<mlir::emitc::SubOp>,
            InfixEmitter<mlir::emitc::MulOp>>(context);
  };
  if (argc == 3) {
    options.standaloneHeaders = true;
    return mlir::failed(exportSplitSystemC(*module, argv[2], options)) ? 1 : 0;
  }
  options.headerFileName = "mac.h";
  return mlir::failed(exportSystemC(*module, llvm::outs(), options)) ? 1 : 0;
}
