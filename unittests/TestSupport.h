//===- TestSupport.h - Shared fixtures of the unit tests --------*- C++ -*-===//

#ifndef KORVO_UNITTESTS_TESTSUPPORT_H
#define KORVO_UNITTESTS_TESTSUPPORT_H

#include "systemc-export/EmissionPrinter.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/raw_ostream.h"

#include <cctype>
#include <string>
#include <vector>

namespace korvo {
namespace testing {

/// Records every diagnostic (with its notes) reported in a context.
class DiagnosticLog {
public:
  explicit DiagnosticLog(mlir::MLIRContext &context)
      : handler(&context, [this](mlir::Diagnostic &diag) {
          messages.push_back(diag.str());
          for (mlir::Diagnostic &note : diag.getNotes())
            notes.push_back(note.str());
          locations.push_back(diag.getLocation());
          return mlir::success();
        }) {}

  std::vector<std::string> messages;
  std::vector<std::string> notes;
  std::vector<mlir::Location> locations;

private:
  mlir::ScopedDiagnosticHandler handler;
};

/// Parses `source` into a module; unregistered operations are allowed so that
/// tests can use operations that no pattern knows.
inline mlir::OwningOpRef<mlir::ModuleOp> parse(mlir::MLIRContext &context,
                                               llvm::StringRef source) {
  context.allowUnregisteredDialects();
  return mlir::parseSourceString<mlir::ModuleOp>(source, &context);
}

/// A printer writing into a string, over the given pattern sets.
struct PrinterHarness {
  PrinterHarness(
      mlir::Location loc,
      ExportSystemC::EmissionPatternSet<ExportSystemC::OpEmissionPatternBase>
          ops = {},
      ExportSystemC::EmissionPatternSet<ExportSystemC::TypeEmissionPatternBase>
          types = {},
      ExportSystemC::EmissionPatternSet<ExportSystemC::AttrEmissionPatternBase>
          attrs = {})
      : stringOs(text), os(stringOs),
        printer(std::move(ops), std::move(types), std::move(attrs), os, loc) {}

  std::string text;
  llvm::raw_string_ostream stringOs;
  mlir::raw_indented_ostream os;
  ExportSystemC::EmissionPrinter printer;
};

/// Names a parameterised test after its table entry's `name`: what
/// GoogleTest allows of it, the rest as underscores.
struct NameOfParam {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo &info) const {
    std::string name = info.param.name;
    for (char &c : name)
      if (!isalnum(static_cast<unsigned char>(c)))
        c = '_';
    return name;
  }
};

} // namespace testing
} // namespace korvo

#endif // KORVO_UNITTESTS_TESTSUPPORT_H
