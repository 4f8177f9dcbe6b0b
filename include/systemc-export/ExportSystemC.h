//===- ExportSystemC.h - Export an MLIR design as SystemC ---------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_EXPORTSYSTEMC_H
#define SYSTEMC_EXPORT_EXPORTSYSTEMC_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

namespace korvo {
namespace ExportSystemC {

/// Writes the whole module as one include-guarded header to `os`. Fails when
/// some construct could not be printed; the file is complete either way.
llvm::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os);

/// Writes one include-guarded header per top-level symbol of the module into
/// `directory`, each starting with all of the module's include directives.
llvm::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       llvm::StringRef directory);

/// Makes the translations known to an MLIR translation driver. Further calls
/// do nothing.
void registerExportSystemCTranslation();

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EXPORTSYSTEMC_H
