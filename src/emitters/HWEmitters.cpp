//===- HWEmitters.cpp - HW dialect emission patterns ----------------------===//
//
// Hardware constants, written out as literals at every use.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/HWEmitters.h"
#include "systemc-export/EmissionPrinter.h"

#include "EmitterSupport.h"

#include "korvo/Dialect/HW/HWOps.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

namespace {

/// A constant is never declared: as a statement it writes nothing.
struct ConstantEmitter
    : ExpressionEmitter<korvo::hw::ConstantOp, Precedence::Atom> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    printer.emitAttr(
        value.getDefiningOp<korvo::hw::ConstantOp>().getValueAttr());
  }
};

} // namespace

void korvo::ExportSystemC::populateHWEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<ConstantEmitter>(context);
}
