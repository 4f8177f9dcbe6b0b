//===- ExportSystemC.cpp - Single-header and split SystemC export ---------===//

#include "ExportLimits.h"
#include "IncludeGuard.h"
#include "SplitScheduler.h"

#include "systemc-export/AtomicOutputFile.h"
#include "systemc-export/BuiltinEmitters.h"
#include "systemc-export/EmissionPrinter.h"
#include "systemc-export/EmitCEmitters.h"
#include "systemc-export/ExportSystemC.h"
#include "systemc-export/HWEmitters.h"
#include "systemc-export/SystemCEmitters.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Support/IndentedOstream.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

using namespace korvo::ExportSystemC;

static llvm::LogicalResult
emitOperations(llvm::ArrayRef<mlir::Operation *> operations,
               mlir::raw_indented_ostream &os, ExportLimits &limits) {
  mlir::MLIRContext *context = operations.front()->getContext();

  EmissionPatternSet<OpEmissionPatternBase> opPatterns;
  populateBuiltinOpEmitters(opPatterns, context);
  populateHWEmitters(opPatterns, context);
  populateSystemCOpEmitters(opPatterns, context);
  populateEmitCOpEmitters(opPatterns, context);

  EmissionPatternSet<TypeEmissionPatternBase> typePatterns;
  populateBuiltinTypeEmitters(typePatterns);
  populateSystemCTypeEmitters(typePatterns);
  populateEmitCTypeEmitters(typePatterns);

  EmissionPatternSet<AttrEmissionPatternBase> attrPatterns;
  populateBuiltinAttrEmitters(attrPatterns);
  populateEmitCAttrEmitters(attrPatterns);

  EmissionPrinter printer(std::move(opPatterns), std::move(typePatterns),
                          std::move(attrPatterns), os,
                          operations.front()->getLoc());
  limits.setPrinter(&printer);
  for (mlir::Operation *op : operations)
    printer.emitOp(op);
  limits.setPrinter(nullptr);
  return llvm::failure(printer.hasFailed());
}

static llvm::LogicalResult
emitFile(llvm::ArrayRef<mlir::Operation *> operations, llvm::StringRef fileName,
         llvm::raw_ostream &os, ExportLimits &limits) {
  ExportLimits::LimitedStream limitedOs(os, limits);
  mlir::raw_indented_ostream indentedOs(limitedOs);
  std::string guard = getIncludeGuard(fileName);
  indentedOs << "// " << fileName << "\n";
  indentedOs << "#ifndef " << guard << "\n";
  indentedOs << "#define " << guard << "\n\n";

  llvm::LogicalResult result = llvm::success();
  if (!operations.empty())
    result = emitOperations(operations, indentedOs, limits);

  indentedOs << "\n#endif // " << guard << "\n\n";
  return llvm::failure(llvm::failed(result) || limits.reached());
}

llvm::LogicalResult korvo::ExportSystemC::exportSystemC(mlir::ModuleOp module,
                                                        llvm::raw_ostream &os) {
  return exportSystemC(module, os, ExportOptions());
}

llvm::LogicalResult
korvo::ExportSystemC::exportSystemC(mlir::ModuleOp module,
                                    llvm::raw_ostream &os,
                                    const ExportOptions &options) {
  mlir::Operation *op = module.getOperation();
  ExportLimits limits(op, options);
  return emitFile(op, "stdout.h", os, limits);
}

/// Whether `name` + ".h" names a file directly inside a directory on any
/// host: no path separator of either style, no drive or root name, no NUL
/// (which would silently cut the path short). With the suffix, even "." and
/// ".." name ordinary files.
static bool isPlainFileName(llvm::StringRef name) {
  if (name.find_first_of(llvm::StringRef("/\\\0", 3)) != llvm::StringRef::npos)
    return false;
  return !llvm::sys::path::has_root_name(name);
}

llvm::LogicalResult
korvo::ExportSystemC::exportSplitSystemC(mlir::ModuleOp module,
                                         llvm::StringRef directory) {
  return exportSplitSystemC(module, directory, ExportOptions());
}

llvm::LogicalResult
korvo::ExportSystemC::exportSplitSystemC(mlir::ModuleOp module,
                                         llvm::StringRef directory,
                                         const ExportOptions &options) {
  ExportLimits limits(module.getOperation(), options);
  // Every file starts with all of the module's include directives.
  llvm::SmallVector<mlir::Operation *, 6> includes;
  module.walk([&](mlir::emitc::IncludeOp include) {
    includes.push_back(include.getOperation());
  });

  // Diagnostics below name the symbol by its location alone: attaching the
  // operation would print all of it, which for a deep design takes more
  // stack than printing it did.
  llvm::SmallVector<mlir::Operation *> symbols;
  for (mlir::Operation &op : module.getBody()->getOperations())
    if (llvm::isa<mlir::SymbolOpInterface>(&op))
      symbols.push_back(&op);
  auto getPath = [&](mlir::Operation &op) {
    llvm::SmallString<128> path(directory);
    llvm::sys::path::append(
        path, llvm::cast<mlir::SymbolOpInterface>(&op).getName() + ".h");
    return path;
  };

  auto print = [&](size_t index, AtomicOutputFile &file,
                   ExportLimits &fileLimits) -> llvm::LogicalResult {
    mlir::Operation &op = *symbols[index];
    auto symbol = llvm::cast<mlir::SymbolOpInterface>(&op);

    // The name comes from the input, so it must not lead the file out of the
    // directory.
    llvm::StringRef name = symbol.getNameAttr().getValue();
    if (!isPlainFileName(name)) {
      std::string escaped;
      llvm::raw_string_ostream escapedOs(escaped);
      llvm::printEscapedString(name, escapedOs);
      return mlir::emitError(op.getLoc(), "cannot export symbol \"")
             << escaped << "\": its name is not a plain file name";
    }

    if (std::error_code error = llvm::sys::fs::create_directories(directory))
      return module.emitError("cannot create output directory \"")
             << directory << "\": " << error.message();

    llvm::SmallString<128> path = getPath(op);

    // The file is written beside its path and renamed into place: a file
    // that failed, or did not reach the disk completely, replaces nothing.
    if (std::error_code error = file.open(path))
      return module.emitError("cannot open output file '")
             << path << "': " << error.message();

    llvm::SmallVector<mlir::Operation *, 6> operations(includes);
    operations.push_back(&op);
    if (llvm::failed(emitFile(operations, path, file.os(), fileLimits))) {
      file.discard();
      return mlir::emitError(op.getLoc(), "failed to emit to file \"")
             << path << "\"";
    }
    return llvm::success();
  };

  auto commit = [&](size_t index,
                    AtomicOutputFile &file) -> llvm::LogicalResult {
    mlir::Operation &op = *symbols[index];
    if (std::error_code error = file.commit())
      return mlir::emitError(op.getLoc(), "cannot write output file \"")
             << getPath(op) << "\": " << error.message();
    return llvm::success();
  };

  return writeFilesInOrder(module.getContext(), symbols.size(), limits,
                           {print, commit});
}
