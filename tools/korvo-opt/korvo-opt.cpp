//===- korvo-opt.cpp - Parse, verify, transform and print korvo IR --------===//

#include "korvo/Dialect/RegisterDialects.h"
#include "korvo/Dialect/SystemC/SystemCChecks.h"
#include "korvo/Dialect/SystemC/SystemCEvaluateOnce.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

int main(int argc, char **argv) {
  mlir::registerTransformsPasses();
  korvo::systemc::registerSystemCCheckPass();
  korvo::systemc::registerSystemCEvaluateOncePass();
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "korvo optimizer driver\n", registry));
}
