//===- RegisterTranslation.cpp - SystemC translations for a driver --------===//

#include "systemc-export/ExportSystemC.h"

#include "korvo/Dialect/Comb/CombDialect.h"
#include "korvo/Dialect/HW/HWDialect.h"
#include "korvo/Dialect/SystemC/SystemCDialect.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/Support/CommandLine.h"

using namespace korvo::ExportSystemC;

static void registerDialects(mlir::DialectRegistry &registry) {
  registry.insert<korvo::hw::HWDialect, korvo::comb::CombDialect,
                  korvo::systemc::SystemCDialect, mlir::emitc::EmitCDialect>();
}

void korvo::ExportSystemC::registerExportSystemCTranslation() {
  static llvm::cl::opt<std::string> directory(
      "export-dir", llvm::cl::desc("Directory path to write the files to."),
      llvm::cl::init("./"));

  // The registry refuses a top-level operation other than a builtin.module
  // before these functions run.
  static mlir::TranslateFromMLIRRegistration toSystemC(
      "export-systemc", "export SystemC",
      [](mlir::ModuleOp module, llvm::raw_ostream &os) {
        return exportSystemC(module, os);
      },
      registerDialects);

  static mlir::TranslateFromMLIRRegistration toSplitSystemC(
      "export-split-systemc", "export SystemC (split)",
      [](mlir::ModuleOp module, llvm::raw_ostream &) {
        return exportSplitSystemC(module, directory.getValue());
      },
      registerDialects);
}
