//===- ExportSystemC.h - Export an MLIR design as SystemC ---------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_EXPORTSYSTEMC_H
#define SYSTEMC_EXPORT_EXPORTSYSTEMC_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>

namespace korvo {
namespace ExportSystemC {

/// How an export runs. Default options give what the functions without them
/// give.
struct ExportOptions {
  /// The most text that one export may write, all files together: far more
  /// than any real design prints, so that only hostile input reaches it.
  static constexpr uint64_t defaultMaxOutputBytes = uint64_t(1) << 30;
  /// Past `maxOutputBytes` the export writes nothing more, reports it once
  /// and fails. 0 means no limit.
  uint64_t maxOutputBytes = defaultMaxOutputBytes;

  static constexpr unsigned defaultMaxErrors = 100;
  /// Each distinct problem is reported once per place; after `maxErrors`
  /// errors the export stops with one more saying so, and fails. 0 means no
  /// limit.
  unsigned maxErrors = defaultMaxErrors;
};

/// Writes the whole module as one include-guarded header to `os`. Fails when
/// some construct could not be printed; the file is complete either way.
llvm::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os);
llvm::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os,
                                  const ExportOptions &options);

/// Writes one include-guarded header per top-level symbol of the module into
/// `directory`, each starting with all of the module's include directives.
/// Each file is written beside its path and renamed into place once
/// complete.
llvm::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       llvm::StringRef directory);
llvm::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       llvm::StringRef directory,
                                       const ExportOptions &options);

/// Makes the translations known to an MLIR translation driver. Further calls
/// do nothing.
void registerExportSystemCTranslation();

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EXPORTSYSTEMC_H
