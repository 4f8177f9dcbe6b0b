//===- korvo-bench-translate.cpp - korvo-translate with a parse-only mode -===//
//
// korvo-translate plus a translation "parse-only" that writes nothing, so
// that the peak memory of an export can be compared with that of the same
// driver, reading and verifying the same file, without the export.
//
//===----------------------------------------------------------------------===//

#include "korvo/Dialect/RegisterDialects.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Tools/mlir-translate/MlirTranslateMain.h"
#include "mlir/Tools/mlir-translate/Translation.h"

int main(int argc, char **argv) {
  korvo::ExportSystemC::registerExportSystemCTranslation();
  static mlir::TranslateFromMLIRRegistration parseOnly(
      "parse-only", "parse and verify, write nothing",
      [](mlir::ModuleOp, llvm::raw_ostream &) { return mlir::success(); },
      korvo::registerKorvoDialects);
  return mlir::failed(mlir::mlirTranslateMain(
      argc, argv, "korvo-translate with a parse-only translation"));
}
