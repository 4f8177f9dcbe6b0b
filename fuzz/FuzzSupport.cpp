//===- FuzzSupport.cpp - What both fuzz targets do with a design ----------===//

#include "FuzzSupport.h"

#include "systemc-export/ExportSystemC.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>
#include <string>

void korvo::reliability::exportEverywhere(mlir::ModuleOp module) {
  std::string text;
  llvm::raw_string_ostream os(text);
  (void)ExportSystemC::exportSystemC(module, os);

  llvm::SmallString<128> directory;
  // A unique name keeps fuzzing processes that run side by side from writing into each other's
  // export.
  if (llvm::sys::fs::createUniqueDirectory("korvo-fuzz", directory)) {
    llvm::errs() << "cannot create a temporary directory\n";
    std::abort();
  }
  (void)ExportSystemC::exportSplitSystemC(module, directory);
  // Aborting makes the fuzzer stop and report. Carrying on would leave one directory behind per
  // input and slowly fill the disk.
  if (llvm::sys::fs::remove_directories(directory)) {
    llvm::errs() << "cannot remove " << directory << "\n";
    std::abort();
  }
}
