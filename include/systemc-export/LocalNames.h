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
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/StringSaver.h"

namespace korvo {
namespace ExportSystemC {

class LocalNames {
public:
  /// The name of the local for `value`: the same at every call, different
  /// for every value, and never an identifier that occurs anywhere in the
  /// text of the design that holds `value` (names, symbols, opaque and
  /// verbatim text).
  llvm::StringRef get(mlir::Value value);

private:
  void collectTakenNames(mlir::Operation *root);

  llvm::BumpPtrAllocator storage;
  llvm::StringSaver saver{storage};
  llvm::DenseMap<mlir::Value, llvm::StringRef> names;
  llvm::StringSet<> taken;
  bool collected = false;
  unsigned nextNumber = 0;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_LOCALNAMES_H
