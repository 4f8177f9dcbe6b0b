//===- korvo-lsp-server.cpp - Language server for korvo IR ----------------===//
//
// Gives an editor diagnostics, hover and go-to-definition on design files
// that mix the systemc, hw, comb, emitc and builtin dialects.
//
//===----------------------------------------------------------------------===//

#include "korvo/Dialect/RegisterDialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-lsp-server/MlirLspServerMain.h"

int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  return mlir::failed(mlir::MlirLspServerMain(argc, argv, registry)) ? 1 : 0;
}
