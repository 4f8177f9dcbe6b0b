//===- LocalNames.cpp - Names of the locals the exporter introduces -------===//

#include "systemc-export/LocalNames.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace korvo::ExportSystemC;

static bool isIdentifierChar(char c) { return llvm::isAlnum(c) || c == '_'; }

/// Adds every identifier-like word of `text` to `taken`: opaque and verbatim
/// texts may name anything.
static void addWords(llvm::StringRef text, llvm::StringSet<> &taken) {
  while (!text.empty()) {
    text = text.drop_until(isIdentifierChar);
    llvm::StringRef word = text.take_while(isIdentifierChar);
    if (!word.empty())
      taken.insert(word);
    text = text.drop_front(word.size());
  }
}

/// Adds the words of `op`'s own attributes and types, not those of the
/// operations inside it.
static void addOwnWords(Operation *op, llvm::StringSet<> &taken) {
  auto walkType = [&](Type type) {
    type.walk(
        [&](emitc::OpaqueType opaque) { addWords(opaque.getValue(), taken); });
  };
  op->getAttrDictionary().walk(
      [&](Attribute attr) {
        if (auto str = dyn_cast<StringAttr>(attr))
          addWords(str.getValue(), taken);
        else if (auto opaque = dyn_cast<emitc::OpaqueAttr>(attr))
          addWords(opaque.getValue(), taken);
      },
      walkType);
  for (Type type : op->getResultTypes())
    walkType(type);
  for (Region &region : op->getRegions())
    for (Block &block : region)
      for (Type type : block.getArgumentTypes())
        walkType(type);
}

static void addTopLevelWords(Operation *root, llvm::StringSet<> &taken) {
  for (Region &region : root->getRegions())
    for (Block &block : region)
      for (Operation &op : block)
        addOwnWords(&op, taken);
}

TopLevelWords::TopLevelWords(Operation *op) : root(op) {
  while (Operation *parent = root->getParentOp())
    root = parent;
}

const llvm::StringSet<> &TopLevelWords::get() {
  std::call_once(collected, [this] { addTopLevelWords(root, words); });
  return words;
}

void LocalNames::collectTakenNames(Operation *topLevel) {
  // A local is seen only inside the top-level operation that holds it, and
  // sees what that operation names and what the top level declares.
  if (!collectedTopLevel.insert(topLevel).second)
    return;
  topLevel->walk([&](Operation *op) { addOwnWords(op, taken); });
  Operation *root = topLevel->getParentOp();
  if (!root || !collectedTopLevel.insert(root).second)
    return;
  if (sharedWords && sharedWords->getRoot() == root)
    sharedTaken = &sharedWords->get();
  else
    addTopLevelWords(root, taken);
}

llvm::StringRef LocalNames::get(Value value) {
  auto [it, inserted] = names.try_emplace(value);
  if (!inserted)
    return it->second;
  Operation *topLevel = value.getParentRegion()
                            ? value.getParentRegion()->getParentOp()
                            : value.getDefiningOp();
  while (topLevel && topLevel->getParentOp() &&
         topLevel->getParentOp()->getParentOp())
    topLevel = topLevel->getParentOp();
  if (topLevel)
    collectTakenNames(topLevel);
  llvm::SmallString<16> name;
  do {
    name = "v";
    name += llvm::utostr(++nextNumber);
  } while (taken.contains(name) ||
           (sharedTaken && sharedTaken->contains(name)));
  it->second = saver.save(name.str());
  return it->second;
}
