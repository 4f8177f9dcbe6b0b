//===- ExportLimits.cpp - Output and error limits of one export -----------===//

#include "ExportLimits.h"

#include "llvm/ADT/Twine.h"

using namespace korvo::ExportSystemC;

// Holds an export to a maximum of output bytes and of distinct errors. Bytes are counted as
// LimitedStream passes them on, errors as the diagnostic handler installed here hands them to
// filter; hitting either maximum goes through stop, which silences the stream and halts the
// printer. A file printed early counts on its own copy, and admits then tells whether those counts
// still fit the export's totals.
ExportLimits::ExportLimits(mlir::Operation *root, const ExportOptions &options)
    : root(root), maxOutputBytes(options.maxOutputBytes),
      maxErrors(options.maxErrors) {
  handler.emplace(root->getContext(),
                  [this](mlir::Diagnostic &diag) { return filter(diag); });
}

ExportLimits::ExportLimits(const ExportLimits &exportLimits, ForOneFile)
    : root(exportLimits.root), maxOutputBytes(exportLimits.maxOutputBytes),
      maxErrors(exportLimits.maxErrors) {}

void ExportLimits::stop() {
  stopped = true;
  if (EmissionPrinter *active = printer.load(std::memory_order_relaxed))
    active->stop();
}

void ExportLimits::LimitedStream::write_impl(const char *ptr, size_t size) {
  if (limits.stopped)
    return;
  // Zero means no limit. Landing exactly on the limit is allowed: with a limit of 100 and 90
  // written, 10 more bytes pass whole, while 25 are cut to 10 and stop the export.
  if (limits.maxOutputBytes && limits.written + size > limits.maxOutputBytes) {
    // The text up to the limit is written, however it was buffered.
    size_t fits = limits.maxOutputBytes - limits.written;
    limits.written += fits;
    position += fits;
    os.write(ptr, fits);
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
  // With a maximum of 3, two errors pass plainly, the third passes with the note and stops the
  // export, and later ones are dropped above.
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

bool ExportLimits::admits(const ExportLimits &file,
                          llvm::ArrayRef<mlir::Diagnostic> diagnostics) const {
  if (stopped || file.stopped)
    return false;
  if (maxOutputBytes && written + file.written > maxOutputBytes)
    return false;
  if (!maxErrors)
    return true;
  // The file's own limits already dropped its repeats.
  unsigned newErrors = 0;
  for (const mlir::Diagnostic &diag : diagnostics)
    if (diag.getSeverity() == mlir::DiagnosticSeverity::Error &&
        !reported.count({diag.getLocation().getAsOpaquePointer(), diag.str()}))
      ++newErrors;
  // Strictly less, because reaching the maximum is what stops an export: with a maximum of 5 and 3
  // counted, one new error fits and two do not.
  return errors + newErrors < maxErrors;
}
