//===- ExportLimits.cpp - Output and error limits of one export -----------===//

#include "ExportLimits.h"

#include "llvm/ADT/Twine.h"

using namespace korvo::ExportSystemC;

ExportLimits::ExportLimits(mlir::Operation *root, const ExportOptions &options)
    : root(root), maxOutputBytes(options.maxOutputBytes),
      maxErrors(options.maxErrors),
      handler(root->getContext(),
              [this](mlir::Diagnostic &diag) { return filter(diag); }) {}

void ExportLimits::stop() {
  stopped = true;
  if (printer)
    printer->stop();
}

void ExportLimits::LimitedStream::write_impl(const char *ptr, size_t size) {
  if (limits.stopped)
    return;
  if (limits.maxOutputBytes && limits.written + size > limits.maxOutputBytes) {
    limits.stop();
    mlir::emitError(limits.root->getLoc(), "the export's output exceeds ")
        << limits.maxOutputBytes
        << " bytes; nothing more is written (raise the limit with "
           "--export-max-output-bytes)";
    return;
  }
  limits.written += size;
  position += size;
  os.write(ptr, size);
}

mlir::LogicalResult ExportLimits::filter(mlir::Diagnostic &diag) {
  // Only errors count; anything else passes to the caller's handlers.
  if (diag.getSeverity() != mlir::DiagnosticSeverity::Error)
    return mlir::failure();
  if (errors == maxErrors && maxErrors)
    return mlir::success();
  if (!reported.emplace(diag.getLocation().getAsOpaquePointer(), diag.str())
           .second)
    return mlir::success();
  if (++errors < maxErrors || !maxErrors)
    return mlir::failure();
  // The limit's own diagnostic goes to the caller's handlers after this one.
  stop();
  diag.attachNote(root->getLoc())
      << "too many errors (" << maxErrors
      << "): the export stopped here (raise the limit with "
         "--export-max-errors)";
  return mlir::failure();
}
