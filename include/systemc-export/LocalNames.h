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

namespace korvo {
namespace ExportSystemC {

class LocalNames {
public:
  /// The name of the local for `value`: the same at every call, different
  /// for every value, and never an identifier that occurs in the text
  /// (names, symbols, opaque and verbatim text) of the top-level operation
  /// that holds `value` or in that of the top-level operations themselves.
  llvm::StringRef get(mlir::Value value);

private:
  void collectTakenNames(mlir::Operation *topLevel);

  llvm::BumpPtrAllocator storage;
  llvm::StringSaver saver{storage};
  llvm::DenseMap<mlir::Value, llvm::StringRef> names;
  llvm::StringSet<> taken;
  /// The top-level operations, and the operation that holds them, whose
  /// words are in `taken`.
  llvm::DenseSet<mlir::Operation *> collectedTopLevel;
  unsigned nextNumber = 0;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_LOCALNAMES_H
