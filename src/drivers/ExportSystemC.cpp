//===- ExportSystemC.cpp - Single-header and split SystemC export ---------===//

#include "ExportLimits.h"
#include "SplitScheduler.h"
#include "StandaloneHeaders.h"

#include "systemc-export/AtomicOutputFile.h"
#include "systemc-export/BuiltinEmitters.h"
#include "systemc-export/CombEmitters.h"
#include "systemc-export/EmissionPrinter.h"
#include "systemc-export/EmitCEmitters.h"
#include "systemc-export/ExportSystemC.h"
#include "systemc-export/HWEmitters.h"
#include "systemc-export/IncludeGuard.h"
#include "systemc-export/SystemCEmitters.h"

#include "korvo/Dialect/SystemC/SystemCChecks.h"
#include "korvo/Dialect/SystemC/SystemCEvaluateOnce.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/IR/Threading.h"
#include "mlir/Support/IndentedOstream.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

using namespace korvo::ExportSystemC;

namespace {
/// The sets a printer dispatches through.
struct PrinterPatterns {
  FrozenOpEmissionPatternSet ops;
  FrozenTypeEmissionPatternSet types;
  FrozenAttrEmissionPatternSet attrs;
};
} // namespace

/// The library's patterns with the switches of `options`, between the
/// caller's.
static PrinterPatterns makePatterns(mlir::MLIRContext *context,
                                    const ExportOptions &options) {
  SystemCEmitterSwitches switches;
  switches.namedHierarchy = options.namedHierarchy;
  switches.inlineFunctions = options.inlineFunctions;

  EmissionPatternSet<OpEmissionPatternBase> opPatterns;
  if (options.patternsBefore.ops)
    options.patternsBefore.ops(opPatterns, context);
  populateBuiltinOpEmitters(opPatterns, context);
  populateHWEmitters(opPatterns, context);
  populateSystemCOpEmitters(opPatterns, context, switches);
  populateEmitCOpEmitters(opPatterns, context);
  populateCombEmitters(opPatterns, context);
  if (options.patternsAfter.ops)
    options.patternsAfter.ops(opPatterns, context);

  EmissionPatternSet<TypeEmissionPatternBase> typePatterns;
  if (options.patternsBefore.types)
    options.patternsBefore.types(typePatterns);
  populateBuiltinTypeEmitters(typePatterns);
  populateSystemCTypeEmitters(typePatterns);
  populateEmitCTypeEmitters(typePatterns);
  if (options.patternsAfter.types)
    options.patternsAfter.types(typePatterns);

  EmissionPatternSet<AttrEmissionPatternBase> attrPatterns;
  if (options.patternsBefore.attrs)
    options.patternsBefore.attrs(attrPatterns);
  populateBuiltinAttrEmitters(attrPatterns);
  populateEmitCAttrEmitters(attrPatterns);
  if (options.patternsAfter.attrs)
    options.patternsAfter.attrs(attrPatterns);

  return {std::move(opPatterns), std::move(typePatterns),
          std::move(attrPatterns)};
}

namespace {
/// Pattern sets for the files of a split export. Building them costs more
/// than printing a small module, so each is built once for a thread that
/// prints, not for every file; no two files use one at the same time, so a
/// caller's patterns need not be safe to share between threads.
class PatternPool {
public:
  PatternPool(mlir::MLIRContext *context, const ExportOptions &options)
      : context(context), options(options) {}

  PrinterPatterns take() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (!idle.empty())
        return idle.pop_back_val();
    }
    return makePatterns(context, options);
  }
  void giveBack(PrinterPatterns patterns) {
    std::lock_guard<std::mutex> lock(mutex);
    idle.push_back(std::move(patterns));
  }

private:
  mlir::MLIRContext *context;
  const ExportOptions &options;
  std::mutex mutex;
  llvm::SmallVector<PrinterPatterns> idle;
};
} // namespace

namespace {
/// What one file holds: operations printed in order, with the local includes
/// written after the first `numIncludes` of them.
struct FileContents {
  llvm::ArrayRef<mlir::Operation *> operations;
  size_t numIncludes = 0;
  llvm::ArrayRef<std::string> localIncludes;
};
} // namespace

static llvm::LogicalResult emitFile(const FileContents &contents,
                                    llvm::StringRef fileName,
                                    llvm::StringRef guard,
                                    llvm::raw_ostream &os, ExportLimits &limits,
                                    const PrinterPatterns &patterns,
                                    TopLevelWords *topLevelWords = nullptr) {
  ExportLimits::LimitedStream limitedOs(os, limits);
  mlir::raw_indented_ostream indentedOs(limitedOs);
  indentedOs << "// " << fileName << "\n";
  indentedOs << "#ifndef " << guard << "\n";
  indentedOs << "#define " << guard << "\n\n";

  bool failed = false;
  if (!contents.operations.empty()) {
    EmissionPrinter printer(patterns.ops, patterns.types, patterns.attrs,
                            indentedOs, contents.operations.front()->getLoc());
    if (topLevelWords)
      printer.shareTopLevelWords(*topLevelWords);
    limits.setPrinter(&printer);
    for (auto [index, op] : llvm::enumerate(contents.operations)) {
      if (index == contents.numIncludes)
        for (const std::string &header : contents.localIncludes)
          printer << "#include \"" << header << "\"\n";
      printer.emitOp(op);
    }
    limits.setPrinter(nullptr);
    failed = printer.hasFailed();
  }

  indentedOs << "\n#endif // " << guard << "\n\n";
  limitedOs.flush();
  return llvm::failure(failed || limits.reached());
}

/// The checks and rewrites that the options ask for. A rewrite works on a
/// copy, which `module` then names, so that the caller's design stays as it
/// was.
static llvm::LogicalResult
prepareDesign(mlir::ModuleOp &module, mlir::OwningOpRef<mlir::ModuleOp> &copy,
              const ExportOptions &options) {
  if (options.checkDesign &&
      llvm::failed(korvo::systemc::verifyDesignNamesAndBindings(module)))
    return llvm::failure();
  if (options.evaluateOnce) {
    copy = module.clone();
    korvo::systemc::evaluateSideEffectsOnce(*copy);
    module = *copy;
  }
  return llvm::success();
}

llvm::LogicalResult korvo::ExportSystemC::exportSystemC(mlir::ModuleOp module,
                                                        llvm::raw_ostream &os) {
  return exportSystemC(module, os, ExportOptions());
}

llvm::LogicalResult korvo::ExportSystemC::exportSystemC(
    mlir::ModuleOp module, llvm::raw_ostream &os, const ExportOptions &given) {
  mlir::Operation *op = module.getOperation();
  if (llvm::failed(verifyExportOptions(given, /*split=*/false, op->getLoc())))
    return llvm::failure();
  ExportOptions options = given.resolve(/*split=*/false);
  mlir::OwningOpRef<mlir::ModuleOp> copy;
  if (llvm::failed(prepareDesign(module, copy, options)))
    return llvm::failure();
  op = module.getOperation();
  ExportLimits limits(op, options);
  FileContents contents;
  contents.operations = op;
  return emitFile(contents, options.headerFileName,
                  getPortableIncludeGuard(options.headerFileName), os, limits,
                  makePatterns(module.getContext(), options));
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

/// The include directives anywhere in `module`, in the order of a walk. A
/// large design, read cold from memory, takes longer to walk than to print
/// on one thread, so its top-level operations are walked at once.
static llvm::SmallVector<mlir::Operation *, 6>
collectIncludes(mlir::ModuleOp module) {
  auto topLevel = llvm::to_vector(llvm::make_pointer_range(*module.getBody()));
  std::vector<llvm::SmallVector<mlir::Operation *, 0>> found(topLevel.size());
  mlir::parallelFor(module.getContext(), 0, topLevel.size(), [&](size_t i) {
    topLevel[i]->walk([&](mlir::emitc::IncludeOp include) {
      found[i].push_back(include.getOperation());
    });
  });
  llvm::SmallVector<mlir::Operation *, 6> includes;
  for (auto &each : found)
    llvm::append_range(includes, each);
  return includes;
}

llvm::LogicalResult
korvo::ExportSystemC::exportSplitSystemC(mlir::ModuleOp module,
                                         llvm::StringRef directory) {
  return exportSplitSystemC(module, directory, ExportOptions());
}

llvm::LogicalResult
korvo::ExportSystemC::exportSplitSystemC(mlir::ModuleOp module,
                                         llvm::StringRef directory,
                                         const ExportOptions &given) {
  if (llvm::failed(verifyExportOptions(given, /*split=*/true, module.getLoc())))
    return llvm::failure();
  ExportOptions options = given.resolve(/*split=*/true);
  mlir::OwningOpRef<mlir::ModuleOp> copy;
  if (llvm::failed(prepareDesign(module, copy, options)))
    return llvm::failure();
  std::optional<StandaloneHeaders> standalone;
  if (options.standaloneHeaders) {
    standalone.emplace(module);
    if (llvm::failed(standalone->verifyAcyclic()))
      return llvm::failure();
  }
  ExportLimits limits(module.getOperation(), options);
  // Every file starts with all of the module's include directives.
  llvm::SmallVector<mlir::Operation *, 6> includes = collectIncludes(module);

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

  PatternPool pool(module.getContext(), options);
  TopLevelWords topLevelWords(module);
  std::atomic<bool> directoryMade = false;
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

    // Once made, the directory is taken to stay: asking again for every one
    // of many small files costs more than printing some of them.
    if (!directoryMade) {
      if (std::error_code error = llvm::sys::fs::create_directories(directory))
        return module.emitError("cannot create output directory \"")
               << directory << "\": " << error.message();
      directoryMade = true;
    }

    llvm::SmallString<128> path = getPath(op);

    // The file is written beside its path and takes its name once complete:
    // a file that failed, or was not written completely, replaces nothing.
    if (std::error_code error = file.open(path))
      return module.emitError("cannot open output file '")
             << path << "': " << error.message();

    llvm::SmallVector<mlir::Operation *, 6> operations(includes);
    operations.push_back(&op);
    FileContents contents;
    contents.operations = operations;
    contents.numIncludes = includes.size();
    // A standalone header reads the same wherever it is written.
    std::string title = path.str().str();
    std::string guard = getIncludeGuard(path);
    llvm::SmallVector<std::string> localIncludes;
    if (options.standaloneHeaders) {
      title = (name + ".h").str();
      guard = getPortableIncludeGuard(title, options.guardPrefix);
      localIncludes = standalone->getHeadersReferencedBy(&op);
      contents.localIncludes = localIncludes;
    }
    PrinterPatterns patterns = pool.take();
    llvm::LogicalResult printed =
        emitFile(contents, title, guard, file.os(), fileLimits, patterns,
                 &topLevelWords);
    pool.giveBack(std::move(patterns));
    if (llvm::failed(printed)) {
      file.discard();
      return mlir::emitError(op.getLoc(), "failed to emit to file \"")
             << path << "\"";
    }
    // Written here, on the thread that printed it, rather than when it is
    // committed in turn; an error stays with the stream until then.
    file.os().flush();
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
