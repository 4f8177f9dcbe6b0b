//===- korvo-translate.cpp - SystemC translation driver -------------------===//
//
// MLIR's translation driver, with the output written beside its target and
// renamed into place once complete, the translations and this tool's options
// first in --help, and the work done on a stack deep enough for any design
// that fits in memory.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/AtomicOutputFile.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/IR/AsmState.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Support/ToolUtilities.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/Config/llvm-config.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/ProgramStack.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/WithColor.h"

using namespace mlir;
namespace cl = llvm::cl;

#ifndef KORVO_VERSION
#error "KORVO_VERSION must be defined by the build"
#endif

// Translates an input file with the one translation chosen on the command line. main() registers
// translations and options, parses the arguments and calls run() on a large stack. run() settles
// the header name, opens the input and adjusts the output limit before any translation starts,
// then picks the destination; processBuffer() handles each chunk. Options defined by the exporter
// are reached by name through getOption(), so registration has to come first.
static cl::OptionCategory toolCategory("korvo-translate options");

static cl::opt<std::string> inputFilename(cl::Positional,
                                          cl::desc("<input file>"),
                                          cl::init("-"), cl::cat(toolCategory));

static cl::opt<std::string> outputFilename(
    "o",
    cl::desc("Output file of --export-systemc (default: standard output); "
             "--export-split-systemc writes into --export-dir instead"),
    cl::value_desc("filename"), cl::init("-"), cl::cat(toolCategory));

static cl::opt<bool> headerNameFromOutput(
    "export-header-name-from-output",
    cl::desc("Name the single header after the -o file, without its "
             "directory (implied by --export-compilable)"),
    cl::cat(toolCategory));

static cl::opt<std::string> inputSplitMarker(
    "split-input-file", cl::ValueOptional,
    cl::callback([](const std::string &value) {
      // A bare --split-input-file arrives with an empty value. The callback runs after that value
      // is stored, so the default marker replaces it.
      if (value.empty())
        inputSplitMarker = kDefaultSplitMarker;
    }),
    cl::desc("Split the input file into chunks using the given or default "
             "marker and process each chunk independently"),
    cl::init(""), cl::cat(toolCategory));

static cl::opt<std::string>
    outputSplitMarker("output-split-marker",
                      cl::desc("Split marker to use for merging the output"),
                      cl::init(""), cl::cat(toolCategory));

static cl::opt<bool> verifyDiagnostics(
    "verify-diagnostics",
    cl::desc("Check that emitted diagnostics match expected-* lines on the "
             "corresponding line"),
    cl::init(false), cl::cat(toolCategory));

static cl::opt<bool> allowUnregisteredDialects(
    "allow-unregistered-dialect",
    cl::desc("Allow operations of unregistered dialects (for testing)"),
    cl::init(false), cl::cat(toolCategory));

/// Parsing and printing recurse with the nesting of the input; a thread of
/// this size holds far more than any design that fits in memory needs.
static constexpr unsigned workStackSize = 1u << 30;

// Each chunk gets a context and source manager of its own, so nothing carries over from one chunk
// to the next.
static LogicalResult processBuffer(const Translation &translation,
                                   std::unique_ptr<llvm::MemoryBuffer> buffer,
                                   llvm::raw_ostream &os) {
  MLIRContext context;
  context.allowUnregisteredDialects(allowUnregisteredDialects);
  // The extra note showing the operation would be a diagnostic that no expected-* line accounts
  // for.
  context.printOpOnDiagnostic(!verifyDiagnostics);
  auto sourceMgr = std::make_shared<llvm::SourceMgr>();
  sourceMgr->AddNewSourceBuffer(std::move(buffer), llvm::SMLoc());
  if (!verifyDiagnostics) {
    SourceMgrDiagnosticHandler handler(*sourceMgr, &context);
    return translation(sourceMgr, os, &context);
  }
  // The translation's own result is ignored here: a chunk that fails with exactly the expected
  // errors passes, and verify() alone decides.
  SourceMgrDiagnosticVerifierHandler handler(*sourceMgr, &context);
  (void)translation(sourceMgr, os, &context);
  return handler.verify();
}

// Gives null for a name that is not registered. Callers use the result unchecked and cast it, so
// both the name and the value type must match the option's definition.
static cl::Option *getOption(llvm::StringRef name) {
  return cl::getRegisteredOptions().lookup(name);
}

/// Unless the user chose one, the output limit grows with the input, far
/// beyond what any design prints for its size.
static void scaleOutputLimit(uint64_t inputBytes) {
  auto *limit =
      static_cast<cl::opt<uint64_t> *>(getOption("export-max-output-bytes"));
  // The limit is only ever raised: an input of 1,000,000 bytes allows at least 64,000,000 bytes of
  // output, while a small input keeps the default.
  if (!limit->getNumOccurrences())
    limit->setValue(std::max<uint64_t>(limit->getValue(), 64 * inputBytes));
}

/// The single header takes the name of the file it is written to, so that two
/// exported designs have different guards.
static LogicalResult nameHeaderAfterOutput(bool writesFiles) {
  auto *compilable =
      static_cast<cl::opt<bool> *>(getOption("export-compilable"));
  if (!headerNameFromOutput && !*compilable)
    return success();
  auto *headerName =
      static_cast<cl::opt<std::string> *>(getOption("export-header-name"));
  if (headerNameFromOutput) {
    const char *problem = nullptr;
    // The tests run in this order and only the first problem found is reported.
    if (writesFiles)
      problem = "applies only to --export-systemc";
    else if (outputFilename == "-")
      problem = "needs an output file (-o)";
    else if (headerName->getNumOccurrences())
      problem = "conflicts with --export-header-name";
    if (problem) {
      llvm::WithColor::error(llvm::errs(), "korvo-translate")
          << "--export-header-name-from-output " << problem << "\n";
      return failure();
    }
  }
  // Reached without the explicit option only under --export-compilable, where these cases are no
  // error and the header name is left as it is.
  if (writesFiles || outputFilename == "-" || headerName->getNumOccurrences())
    return success();
  // With `-o out/mac.h` the header is named `mac.h`.
  headerName->setValue(llvm::sys::path::filename(outputFilename).str());
  return success();
}

// A bad combination of options is reported before the input is opened, and an unreadable input
// before the output is touched.
static LogicalResult run(const Translation &translation, bool writesFiles) {
  if (failed(nameHeaderAfterOutput(writesFiles)))
    return failure();
  std::string error;
  std::unique_ptr<llvm::MemoryBuffer> input =
      openInputFile(inputFilename, &error);
  if (!input) {
    llvm::WithColor::error(llvm::errs(), "korvo-translate") << error << "\n";
    return failure();
  }
  // Measured on the whole input, before it is split into chunks.
  scaleOutputLimit(input->getBufferSize());
  // May be called only once, since it moves the input buffer away; each path below returns right
  // after its call.
  auto process = [&](llvm::raw_ostream &os) {
    return splitAndProcessBuffer(
        std::move(input),
        [&](std::unique_ptr<llvm::MemoryBuffer> chunk, llvm::raw_ostream &os) {
          return processBuffer(translation, std::move(chunk), os);
        },
        os, inputSplitMarker, outputSplitMarker);
  };

  if (writesFiles) {
    if (outputFilename.getNumOccurrences())
      llvm::WithColor::warning(llvm::errs(), "korvo-translate")
          << "-o has no effect with --export-split-systemc, which writes "
             "into --export-dir; nothing is written to '"
          << outputFilename << "'\n";
    // The translation writes its own files, so whatever reaches the stream is dropped.
    return process(llvm::nulls());
  }
  // Standard output is written directly, so text printed before a failure stays there.
  if (outputFilename == "-")
    return process(llvm::outs());

  korvo::ExportSystemC::AtomicOutputFile output;
  if (std::error_code ec = output.open(outputFilename)) {
    llvm::WithColor::error(llvm::errs(), "korvo-translate")
        << "cannot open output file '" << outputFilename
        << "': " << ec.message() << "\n";
    return failure();
  }
  // The target is replaced only by commit(), so a failed translation must discard what it has
  // written so far.
  if (failed(process(output.os()))) {
    output.discard();
    return failure();
  }
  if (std::error_code ec = output.commit()) {
    llvm::WithColor::error(llvm::errs(), "korvo-translate")
        << "cannot write output file '" << outputFilename
        << "': " << ec.message() << "\n";
    return failure();
  }
  return success();
}

/// Shows this tool's options and the translations in --help, and everything
/// else linked in (LLVM's code generation options among them) only in
/// --help-hidden.
static void focusHelp() {
  // Every name here must be a registered option, because the pointer is used without a check.
  for (const char *name :
       {"export-dir", "export-max-output-bytes", "export-max-errors",
        "export-header-name", "export-compilable", "export-named-hierarchy",
        "export-standalone-headers", "export-guard-prefix",
        "export-inline-functions", "export-check-design",
        "export-evaluate-once"})
    getOption(name)->addCategory(toolCategory);
  for (auto &entry : cl::getRegisteredOptions()) {
    cl::Option *option = entry.second;
    bool shown = llvm::any_of(option->Categories, [](cl::OptionCategory *c) {
      return c == &toolCategory || c->getName() == "Generic Options";
    });
    // Options that are already hidden, or hidden even from --help-hidden, keep their setting.
    if (!shown && option->getOptionHiddenFlag() == cl::NotHidden)
      option->setHiddenFlag(cl::Hidden);
  }
}

int main(int argc, char **argv) {
  llvm::InitLLVM initLLVM(argc, argv);
  // Must come before the option parser below is created, which offers one flag for each registered
  // translation.
  korvo::ExportSystemC::registerExportSystemCTranslation();
  registerMLIRContextCLOptions();
  registerAsmPrinterCLOptions();
  registerTranslationCLOptions();

  cl::list<const Translation *, bool, TranslationParser> translations(
      "", cl::desc("Translation to perform"), cl::Required,
      cl::cat(toolCategory));
  // Runs once all options exist, and before parsing, because --help prints and exits from there.
  focusHelp();
  cl::SetVersionPrinter([](llvm::raw_ostream &os) {
    os << "korvo-translate (korvo SystemC export) " << KORVO_VERSION
       << "\n  built with MLIR " << LLVM_VERSION_STRING << "\n";
  });
  cl::ParseCommandLineOptions(argc, argv, "korvo SystemC translation driver\n");

  // Only one translation runs, so naming two is an error instead of the first one winning.
  if (translations.size() != 1) {
    llvm::WithColor::error(llvm::errs(), "korvo-translate")
        << "choose one translation\n";
    return 1;
  }
  const Translation &translation = *translations.front();
  bool writesFiles = false;
  auto &parser = translations.getParser();
  // The parser pairs each flag name with its translation; comparing addresses tells whether the
  // chosen one is the split export.
  for (unsigned i = 0, e = parser.getNumOptions(); i != e; ++i)
    if (parser.getOption(i) == "export-split-systemc")
      writesFiles = static_cast<const cl::OptionValue<const Translation *> &>(
                        parser.getOptionValue(i))
                        .getValue() == &translation;
  // Starts as failure and is set from the new stack. The call returns only when the work is done,
  // so capturing locals by reference is sound.
  LogicalResult result = failure();
  llvm::runOnNewStack(workStackSize,
                      [&] { result = run(translation, writesFiles); });
  return succeeded(result) ? 0 : 1;
}
