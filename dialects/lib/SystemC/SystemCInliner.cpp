//===- SystemCInliner.cpp - Inlining systemc.cpp.call ---------------------===//
//
// The exporter prints a value wherever it is used, so a call stands in the
// C++ text at its single use. Inlining keeps that text's meaning when:
// - the callee's body is one block that ends in its only return (the body
//   carries no terminator otherwise, and a deeper return would leave the
//   caller instead);
// - every result of the call is used at most once, by the next operation, so
//   the body runs where the call ran;
// - each argument is copied into a variable, as passing it did;
// - every variable the body declares takes a name no other declaration uses.
// The emitc operations in such bodies print the same text wherever they
// stand, so they inline too.
//
//===----------------------------------------------------------------------===//

#include "korvo/Dialect/SystemC/SystemCDialect.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Transforms/InliningUtils.h"
#include "llvm/ADT/StringSet.h"

using namespace mlir;
using namespace korvo::systemc;

static bool hasSingleTrailingReturn(FuncOp func) {
  if (!func.isDefinition())
    return false;
  Block &entry = func.getBody().front();
  if (entry.empty() || !isa<ReturnOp>(entry.back()))
    return false;
  WalkResult other = func.getBody().walk([&](ReturnOp op) {
    return op == &entry.back() ? WalkResult::advance()
                               : WalkResult::interrupt();
  });
  return !other.wasInterrupted();
}

static bool resultsUsedByNextOp(Operation *call) {
  Operation *next = call->getNextNode();
  return llvm::all_of(call->getResults(), [&](Value result) {
    return result.use_empty() ||
           (result.hasOneUse() && result.getUses().begin()->getOwner() == next);
  });
}

/// Every string the file holds: the names the exported C++ declares or
/// refers to are among them.
static llvm::StringSet<> collectNames(Operation *op) {
  Operation *root = op;
  while (Operation *parent = root->getParentOp())
    root = parent;
  llvm::StringSet<> names;
  root->walk([&](Operation *nested) {
    for (NamedAttribute attr : nested->getAttrs()) {
      if (auto string = dyn_cast<StringAttr>(attr.getValue()))
        names.insert(string.getValue());
      else if (auto array = dyn_cast<ArrayAttr>(attr.getValue()))
        for (Attribute element : array)
          if (auto string = dyn_cast<StringAttr>(element))
            names.insert(string.getValue());
    }
  });
  return names;
}

/// `base_N` for the first N that `names` does not hold yet, which it then does.
static StringAttr freshName(MLIRContext *context, StringRef base,
                            llvm::StringSet<> &names) {
  std::string name;
  unsigned count = 0;
  do
    name = (base + "_" + llvm::Twine(++count)).str();
  while (names.contains(name));
  names.insert(name);
  return StringAttr::get(context, name);
}

namespace {
struct SystemCInlinerInterface : DialectInlinerInterface {
  using DialectInlinerInterface::DialectInlinerInterface;

  bool isLegalToInline(Operation *call, Operation *callable,
                       bool wouldBeCloned) const final {
    auto func = dyn_cast<FuncOp>(callable);
    return isa<CallOp>(call) && func && hasSingleTrailingReturn(func) &&
           resultsUsedByNextOp(call);
  }

  bool isLegalToInline(Region *dest, Region *src, bool wouldBeCloned,
                       IRMapping &valueMapping) const final {
    return true;
  }

  bool isLegalToInline(Operation *op, Region *dest, bool wouldBeCloned,
                       IRMapping &valueMapping) const final {
    return true;
  }

  void handleTerminator(Operation *op, ValueRange valuesToReplace) const final {
    auto ret = cast<ReturnOp>(op);
    for (auto [from, to] : llvm::zip(valuesToReplace, ret.getReturnValues()))
      from.replaceAllUsesWith(to);
  }

  Value handleArgument(OpBuilder &builder, Operation *call, Operation *callable,
                       Value argument,
                       DictionaryAttr argumentAttrs) const final {
    auto func = cast<FuncOp>(callable);
    auto index =
        llvm::find(call->getOperands(), argument) - call->operand_begin();
    auto base = cast<StringAttr>(func.getArgNames()[index]);
    llvm::StringSet<> names = collectNames(call);
    return VariableOp::create(builder, call->getLoc(), argument.getType(),
                              freshName(call->getContext(), base, names),
                              argument);
  }

  void processInlinedCallBlocks(
      Operation *call,
      iterator_range<Region::iterator> inlinedBlocks) const final {
    llvm::StringSet<> names = collectNames(call);
    // Every name is renamed: the callee itself still declares it.
    StringAttr nameAttr = StringAttr::get(call->getContext(), "name");
    for (Block &block : inlinedBlocks)
      block.walk([&](Operation *op) {
        if (!isa<VariableOp, emitc::VariableOp>(op))
          return;
        if (auto name = op->getAttrOfType<StringAttr>(nameAttr))
          op->setAttr(nameAttr, freshName(op->getContext(), name, names));
      });
  }
};

struct EmitCInlinerInterface : DialectInlinerInterface {
  using DialectInlinerInterface::DialectInlinerInterface;

  bool isLegalToInline(Operation *op, Region *dest, bool wouldBeCloned,
                       IRMapping &valueMapping) const final {
    return true;
  }
};
} // namespace

void SystemCDialect::registerInlinerInterfaces() {
  addInterfaces<SystemCInlinerInterface>();
}

void korvo::systemc::registerEmitCInlinerInterface(DialectRegistry &registry) {
  registry.addExtension(+[](MLIRContext *, emitc::EmitCDialect *dialect) {
    dialect->addInterfaces<EmitCInlinerInterface>();
  });
}
