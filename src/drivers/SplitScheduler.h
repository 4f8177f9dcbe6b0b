//===- SplitScheduler.h - Files of a split export, in parallel --*- C++ -*-===//
//
// The files of a split export are independent, so they may print at once on
// the context's thread pool. What a caller sees stays that of printing them
// one after another: the same files, the same diagnostics in the same order,
// and nothing written after the first failure.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_DRIVERS_SPLITSCHEDULER_H
#define SYSTEMC_EXPORT_DRIVERS_SPLITSCHEDULER_H

#include "ExportLimits.h"

#include "systemc-export/AtomicOutputFile.h"

#include "mlir/IR/MLIRContext.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/Support/LogicalResult.h"

#include <cstddef>

namespace korvo {
namespace ExportSystemC {

/// The two steps of writing one file. Each may run on any thread, for
/// several files at once.
struct SplitFileSteps {
  /// Opens `file` for file `index` and prints into it under `limits`; on a
  /// failure, reports it and leaves nothing behind.
  llvm::function_ref<llvm::LogicalResult(size_t index, AtomicOutputFile &file,
                                         ExportLimits &limits)>
      print;
  /// Renames the printed file into place; reports a failure.
  llvm::function_ref<llvm::LogicalResult(size_t index, AtomicOutputFile &file)>
      commit;
};

/// Writes files 0 to `numFiles` - 1 in order, stopping at the first failure.
/// With the context's multithreading enabled, files print ahead of their turn
/// on its thread pool, their diagnostics held back, and are renamed into
/// place in order; a file whose turn finds it reaching one of `limits`
/// prints again then, so that it stops where it would have stopped.
llvm::LogicalResult writeFilesInOrder(mlir::MLIRContext *context,
                                      size_t numFiles, ExportLimits &limits,
                                      const SplitFileSteps &steps);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_DRIVERS_SPLITSCHEDULER_H
