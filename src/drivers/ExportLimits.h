//===- ExportLimits.h - Output and error limits of one export ---*- C++ -*-===//
//
// Hostile input can make an export write without end (a large leaf printed
// at every use) or report the same problem millions of times. One export's
// limits hold across all the files it writes: past either, the printer
// stops, one diagnostic says why, and the export fails.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_DRIVERS_EXPORTLIMITS_H
#define SYSTEMC_EXPORT_DRIVERS_EXPORTLIMITS_H

#include "systemc-export/EmissionPrinter.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/IR/Diagnostics.h"
#include "llvm/Support/raw_ostream.h"

#include <atomic>
#include <optional>
#include <set>
#include <string>

namespace korvo {
namespace ExportSystemC {

class ExportLimits {
public:
  /// The limits of a whole export, which see every diagnostic in the context.
  ExportLimits(mlir::Operation *root, const ExportOptions &options);
  /// The limits of one file printed ahead of its turn: the export's maxima,
  /// counts of its own and no handler, since diagnostics of other files do
  /// not count here: the file's owner passes it the file's own (`filter`).
  struct ForOneFile {};
  ExportLimits(const ExportLimits &exportLimits, ForOneFile);

  /// A stream over `os` that counts against the output limit.
  class LimitedStream : public llvm::raw_ostream {
  public:
    /// Buffered: the indented stream above writes each line in several
    /// parts, and a virtual call for each costs more than printing them.
    LimitedStream(llvm::raw_ostream &os, ExportLimits &limits)
        : os(os), limits(limits) {}
    ~LimitedStream() override { flush(); }

  private:
    void write_impl(const char *ptr, size_t size) override;
    uint64_t current_pos() const override { return position; }

    llvm::raw_ostream &os;
    ExportLimits &limits;
    uint64_t position = 0;
  };

  /// The printer of the file being written, which a limit stops.
  void setPrinter(EmissionPrinter *active) {
    printer.store(active, std::memory_order_release);
  }
  /// Whether the printer of the file being written prints on the calling
  /// thread. Safe from any thread while the diagnostic engine's lock is
  /// held, as in a handler: the printer unregisters its own handler, which
  /// takes that lock, before it goes away.
  bool isPrintingOnCurrentThread() const {
    EmissionPrinter *active = printer.load(std::memory_order_acquire);
    return active && active->isPrintingOnCurrentThread();
  }
  /// Whether a limit was reached, so that nothing more is to be written.
  bool reached() const { return stopped; }

  /// Counts an error against the error limit. Success when the diagnostic
  /// is to be dropped: the same problem at the same place was reported
  /// before, or the limit was reached.
  mlir::LogicalResult filter(mlir::Diagnostic &diag);

  /// Whether `file`, printed ahead of its turn with `diagnostics`, printed
  /// what it would have printed under these limits: it reached none of its
  /// own, and its bytes and new errors reach none of these.
  bool admits(const ExportLimits &file,
              llvm::ArrayRef<mlir::Diagnostic> diagnostics) const;
  /// Counts the bytes of an admitted file, once its diagnostics have passed
  /// through the context again.
  void absorb(const ExportLimits &file) { written += file.written; }

private:
  void stop();

  mlir::Operation *root;
  uint64_t maxOutputBytes;
  uint64_t written = 0;
  unsigned maxErrors;
  unsigned errors = 0;
  bool stopped = false;
  std::atomic<EmissionPrinter *> printer = nullptr;
  /// The problems reported so far, by place and message: at most
  /// `maxErrors` of them.
  std::set<std::pair<const void *, std::string>> reported;
  std::optional<mlir::ScopedDiagnosticHandler> handler;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_DRIVERS_EXPORTLIMITS_H
