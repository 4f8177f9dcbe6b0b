//===- RegisterTranslation.cpp - SystemC translations for a driver --------===//

#include "systemc-export/ExportSystemC.h"

#include "korvo/Dialect/RegisterDialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/Support/CommandLine.h"

using namespace korvo::ExportSystemC;

void korvo::ExportSystemC::registerExportSystemCTranslation() {
  static llvm::cl::opt<std::string> directory(
      "export-dir", llvm::cl::desc("Directory path to write the files to."),
      llvm::cl::init("./"));
  static llvm::cl::opt<uint64_t> maxOutputBytes(
      "export-max-output-bytes",
      llvm::cl::desc("Stop an export that would write more than this many "
                     "bytes (0: no limit)"),
      llvm::cl::init(ExportOptions::defaultMaxOutputBytes));
  static llvm::cl::opt<unsigned> maxErrors(
      "export-max-errors",
      llvm::cl::desc("Stop an export after this many errors (0: no limit)"),
      llvm::cl::init(ExportOptions::defaultMaxErrors));
  auto options = [] {
    ExportOptions result;
    result.maxOutputBytes = maxOutputBytes;
    result.maxErrors = maxErrors;
    return result;
  };

  // Taking a ModuleOp makes the registration itself refuse any other
  // top-level operation ("expected a 'builtin.module' op, got '...'").
  static mlir::TranslateFromMLIRRegistration toSystemC(
      "export-systemc", "export SystemC",
      [options](mlir::ModuleOp module, llvm::raw_ostream &os) {
        return exportSystemC(module, os, options());
      },
      korvo::registerKorvoDialects);

  static mlir::TranslateFromMLIRRegistration toSplitSystemC(
      "export-split-systemc", "export SystemC (split)",
      [options](mlir::ModuleOp module, llvm::raw_ostream &) {
        return exportSplitSystemC(module, directory.getValue(), options());
      },
      korvo::registerKorvoDialects);
}
