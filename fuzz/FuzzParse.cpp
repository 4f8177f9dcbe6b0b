//===- FuzzParse.cpp - Fuzz the export of MLIR files ----------------------===//
//
// The input is an MLIR file in any of the five dialects; whatever parses and
// verifies is exported.
//
//===----------------------------------------------------------------------===//

#include "FuzzSupport.h"

#include "korvo/Dialect/RegisterDialects.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  // A fresh context per input: nothing one input interns can affect the next.
  mlir::MLIRContext context(registry, mlir::MLIRContext::Threading::DISABLED);
  mlir::ScopedDiagnosticHandler swallow(
      &context, [](mlir::Diagnostic &) { return mlir::success(); });

  // The lexer relies on the buffer ending in a NUL, which the copy adds.
  llvm::SourceMgr sourceMgr;
  sourceMgr.AddNewSourceBuffer(
      llvm::MemoryBuffer::getMemBufferCopy(
          llvm::StringRef(reinterpret_cast<const char *>(data), size), "fuzz"),
      llvm::SMLoc());
  mlir::ParserConfig config(&context, /*verifyAfterParse=*/true);
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceFile<mlir::ModuleOp>(sourceMgr, config);
  if (module)
    korvo::reliability::exportEverywhere(*module);
  return 0;
}
