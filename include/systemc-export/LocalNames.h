//===- LocalNames.h - Names of the locals the exporter introduces -*- C++ -*-//
//
// Where a value must be computed where it stands rather than where it is
// used, the exporter holds it in a local of its own. Such a local needs a
// name that no name of the design can hide or be hidden by.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_LOCALNAMES_H
#define SYSTEMC_EXPORT_LOCALNAMES_H

#include "mlir/IR/Value.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"

#include <mutex>

namespace korvo {
namespace ExportSystemC {

/// The words of the top-level operations' own text in the design that
/// holds `op`, which every local in them must avoid. Printers of one export
/// share them, so that a design of many files reads them once, not once per
/// file: they are read on whichever thread first needs them.
class TopLevelWords {
public:
  explicit TopLevelWords(mlir::Operation *op);
  mlir::Operation *getRoot() const { return root; }
  const llvm::StringSet<> &get();

private:
  mlir::Operation *root;
  std::once_flag collected;
  llvm::StringSet<> words;
};

class LocalNames {
public:
  /// The name of the local for `value`: the same at every call, different
  /// for every value, and never an identifier that occurs in the text
  /// (names, symbols, opaque and verbatim text) of the top-level operation
  /// that holds `value` or in that of the top-level operations themselves.
  llvm::StringRef get(mlir::Value value);

  /// Takes the top-level words from `words` where its root is the one a
  /// value is under, instead of reading them again.
  void shareTopLevelWords(TopLevelWords &words) { sharedWords = &words; }

private:
  void collectTakenNames(mlir::Operation *topLevel);

  llvm::BumpPtrAllocator storage;
  llvm::StringSaver saver{storage};
  llvm::DenseMap<mlir::Value, llvm::StringRef> names;
  llvm::StringSet<> taken;
  /// The top-level operations, and the operation that holds them, whose
  /// words are in `taken`.
  llvm::DenseSet<mlir::Operation *> collectedTopLevel;
  TopLevelWords *sharedWords = nullptr;
  /// The shared words, once a value under their root needed them.
  const llvm::StringSet<> *sharedTaken = nullptr;
  unsigned nextNumber = 0;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_LOCALNAMES_H
