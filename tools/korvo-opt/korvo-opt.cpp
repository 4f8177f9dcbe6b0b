//===- korvo-opt.cpp - Parse, verify, transform and print korvo IR --------===//

#include "korvo/Dialect/RegisterDialects.h"
#include "korvo/Dialect/SystemC/SystemCChecks.h"
#include "korvo/Dialect/SystemC/SystemCEvaluateOnce.h"

#include "mlir/Conversion/ArithToEmitC/ArithToEmitC.h"
#include "mlir/Conversion/FuncToEmitC/FuncToEmitC.h"
#include "mlir/Conversion/MemRefToEmitC/MemRefToEmitC.h"
#include "mlir/Conversion/Passes.h"
#include "mlir/Conversion/SCFToEmitC/SCFToEmitC.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/EmitC/Transforms/Passes.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/Math/IR/Math.h"
#include "mlir/Dialect/MemRef/IR/MemRef.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

// Builds the korvo optimizer from MLIR's stock driver. Passes go into MLIR's global registry,
// while dialects and their conversion interfaces go into a local one handed to MlirOptMain. Both
// must be filled before that call, which parses the command line and the input against them.
int main(int argc, char **argv) {
  mlir::registerTransformsPasses();
  // MLIR's own lowerings into emitc, so that bodies written in these
  // dialects reach the exporter with stock passes.
  mlir::registerConvertArithToEmitC();
  mlir::registerSCFToEmitC();
  mlir::registerConvertFuncToEmitC();
  mlir::registerConvertMathToEmitC();
  mlir::registerConvertMemRefToEmitC();
  mlir::registerConvertToEmitC();
  // Conversions run one after another leave casts between their types; this pass removes those
  // that cancel out, such as A to B and back to A.
  mlir::registerReconcileUnrealizedCastsPass();
  mlir::emitc::registerEmitCPasses();

  korvo::systemc::registerSystemCCheckPass();
  korvo::systemc::registerSystemCEvaluateOncePass();
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  // The parser accepts only registered dialects by default, so the sources of the lowerings above
  // must be listed as well.
  registry.insert<mlir::arith::ArithDialect, mlir::scf::SCFDialect,
                  mlir::func::FuncDialect, mlir::math::MathDialect,
                  mlir::memref::MemRefDialect>();
  // What convert-to-emitc asks each dialect for.
  mlir::registerConvertArithToEmitCInterface(registry);
  mlir::registerConvertSCFToEmitCInterface(registry);
  mlir::registerConvertFuncToEmitCInterface(registry);
  mlir::registerConvertMemRefToEmitCInterface(registry);
  // Turns the driver's success or failure into exit status 0 or 1.
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "korvo optimizer driver\n", registry));
}
