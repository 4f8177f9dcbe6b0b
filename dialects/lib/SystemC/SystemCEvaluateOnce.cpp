//===- SystemCEvaluateOnce.cpp - Side effects made exactly once -----------===//

#include "korvo/Dialect/SystemC/SystemCEvaluateOnce.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/Pass/Pass.h"
#include "llvm/ADT/StringSet.h"

using namespace mlir;
using namespace korvo::systemc;

/// Every string the design may use as a C++ name, so that no new variable
/// shadows or clashes with one.
static llvm::StringSet<> collectNames(ModuleOp design) {
  // Strings are taken from any attribute, whatever it means. One too many only costs a candidate
  // name, while one too few could let a new variable clash.
  llvm::StringSet<> names;
  auto add = [&](Attribute attr) {
    if (auto name = dyn_cast_or_null<StringAttr>(attr))
      names.insert(name.getValue());
    else if (auto list = dyn_cast_or_null<ArrayAttr>(attr))
      for (Attribute element : list)
        if (auto name = dyn_cast<StringAttr>(element))
          names.insert(name.getValue());
  };
  design.walk([&](Operation *op) {
    for (NamedAttribute attr : op->getAttrDictionary())
      add(attr.getValue());
    // Inherent attributes may live in the operation's properties, so these are read as a
    // dictionary too.
    if (Attribute properties = op->getPropertiesAsAttribute())
      if (auto dict = dyn_cast<DictionaryAttr>(properties))
        for (NamedAttribute attr : dict)
          add(attr.getValue());
  });
  return names;
}

/// Whether a use takes `value` as the object it designates rather than as
/// what it holds: a call that returns a reference can be assigned to, and a
/// copy would take the assignment instead.
static bool isUsedInPlace(Value value) {
  return llvm::any_of(value.getUses(), [](OpOperand &use) {
    Operation *user = use.getOwner();
    // Only the destination is used in place; a value on the other side of the assignment is merely
    // read.
    if (auto assign = dyn_cast<AssignOp>(user))
      return use.get() == assign.getDest();
    if (auto access = dyn_cast<MemberAccessOp>(user))
      return access.getAccessKind() == MemberAccessKind::Dot;
    return false;
  });
}

void korvo::systemc::evaluateSideEffectsOnce(ModuleOp design) {
  // Collected first and changed afterwards, so the walk does not meet operations that are being
  // inserted.
  llvm::SmallVector<Operation *> effects;
  design.walk([&](Operation *op) {
    // A result with exactly one use needs no change. One with no use or several is picked up,
    // unless one of its uses is in place, in which case it is left as it is.
    if (op->getNumResults() == 1 && !op->getResult(0).hasOneUse() &&
        isa<CallOp, CallIndirectOp, NewOp, emitc::CallOp, emitc::CallOpaqueOp>(
            op) &&
        !isUsedInPlace(op->getResult(0)))
      effects.push_back(op);
  });
  if (effects.empty())
    return;

  llvm::StringSet<> names = collectNames(design);
  unsigned counter = 0;
  // Tries `tmp`, then `tmp_1`, `tmp_2` and so on. The counter is not reset between calls, and each
  // name handed out joins the set, so two new variables cannot share one.
  auto freshName = [&] {
    std::string name = "tmp";
    while (names.contains(name))
      name = "tmp_" + std::to_string(++counter);
    names.insert(name);
    return name;
  };

  OpBuilder builder(design.getContext());
  for (Operation *op : effects) {
    Value result = op->getResult(0);
    builder.setInsertionPointAfter(op);
    if (result.use_empty()) {
      // An unused result gets the cast as its single use, so that the expression is still written
      // out, with its value discarded.
      emitc::CallOpaqueOp::create(builder, op->getLoc(), TypeRange(),
                                  "static_cast<void>", ValueRange(result));
      continue;
    }
    auto variable =
        VariableOp::create(builder, op->getLoc(), result.getType(),
                           builder.getStringAttr(freshName()), result);
    // The variable's own initial value must keep using the call; replacing that use too would make
    // the variable initialize itself. The call is left with this one use, so a second run finds
    // nothing to do.
    result.replaceAllUsesExcept(variable.getVariable(), variable);
  }
}

namespace {
struct EvaluateOncePass
    : public PassWrapper<EvaluateOncePass, OperationPass<ModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(EvaluateOncePass)

  StringRef getArgument() const override { return "systemc-evaluate-once"; }
  StringRef getDescription() const override {
    return "Make every call and new whose result is used zero times or more "
           "than once exactly once, where it stands";
  }
  void getDependentDialects(DialectRegistry &registry) const override {
    // The pass may create the first emitc operation in a design, and MLIR needs a dialect loaded
    // before a pass creates its operations.
    registry.insert<emitc::EmitCDialect>();
  }
  void runOnOperation() override { evaluateSideEffectsOnce(getOperation()); }
};
} // namespace

void korvo::systemc::registerSystemCEvaluateOncePass() {
  PassRegistration<EvaluateOncePass>();
}
