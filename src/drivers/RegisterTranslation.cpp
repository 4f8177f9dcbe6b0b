//===- RegisterTranslation.cpp - SystemC translations for a driver --------===//

#include "systemc-export/ExportSystemC.h"

#include "korvo/Dialect/RegisterDialects.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/Support/CommandLine.h"

using namespace korvo::ExportSystemC;

// Registers the command-line options of the export and two translations, one writing a single
// header to the tool's stream and one writing a file per symbol into a directory. The options and
// registrations are function-local statics, so they come into being on the first call and later
// calls add nothing; that call has to come before the command line is parsed. When a translation
// runs, it refuses the option that belongs to the other one, collects the parsed values into an
// ExportOptions and hands it to the export, which checks the combination.
void korvo::ExportSystemC::registerExportSystemCTranslation() {
  static llvm::cl::opt<std::string> directory(
      "export-dir", llvm::cl::desc("Directory path to write the files to."),
      llvm::cl::init("./"));
  static llvm::cl::opt<uint64_t> maxOutputBytes(
      "export-max-output-bytes",
      llvm::cl::desc("Stop an export that would write more than this many "
                     "bytes (0: no limit)"),
      llvm::cl::init(ExportOptions::defaultMaxOutputBytes));
  static llvm::cl::opt<unsigned> maxErrors(
      "export-max-errors",
      llvm::cl::desc("Stop an export after this many errors (0: no limit)"),
      llvm::cl::init(ExportOptions::defaultMaxErrors));
  // The default is that of ExportOptions itself, which verifyExportOptions compares against to
  // tell whether a split export was given a name.
  static llvm::cl::opt<std::string> headerFileName(
      "export-header-name",
      llvm::cl::desc("File name of the single header, for its comment line "
                     "and guard (default: stdout.h)"),
      llvm::cl::value_desc("name"),
      llvm::cl::init(ExportOptions().headerFileName));
  // Passed on as given; resolve later switches on the options it implies, so the separate flags
  // need not be set with it.
  static llvm::cl::opt<bool> compilable(
      "export-compilable",
      llvm::cl::desc("Headers that compile as they stand: named hierarchy, "
                     "inline functions, checked names and bindings, values "
                     "evaluated once, standalone split headers and the "
                     "single header named after -o"));
  static llvm::cl::opt<bool> namedHierarchy(
      "export-named-hierarchy",
      llvm::cl::desc(
          "Construct instances, ports and signals with their names"));
  static llvm::cl::opt<bool> standaloneHeaders(
      "export-standalone-headers",
      llvm::cl::desc("Split headers include what they reference and take "
                     "their guards from the symbol names"));
  // Empty unless given, and an empty prefix skips the checks that tie it to standalone headers.
  static llvm::cl::opt<std::string> guardPrefix(
      "export-guard-prefix",
      llvm::cl::desc("Macro name put before the guards of standalone headers"),
      llvm::cl::value_desc("prefix"));
  static llvm::cl::opt<bool> inlineFunctions(
      "export-inline-functions",
      llvm::cl::desc("Make free function definitions inline"));
  static llvm::cl::opt<bool> checkDesign(
      "export-check-design",
      llvm::cl::desc("Refuse names that are not C++ identifiers and bindings "
                     "that do not fit their sub-modules"));
  static llvm::cl::opt<bool> evaluateOnce(
      "export-evaluate-once",
      llvm::cl::desc("Make every call and new whose result is used zero "
                     "times or more than once exactly once"));
  // Captures nothing, since the options are statics, so the translations can hold copies of it
  // after this function returns. The values are read when it is called, after parsing, not when
  // the translations are registered.
  auto options = [] {
    ExportOptions result;
    result.maxOutputBytes = maxOutputBytes;
    result.maxErrors = maxErrors;
    result.headerFileName = headerFileName;
    result.compilable = compilable;
    result.namedHierarchy = namedHierarchy;
    result.standaloneHeaders = standaloneHeaders;
    result.guardPrefix = guardPrefix;
    result.inlineFunctions = inlineFunctions;
    result.checkDesign = checkDesign;
    result.evaluateOnce = evaluateOnce;
    return result;
  };

  // Taking a ModuleOp makes the registration itself refuse any other
  // top-level operation ("expected a 'builtin.module' op, got '...'").
  static mlir::TranslateFromMLIRRegistration toSystemC(
      "export-systemc", "export SystemC",
      [options](mlir::ModuleOp module,
                llvm::raw_ostream &os) -> llvm::LogicalResult {
        // Counts occurrences rather than comparing values, so that even an explicit "./", equal to
        // the default, is refused.
        if (directory.getNumOccurrences())
          return module.emitError("--export-dir applies only to "
                                  "--export-split-systemc");
        return exportSystemC(module, os, options());
      },
      korvo::registerKorvoDialects);

  static mlir::TranslateFromMLIRRegistration toSplitSystemC(
      "export-split-systemc", "export SystemC (split)",
      [options](mlir::ModuleOp module,
                llvm::raw_ostream &) -> llvm::LogicalResult {
        // Every split file is named after its symbol.
        if (headerFileName.getNumOccurrences())
          return module.emitError("--export-header-name applies only to "
                                  "--export-systemc");
        // The tool's stream stays unused, because each file is opened by a path made of the
        // directory and its symbol's name.
        return exportSplitSystemC(module, directory.getValue(), options());
      },
      korvo::registerKorvoDialects);
}
