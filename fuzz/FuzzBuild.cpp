//===- FuzzBuild.cpp - Fuzz the emitters with designs built in C++ --------===//
//
// The input drives the random design generator in its hostile mode, so the
// emitters see IR that the parser or the verifier would never let through.
//
//===----------------------------------------------------------------------===//

#include "FuzzSupport.h"
#include "RandomDesign.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  mlir::MLIRContext context(mlir::MLIRContext::Threading::DISABLED);
  context.allowUnregisteredDialects();
  mlir::ScopedDiagnosticHandler swallow(
      &context, [](mlir::Diagnostic &) { return mlir::success(); });

  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::ModuleOp::create(mlir::UnknownLoc::get(&context));
  korvo::reliability::Choices choices(data, size);
  korvo::reliability::buildRandomDesign(
      *module, choices, korvo::reliability::DesignKind::Hostile);
  // The verifier must cope with the same IR, and says which kind it is.
  (void)mlir::verify(*module);
  korvo::reliability::exportEverywhere(*module);
  return 0;
}
