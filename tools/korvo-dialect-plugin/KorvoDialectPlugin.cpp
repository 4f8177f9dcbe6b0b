//===- KorvoDialectPlugin.cpp - The korvo dialects as an mlir-opt plugin --===//

#include "korvo/Dialect/RegisterDialects.h"

#include "mlir/Tools/Plugins/DialectPlugin.h"
#include "llvm/Config/llvm-config.h"

// The host finds this entry point by its unmangled name after loading the library, then runs the
// callback to fill its own registry.
extern "C" LLVM_ATTRIBUTE_WEAK mlir::DialectPluginLibraryInfo
mlirGetDialectPluginInfo() {
  return {MLIR_PLUGIN_API_VERSION, "KorvoDialects", LLVM_VERSION_STRING,
          [](mlir::DialectRegistry *registry) {
            korvo::registerKorvoDialects(*registry);
          }};
}
