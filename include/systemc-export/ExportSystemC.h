//===- ExportSystemC.h - Export an MLIR design as SystemC ---------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_EXPORTSYSTEMC_H
#define SYSTEMC_EXPORT_EXPORTSYSTEMC_H

#include "systemc-export/EmissionPattern.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Support/LLVM.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <functional>
#include <string>

namespace korvo {
namespace ExportSystemC {

/// Callbacks that add a caller's own patterns to the sets an export prints
/// with. Any of them may be empty. An export runs them once; the split export
/// on a context with multithreading runs them once for each thread that
/// prints files, possibly on several threads at once. The patterns of one
/// run print on one thread at a time.
struct PatternPopulation {
  std::function<void(EmissionPatternSet<OpEmissionPatternBase> &,
                     mlir::MLIRContext *)>
      ops;
  std::function<void(EmissionPatternSet<TypeEmissionPatternBase> &)> types;
  std::function<void(EmissionPatternSet<AttrEmissionPatternBase> &)> attrs;
};

/// How an export runs. Default options give what the functions without them
/// give.
struct ExportOptions {
  /// The most text that one export may write, all files together: far more
  /// than any real design prints, so that only hostile input reaches it.
  static constexpr uint64_t defaultMaxOutputBytes = uint64_t(1) << 30;
  /// Past `maxOutputBytes` the export writes nothing more, reports it once
  /// and fails. 0 means no limit.
  uint64_t maxOutputBytes = defaultMaxOutputBytes;

  static constexpr unsigned defaultMaxErrors = 100;
  /// Each distinct problem is reported once per place; after `maxErrors`
  /// errors the export stops with one more saying so, and fails. 0 means no
  /// limit.
  unsigned maxErrors = defaultMaxErrors;

  /// Patterns asked before the library's, which they override (dispatch is
  /// first match), and patterns asked only where no library pattern matches.
  PatternPopulation patternsBefore;
  PatternPopulation patternsAfter;

  /// The single header's file name: its comment line and, through
  /// getPortableIncludeGuard, its guard. A plain file name, no directory.
  std::string headerFileName = "stdout.h";

  /// Instances are constructed with their names, and so are ports and the
  /// signals that the IR leaves unnamed, so that the SystemC hierarchy names
  /// match the IR's. A module without a constructor gets an empty one, which
  /// takes the name.
  bool namedHierarchy = false;
  /// Split export only: each header includes the headers of the symbols it
  /// references, so that it compiles alone, and its guard comes from the
  /// symbol's name after `guardPrefix`, never from the directory.
  bool standaloneHeaders = false;
  /// Put before every guard that standaloneHeaders makes; a macro name or
  /// empty.
  std::string guardPrefix;
  /// Functions defined at namespace scope are `inline`, so that two
  /// translation units may include the same header.
  bool inlineFunctions = false;
  /// Before writing anything, names that are not C++ identifiers and
  /// bindings that do not fit their sub-modules are errors
  /// (korvo::systemc::verifyDesignNamesAndBindings).
  bool checkDesign = false;
  /// Every call and `new` whose result is used zero times or more than once
  /// is made once, where it stands: its result goes into a local, or is cast
  /// to void (korvo::systemc::evaluateSideEffectsOnce, on a copy of the
  /// design).
  bool evaluateOnce = false;

  /// Turns on every switch above that applies to the export, so that its
  /// output compiles as it stands: standaloneHeaders only in the split
  /// export. headerFileName and guardPrefix stay as they are.
  bool compilable = false;

  /// These options with `compilable` spelled out for the split export or, if
  /// `split` is false, the single-header one.
  ExportOptions resolve(bool split) const;
};

/// Checks values that the export (split, or single-header if `split` is
/// false) cannot use: a header file name that is empty or has a directory
/// part, or is set for the split export; a guard prefix that is not a macro
/// name, or is set without standalone headers; standaloneHeaders in the
/// single-header export. Reports the first at `loc`.
llvm::LogicalResult verifyExportOptions(const ExportOptions &options,
                                        bool split, mlir::Location loc);

/// Writes the whole module as one include-guarded header to `os`. Fails when
/// some construct could not be printed; the file is complete either way.
llvm::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os);
llvm::LogicalResult exportSystemC(mlir::ModuleOp module, llvm::raw_ostream &os,
                                  const ExportOptions &options);

/// Writes one include-guarded header per top-level symbol of the module into
/// `directory`, each starting with all of the module's include directives.
/// Each file is written beside its path and renamed into place once
/// complete.
llvm::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       llvm::StringRef directory);
llvm::LogicalResult exportSplitSystemC(mlir::ModuleOp module,
                                       llvm::StringRef directory,
                                       const ExportOptions &options);

/// Makes the translations known to an MLIR translation driver. Further calls
/// do nothing.
void registerExportSystemCTranslation();

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EXPORTSYSTEMC_H
