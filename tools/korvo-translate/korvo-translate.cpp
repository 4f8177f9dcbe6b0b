//===- korvo-translate.cpp - SystemC translation driver -------------------===//

#include "systemc-export/ExportSystemC.h"

#include "mlir/Tools/mlir-translate/MlirTranslateMain.h"

int main(int argc, char **argv) {
  korvo::ExportSystemC::registerExportSystemCTranslation();
  return mlir::failed(
      mlir::mlirTranslateMain(argc, argv, "Korvo SystemC translation driver"));
}
