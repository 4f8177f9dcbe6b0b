//===- StandaloneHeaders.h - Headers that split files include ---*- C++ -*-===//
//
// A split header compiles alone only when it includes the headers of the
// symbols it names: the modules it instantiates and the functions it calls.
// Headers cannot include each other in a cycle, so such designs are refused.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_DRIVERS_STANDALONEHEADERS_H
#define SYSTEMC_EXPORT_DRIVERS_STANDALONEHEADERS_H

#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/SmallVector.h"

#include <string>

namespace korvo {
namespace ExportSystemC {

class StandaloneHeaders {
public:
  explicit StandaloneHeaders(mlir::ModuleOp module);

  /// Fails with an error naming the cycle when symbols reference each other
  /// around one.
  llvm::LogicalResult verifyAcyclic() const;

  /// The header files of the other top-level symbols that `symbol`
  /// references, in the order of first reference.
  llvm::SmallVector<std::string>
  getHeadersReferencedBy(mlir::Operation *symbol) const;

private:
  /// For each top-level symbol, the other top-level symbols it references.
  llvm::MapVector<mlir::Operation *, llvm::SmallVector<mlir::Operation *>>
      references;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_DRIVERS_STANDALONEHEADERS_H
