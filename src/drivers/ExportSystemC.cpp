//===- ExportSystemC.cpp - Single-header and split SystemC export ---------===//

#include "IncludeGuard.h"

#include "systemc-export/BuiltinEmitters.h"
#include "systemc-export/CombEmitters.h"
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
               mlir::raw_indented_ostream &os) {
  mlir::MLIRContext *context = operations.front()->getContext();

  EmissionPatternSet<OpEmissionPatternBase> opPatterns;
  populateBuiltinOpEmitters(opPatterns, context);
  populateHWEmitters(opPatterns, context);
  populateSystemCOpEmitters(opPatterns, context);
  populateEmitCOpEmitters(opPatterns, context);
  populateCombEmitters(opPatterns, context);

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
  for (mlir::Operation *op : operations)
    printer.emitOp(op);
  return llvm::failure(printer.hasFailed());
}

static llvm::LogicalResult
emitFile(llvm::ArrayRef<mlir::Operation *> operations, llvm::StringRef fileName,
         llvm::raw_ostream &os) {
  mlir::raw_indented_ostream indentedOs(os);
  std::string guard = getIncludeGuard(fileName);
  indentedOs << "// " << fileName << "\n";
  indentedOs << "#ifndef " << guard << "\n";
  indentedOs << "#define " << guard << "\n\n";

  llvm::LogicalResult result = llvm::success();
  if (!operations.empty())
    result = emitOperations(operations, indentedOs);

  indentedOs << "\n#endif // " << guard << "\n\n";
  return result;
}

llvm::LogicalResult korvo::ExportSystemC::exportSystemC(mlir::ModuleOp module,
                                                        llvm::raw_ostream &os) {
  mlir::Operation *op = module.getOperation();
  return emitFile(op, "stdout.h", os);
}

/// Whether `name` names a file directly inside a directory on any host: no
/// path separator of either style, no drive or root name, no dot entry, no NUL
/// (which would silently cut the path short).
static bool isPlainFileName(llvm::StringRef name) {
  if (name.empty() || name == "." || name == "..")
    return false;
  if (name.find_first_of(llvm::StringRef("/\\\0", 3)) != llvm::StringRef::npos)
    return false;
  return !llvm::sys::path::has_root_name(name);
}

/// Closes `os` and returns the first error met while writing or closing it.
/// The error is cleared, since a stream destroyed with an error pending
/// aborts the process.
static std::error_code closeOutput(llvm::raw_fd_ostream &os) {
  os.close();
  std::error_code error = os.error();
  os.clear_error();
  return error;
}

llvm::LogicalResult
korvo::ExportSystemC::exportSplitSystemC(mlir::ModuleOp module,
                                         llvm::StringRef directory) {
  // Every file starts with all of the module's include directives.
  llvm::SmallVector<mlir::Operation *, 6> operations;
  module.walk([&](mlir::emitc::IncludeOp include) {
    operations.push_back(include.getOperation());
  });
  size_t numIncludes = operations.size();

  for (mlir::Operation &op : module.getBody()->getOperations()) {
    auto symbol = llvm::dyn_cast<mlir::SymbolOpInterface>(&op);
    if (!symbol)
      continue;

    // The name comes from the input, so it must not lead the file out of the
    // directory.
    llvm::StringRef name = symbol.getNameAttr().getValue();
    if (!isPlainFileName(name)) {
      std::string escaped;
      llvm::raw_string_ostream escapedOs(escaped);
      llvm::printEscapedString(name, escapedOs);
      return op.emitError("cannot export symbol \"")
             << escaped << "\": its name is not a plain file name";
    }

    if (std::error_code error = llvm::sys::fs::create_directories(directory))
      return module.emitError("cannot create output directory \"")
             << directory << "\": " << error.message();

    llvm::SmallString<128> path(directory);
    llvm::sys::path::append(path, name + ".h");

    // A plain stream rather than a ToolOutputFile: each of those registers
    // its path for removal on a signal in a process-wide list that never
    // shrinks, which makes writing many files quadratic.
    std::error_code openError;
    llvm::raw_fd_ostream file(path, openError);
    if (openError)
      return module.emitError("cannot open output file '")
             << path << "': " << openError.message();

    operations.resize(numIncludes);
    operations.push_back(&op);
    llvm::LogicalResult emitted = emitFile(operations, path, file);
    // A file that did not reach the disk completely is removed like one that
    // failed to emit.
    std::error_code writeError = closeOutput(file);
    if (llvm::failed(emitted) || writeError)
      llvm::sys::fs::remove(path);
    if (llvm::failed(emitted))
      return op.emitError("failed to emit to file \"") << path << "\"";
    if (writeError)
      return op.emitError("cannot write output file \"")
             << path << "\": " << writeError.message();
  }
  return llvm::success();
}
