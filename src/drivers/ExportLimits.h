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

#include <set>
#include <string>

namespace korvo {
namespace ExportSystemC {

class ExportLimits {
public:
  ExportLimits(mlir::Operation *root, const ExportOptions &options);

  /// A stream over `os` that counts against the output limit.
  class LimitedStream : public llvm::raw_ostream {
  public:
    LimitedStream(llvm::raw_ostream &os, ExportLimits &limits)
        : os(os), limits(limits) {
      SetUnbuffered();
    }

  private:
    void write_impl(const char *ptr, size_t size) override;
    uint64_t current_pos() const override { return position; }

    llvm::raw_ostream &os;
    ExportLimits &limits;
    uint64_t position = 0;
  };

  /// The printer of the file being written, which a limit stops.
  void setPrinter(EmissionPrinter *active) { printer = active; }
  /// Whether a limit was reached, so that nothing more is to be written.
  bool reached() const { return stopped; }

private:
  void stop();
  mlir::LogicalResult filter(mlir::Diagnostic &diag);

  mlir::Operation *root;
  uint64_t maxOutputBytes;
  uint64_t written = 0;
  unsigned maxErrors;
  unsigned errors = 0;
  bool stopped = false;
  EmissionPrinter *printer = nullptr;
  /// The problems reported so far, by place and message: at most
  /// `maxErrors` of them.
  std::set<std::pair<const void *, std::string>> reported;
  mlir::ScopedDiagnosticHandler handler;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_DRIVERS_EXPORTLIMITS_H
