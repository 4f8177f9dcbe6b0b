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

  // Taking a ModuleOp makes the registration itself refuse any other
  // top-level operation ("expected a 'builtin.module' op, got '...'").
  static mlir::TranslateFromMLIRRegistration toSystemC(
      "export-systemc", "export SystemC",
      [](mlir::ModuleOp module, llvm::raw_ostream &os) {
        return exportSystemC(module, os);
      },
      korvo::registerKorvoDialects);

  static mlir::TranslateFromMLIRRegistration toSplitSystemC(
      "export-split-systemc", "export SystemC (split)",
      [](mlir::ModuleOp module, llvm::raw_ostream &) {
        return exportSplitSystemC(module, directory.getValue());
      },
      korvo::registerKorvoDialects);
}
