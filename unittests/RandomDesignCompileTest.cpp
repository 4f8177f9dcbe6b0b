//===- RandomDesignCompileTest.cpp - Random designs compile as SystemC ----===//
//
// A fixed, seeded set of random well-typed designs: each verifies, exports
// without a placeholder, and the header compiles with g++ against SystemC;
// and so does each after MLIR's canonicalizer, CSE, inliner and symbol DCE,
// and each exported with the switches that change the text.
//
//===----------------------------------------------------------------------===//

#include "../fuzz/RandomDesign.h"

#include "korvo/Dialect/Comb/CombDialect.h"
#include "korvo/Dialect/RegisterDialects.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Program.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using korvo::reliability::Choices;
using korvo::reliability::DesignKind;

namespace {

constexpr unsigned numDesigns = 120;
constexpr unsigned designsPerCompile = 30;

class RandomDesignCompileTest : public ::testing::Test {
protected:
  void SetUp() override {
    llvm::ErrorOr<std::string> found = llvm::sys::findProgramByName("g++");
    ASSERT_TRUE(found) << "g++ is needed to compile the exported designs";
    compiler = *found;
    ASSERT_FALSE(llvm::sys::fs::createUniqueDirectory("korvo-compile", dir));
  }
  // KORVO_KEEP_DESIGNS=1 keeps the headers for a look.
  void TearDown() override {
    if (std::getenv("KORVO_KEEP_DESIGNS"))
      std::cout << "designs kept in " << dir.str().str() << "\n";
    else if (!dir.empty())
      llvm::sys::fs::remove_directories(dir);
  }

  std::string path(const llvm::Twine &name) {
    llvm::SmallString<128> result(dir);
    llvm::sys::path::append(result, name);
    return std::string(result);
  }

  void write(const std::string &file, llvm::StringRef text) {
    std::error_code error;
    llvm::raw_fd_ostream os(file, error);
    ASSERT_FALSE(error) << file << ": " << error.message();
    os << text;
  }

  /// Starts g++ with `args`, its messages going to `logFile`.
  llvm::sys::ProcessInfo start(const std::vector<std::string> &args,
                               const std::string &logFile) {
    std::vector<llvm::StringRef> argv = {compiler, "-std=c++17"};
    for (const std::string &arg : args)
      argv.push_back(arg);
    std::optional<llvm::StringRef> redirects[] = {std::nullopt, logFile,
                                                  logFile};
    return llvm::sys::ExecuteNoWait(compiler, argv, std::nullopt, redirects);
  }

  /// Waits for `process`; true when it succeeded. Its messages land in `log`.
  static bool finish(llvm::sys::ProcessInfo process, const std::string &logFile,
                     std::string &log) {
    llvm::sys::ProcessInfo done = llvm::sys::Wait(process, std::nullopt);
    if (auto buffer = llvm::MemoryBuffer::getFile(logFile))
      log = (*buffer)->getBuffer().str();
    return done.ReturnCode == 0;
  }

  bool compile(const std::vector<std::string> &args, std::string &log) {
    std::string logFile = path("compile.log");
    return finish(start(args, logFile), logFile, log);
  }

  void compileDesigns(bool transform,
                      const korvo::ExportSystemC::ExportOptions &options = {});

  std::string compiler;
  llvm::SmallString<128> dir;
};

/// g++'s arguments that check headers against the precompiled `prefix`:
/// warnings are errors, but for variables that nothing reads, which the
/// designs declare on purpose.
std::vector<std::string> syntaxCheck(const std::string &prefix) {
  return {"-fsyntax-only",
          "-Wall",
          "-Werror",
          "-Wno-unused-variable",
          "-Wno-unused-but-set-variable",
          "-include",
          prefix,
          "-x",
          "c++"};
}

/// Exports the design of `seed`, after the passes when `transform` is set;
/// empty when it fails to verify, transform or export, with the reason added
/// to the test's failures. The comb operations the design holds before the
/// passes are added to `combOps`.
std::string exportDesign(unsigned seed, bool transform,
                         const korvo::ExportSystemC::ExportOptions &options,
                         llvm::StringSet<> &combOps) {
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  mlir::MLIRContext context(registry);
  std::string diagnostics;
  mlir::ScopedDiagnosticHandler handler(&context, [&](mlir::Diagnostic &diag) {
    diagnostics += diag.str() + "\n";
    return mlir::success();
  });
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::ModuleOp::create(mlir::UnknownLoc::get(&context));
  Choices choices(seed);
  korvo::reliability::buildRandomDesign(*module, choices,
                                        DesignKind::Compilable);
  if (mlir::failed(mlir::verify(*module))) {
    ADD_FAILURE() << "design " << seed << " does not verify:\n" << diagnostics;
    return {};
  }
  module->walk([&](mlir::Operation *op) {
    if (op->getDialect() && op->getDialect()->getNamespace() == "comb")
      combOps.insert(op->getName().getStringRef());
  });
  mlir::PassManager passes(&context);
  passes.addPass(mlir::createCanonicalizerPass());
  passes.addPass(mlir::createCSEPass());
  passes.addPass(mlir::createInlinerPass());
  passes.addPass(mlir::createSymbolDCEPass());
  if (transform && mlir::failed(passes.run(*module))) {
    ADD_FAILURE() << "design " << seed << " does not transform:\n"
                  << diagnostics;
    return {};
  }
  std::string text;
  llvm::raw_string_ostream os(text);
  if (mlir::failed(korvo::ExportSystemC::exportSystemC(*module, os, options))) {
    ADD_FAILURE() << "design " << seed << " does not export:\n"
                  << diagnostics << text;
    return {};
  }
  return text;
}

void RandomDesignCompileTest::compileDesigns(
    bool transform, const korvo::ExportSystemC::ExportOptions &options) {
  // SystemC's header is most of each compile: precompile it once.
  std::string prefix = path("systemc_prefix.h");
  write(prefix, "#include <systemc.h>\n");
  std::string log;
  ASSERT_TRUE(compile({"-x", "c++-header", prefix, "-o", prefix + ".gch"}, log))
      << log;

  std::vector<std::string> headers;
  llvm::StringSet<> combOps;
  for (unsigned seed = 0; seed < numDesigns; ++seed) {
    std::string text = exportDesign(seed, transform, options, combOps);
    if (text.empty())
      continue;
    headers.push_back(path("design" + llvm::Twine(seed) + ".h"));
    write(headers.back(), text);
  }
  EXPECT_EQ(headers.size(), numDesigns);
  // The designs hold every comb operation.
  mlir::MLIRContext context;
  context.loadDialect<korvo::comb::CombDialect>();
  for (mlir::RegisteredOperationName name : context.getRegisteredOperations()) {
    if (name.getDialectNamespace() == "comb") {
      EXPECT_TRUE(combOps.contains(name.getStringRef()))
          << "no design holds " << name.getStringRef().str();
    }
  }

  // Batches share one g++ call each and run side by side.
  struct Batch {
    std::vector<std::string> headers;
    std::string logFile;
    llvm::sys::ProcessInfo process;
  };
  std::vector<Batch> batches;
  for (size_t first = 0; first < headers.size(); first += designsPerCompile) {
    Batch batch;
    batch.headers.assign(
        headers.begin() + first,
        headers.begin() + std::min(headers.size(), first + designsPerCompile));
    batch.logFile = path("batch" + llvm::Twine(batches.size()) + ".log");
    std::vector<std::string> args = syntaxCheck(prefix);
    args.insert(args.end(), batch.headers.begin(), batch.headers.end());
    batch.process = start(args, batch.logFile);
    batches.push_back(std::move(batch));
  }

  unsigned compiled = 0;
  for (Batch &batch : batches) {
    if (finish(batch.process, batch.logFile, log)) {
      compiled += batch.headers.size();
      continue;
    }
    // Name the designs that fail, with their text.
    for (const std::string &header : batch.headers) {
      std::string single;
      std::vector<std::string> args = syntaxCheck(prefix);
      args.push_back(header);
      if (compile(args, single)) {
        ++compiled;
        continue;
      }
      auto buffer = llvm::MemoryBuffer::getFile(header);
      ADD_FAILURE() << header << " does not compile:\n"
                    << single << "\n"
                    << (buffer ? (*buffer)->getBuffer().str() : "");
    }
  }
  EXPECT_EQ(compiled, numDesigns);
  std::cout << "compiled " << compiled << " random designs\n";
}

TEST_F(RandomDesignCompileTest, SeededDesignsCompile) { compileDesigns(false); }

TEST_F(RandomDesignCompileTest, SeededDesignsCompileAfterMLIRPasses) {
  compileDesigns(true);
}

// Named, evaluated once and inline. The designs' instances leave ports
// unbound, which the design checks would refuse.
TEST_F(RandomDesignCompileTest, SeededDesignsCompileWithSwitches) {
  korvo::ExportSystemC::ExportOptions options;
  options.namedHierarchy = true;
  options.evaluateOnce = true;
  options.inlineFunctions = true;
  compileDesigns(false, options);
}

} // namespace
