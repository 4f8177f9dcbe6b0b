//===- StandaloneHeaders.cpp - Headers that split files include -----------===//

#include "StandaloneHeaders.h"

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SetVector.h"

using namespace korvo::ExportSystemC;

// The op must carry a symbol name, since a missing one gives a null attribute. Callers pass only
// reference targets, which come from the constructor's table of named symbols.
static llvm::StringRef getSymbolName(mlir::Operation *op) {
  return mlir::SymbolTable::getSymbolName(op).getValue();
}

// Works in two passes: the first collects every top-level name, so that the second can resolve
// references to symbols defined further down.
StandaloneHeaders::StandaloneHeaders(mlir::ModuleOp module) {
  llvm::StringMap<mlir::Operation *> symbols;
  for (mlir::Operation &op : module.getBody()->getOperations())
    if (auto symbol = llvm::dyn_cast<mlir::SymbolOpInterface>(&op))
      if (symbol.getNameAttr())
        symbols.try_emplace(symbol.getName(), &op);

  // Every symbol operation gets an entry, even an empty one, because verifyAcyclic looks up each
  // target without checking that it was found.
  for (mlir::Operation &op : module.getBody()->getOperations()) {
    if (!llvm::isa<mlir::SymbolOpInterface>(&op))
      continue;
    // Keeps the order of first reference and drops repeats, so a header is listed once however
    // often its symbol is used.
    llvm::SetVector<mlir::Operation *> referenced;
    // A name that is no top-level symbol looks up as null and is ignored.
    auto note = [&](llvm::StringRef name) {
      mlir::Operation *target = symbols.lookup(name);
      // A recursive function needs no header of its own.
      if (target && target != &op)
        referenced.insert(target);
    };
    // Without recursion, so that deep nesting takes no stack.
    llvm::SmallVector<mlir::Operation *> worklist = {&op};
    while (!worklist.empty()) {
      mlir::Operation *nested = worklist.pop_back_val();
      // Pushed last to first, so that they are visited in program order.
      for (mlir::Region &region : llvm::reverse(nested->getRegions()))
        for (mlir::Block &block : llvm::reverse(region))
          for (mlir::Operation &inner : llvm::reverse(block))
            worklist.push_back(&inner);
      // Instances name their module by type, calls by symbol reference.
      for (mlir::Type type : nested->getResultTypes())
        if (auto moduleType = llvm::dyn_cast<korvo::systemc::ModuleType>(type))
          if (mlir::StringAttr name = moduleType.getModuleName())
            note(name.getValue());
      for (mlir::NamedAttribute attr : nested->getAttrDictionary())
        attr.getValue().walk([&](mlir::SymbolRefAttr ref) {
          // For a nested reference such as @A::@B only the root, @A, can be a top-level symbol.
          note(ref.getRootReference().getValue());
        });
      if (mlir::Attribute properties = nested->getPropertiesAsAttribute())
        properties.walk([&](mlir::SymbolRefAttr ref) {
          note(ref.getRootReference().getValue());
        });
    }
    references[&op] = referenced.takeVector();
  }
}

// Depth-first search: a symbol without a state is unvisited, an Open one is on the current path,
// and a Done one has had all its references followed. Meeting an Open target closes a cycle.
llvm::LogicalResult StandaloneHeaders::verifyAcyclic() const {
  enum class State { Open, Done };
  llvm::DenseMap<mlir::Operation *, State> states;
  llvm::SmallVector<mlir::Operation *> path;

  // Iterative, so that a long chain of references takes no stack.
  for (auto &entry : references) {
    if (states.count(entry.first))
      continue;
    // Each frame holds a symbol and the index of its next reference to follow.
    llvm::SmallVector<std::pair<mlir::Operation *, size_t>> stack;
    stack.push_back({entry.first, 0});
    states[entry.first] = State::Open;
    path.push_back(entry.first);
    while (!stack.empty()) {
      // These refer into the stack's storage, so neither may be used after the push below, which
      // can reallocate it.
      auto &[op, next] = stack.back();
      const auto &targets = references.find(op)->second;
      if (next == targets.size()) {
        states[op] = State::Done;
        path.pop_back();
        stack.pop_back();
        continue;
      }
      mlir::Operation *target = targets[next++];
      auto it = states.find(target);
      if (it == states.end()) {
        states[target] = State::Open;
        path.push_back(target);
        stack.push_back({target, 0});
        continue;
      }
      // Shared headers are no cycle: with A -> B -> D and A -> C -> D, D is Done when C reaches
      // it.
      if (it->second == State::Done)
        continue;
      auto diag = mlir::emitError(target->getLoc(),
                                  "split headers cannot include each other "
                                  "in a cycle: ");
      // Symbols before the target only lead to the cycle. With path A, B, C and target B, the
      // error prints 'B' -> 'C' -> 'B'.
      auto *start = llvm::find(path, target);
      for (auto *member = start; member != path.end(); ++member)
        diag << "'" << getSymbolName(*member) << "' -> ";
      diag << "'" << getSymbolName(target) << "'";
      // Converts to failure, so only the first cycle found is reported.
      return diag;
    }
  }
  return llvm::success();
}

llvm::SmallVector<std::string>
StandaloneHeaders::getHeadersReferencedBy(mlir::Operation *symbol) const {
  llvm::SmallVector<std::string> headers;
  // An operation that is not a top-level symbol of the module has no entry and yields an empty
  // list.
  auto it = references.find(symbol);
  if (it == references.end())
    return headers;
  for (mlir::Operation *target : it->second)
    headers.push_back((getSymbolName(target) + ".h").str());
  return headers;
}
