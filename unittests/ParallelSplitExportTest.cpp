//===- ParallelSplitExportTest.cpp - Parallel split export against serial -===//
//
// With multithreading enabled, the split export prints files on the
// context's thread pool. Nothing it writes or reports may tell: each design
// is exported with threading disabled and then, several times, on a pool of
// four threads, and the files and the diagnostics must be the same.
//
//===----------------------------------------------------------------------===//

#include "TestSupport.h"

#include "systemc-export/EmissionPrinter.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Threading.h"
#include "mlir/Parser/Parser.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/ThreadPool.h"
#include "llvm/Support/Threading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace es = korvo::ExportSystemC;

namespace {

/// What one export left behind: its result, every entry of the directory
/// with its contents, and the diagnostics in the order they came.
struct Outcome {
  bool failed;
  std::map<std::string, std::string> files;
  std::vector<std::string> diagnostics;
};

std::string describe(mlir::Diagnostic &diag) {
  std::string text;
  llvm::raw_string_ostream os(text);
  os << diag.getLocation() << ": " << diag.str();
  for (mlir::Diagnostic &note : diag.getNotes())
    os << " | note: " << note.getLocation() << ": " << note.str();
  return text;
}

/// Exports `source` into `directory`, collects what is there and empties it
/// again, so that every run writes the same paths.
Outcome runExport(llvm::StringRef source, llvm::StringRef directory,
                  llvm::ThreadPoolInterface *pool,
                  const es::ExportOptions &options) {
  mlir::MLIRContext context(mlir::MLIRContext::Threading::DISABLED);
  if (pool)
    context.setThreadPool(*pool);
  context.loadDialect<mlir::emitc::EmitCDialect>();
  context.allowUnregisteredDialects();
  Outcome outcome;
  mlir::ScopedDiagnosticHandler log(&context, [&](mlir::Diagnostic &diag) {
    outcome.diagnostics.push_back(describe(diag));
    return mlir::success();
  });
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceString<mlir::ModuleOp>(source, &context, "design");
  EXPECT_TRUE(module);
  if (!module)
    return outcome;
  outcome.failed =
      llvm::failed(es::exportSplitSystemC(*module, directory, options));

  std::error_code error;
  std::vector<std::string> paths;
  for (llvm::sys::fs::directory_iterator it(directory, error), end;
       it != end && !error; it.increment(error))
    paths.push_back(it->path());
  for (const std::string &path : paths) {
    auto buffer = llvm::MemoryBuffer::getFile(path);
    outcome.files[llvm::sys::path::filename(path).str()] =
        buffer ? (*buffer)->getBuffer().str() : "<unreadable>";
    llvm::sys::fs::remove(path);
  }
  return outcome;
}

/// A module calling `f` `calls` times, with constants to print.
std::string callingModule(llvm::StringRef name, size_t calls,
                          llvm::StringRef extra = "") {
  std::string text = ("module @" + name + " {\n").str();
  for (size_t i = 0; i != calls; ++i)
    text += "  %c" + std::to_string(i) +
            " = \"emitc.constant\"() <{value = " + std::to_string(i) +
            " : i32}> : () -> i32\n  emitc.call_opaque \"f\"(%c" +
            std::to_string(i) + ") : (i32) -> ()\n";
  return text + extra.str() + "}\n";
}

/// A chain of `length` casts over a value no pattern can inline: its
/// diagnostic is raised so deep that the printer is on a stack, and a
/// thread, of its own by then.
std::string deepUninlinable(size_t length) {
  std::string text = "  %d0 = \"test.opaque\"() : () -> i32\n";
  for (size_t i = 1; i <= length; ++i)
    text += "  %d" + std::to_string(i) + " = emitc.cast %d" +
            std::to_string(i - 1) + " : i32 to i32\n";
  return text + "  emitc.call_opaque \"g\"(%d" + std::to_string(length) +
         ") : (i32) -> ()\n";
}

struct Case {
  const char *name;
  std::string (*design)();
  es::ExportOptions options;
  bool fails;
  /// How many headers the serial export writes; 0 for some, not all.
  size_t numFiles;
};

/// `count` modules of `calls` calls each, with `special` in place of the
/// module at its index.
std::string manyModules(size_t count, size_t calls,
                        std::map<size_t, std::string> special = {}) {
  std::string text = "emitc.include <\"systemc.h\">\n";
  for (size_t i = 0; i != count; ++i) {
    auto it = special.find(i);
    text += it != special.end() ? it->second
                                : callingModule("M" + std::to_string(i), calls);
  }
  return text;
}

es::ExportOptions withLimits(uint64_t maxOutputBytes, unsigned maxErrors) {
  es::ExportOptions options;
  options.maxOutputBytes = maxOutputBytes;
  options.maxErrors = maxErrors;
  return options;
}

es::ExportOptions standaloneHeaders() {
  es::ExportOptions options;
  options.standaloneHeaders = true;
  return options;
}

const Case cases[] = {
    {"every file written", [] { return manyModules(400, 20); },
     es::ExportOptions(), false, 400},
    {"standalone headers", [] { return manyModules(300, 10); },
     standaloneHeaders(), false, 300},
    // A long file fails while later ones print: one of them reports from a
    // deep part, and nothing of theirs may show.
    {"early failure",
     [] {
       return manyModules(
           300, 10,
           {{3,
             callingModule("Long", 5000, "  \"test.unknown\"() : () -> ()\n")},
            {6, callingModule("Deep", 1, deepUninlinable(6000))},
            {9, callingModule("Later", 1, "  \"test.other\"() : () -> ()\n")}});
     },
     es::ExportOptions(), true, 3},
    {"failure from a deep part",
     [] {
       return manyModules(
           200, 10, {{2, callingModule("Deep", 1, deepUninlinable(6000))}});
     },
     es::ExportOptions(), true, 2},
    {"name that is not a plain file name",
     [] {
       return manyModules(
           200, 10,
           {{5, callingModule("\"a/b\"", 1)},
            {8, callingModule("Bad", 1, "  \"test.unknown\"() : () -> ()\n")}});
     },
     es::ExportOptions(), true, 5},
    // The output limit counts across files, so it is reached in a file
    // that printed ahead of its turn without reaching it.
    {"output limit reached in a later file",
     [] { return manyModules(300, 10); }, withLimits(40000, 100), true, 0},
    {"error limit reached in one file",
     [] {
       std::string errors;
       for (int i = 0; i != 10; ++i)
         errors += "  \"test.unknown" + std::to_string(i) + "\"() : () -> ()\n";
       return manyModules(200, 10, {{4, callingModule("Errors", 1, errors)}});
     },
     withLimits(0, 3), true, 4},
};

void PrintTo(const Case &param, std::ostream *os) { *os << param.name; }

class ParallelSplitExport : public ::testing::TestWithParam<Case> {};

TEST_P(ParallelSplitExport, MatchesTheSerialExport) {
  const Case &param = GetParam();
  std::string design = param.design();
  llvm::SmallString<128> directory;
  ASSERT_FALSE(
      llvm::sys::fs::createUniqueDirectory("parallel-split", directory));

  Outcome serial = runExport(design, directory, nullptr, param.options);
  EXPECT_EQ(serial.failed, param.fails);
  if (param.numFiles) {
    EXPECT_EQ(serial.files.size(), param.numFiles);
  } else {
    EXPECT_GT(serial.files.size(), 10u) << "the limit was reached too early";
    EXPECT_LT(serial.files.size(), 300u) << "the limit was not reached";
  }
  EXPECT_EQ(serial.diagnostics.empty(), !param.fails);

  llvm::DefaultThreadPool pool(llvm::hardware_concurrency(4));
  for (int run = 0; run != 3; ++run) {
    Outcome parallel = runExport(design, directory, &pool, param.options);
    EXPECT_EQ(parallel.failed, serial.failed) << "run " << run;
    EXPECT_EQ(parallel.diagnostics, serial.diagnostics) << "run " << run;
    ASSERT_EQ(llvm::join(llvm::make_first_range(parallel.files), " "),
              llvm::join(llvm::make_first_range(serial.files), " "))
        << "run " << run;
    for (const auto &[name, text] : serial.files)
      EXPECT_EQ(parallel.files[name], text) << name << ", run " << run;
  }
  llvm::sys::fs::remove_directories(directory);
}

/// Prints `pool(2016);` for `test.pool`, after waiting for work of its own
/// on the context's thread pool, as MLIR's verifier does when a diagnostic
/// prints a value; then calls `waited`.
struct PoolPattern : es::OpEmissionPatternBase {
  PoolPattern(mlir::MLIRContext *context, std::function<void()> waited)
      : OpEmissionPatternBase("test.pool", context), waited(std::move(waited)) {
  }
  es::InlineMatch matchInlinable(mlir::Value) override { return {}; }
  bool matchStatement(mlir::Operation *) override { return true; }
  void emitInlined(mlir::Value, es::EmissionPrinter &) override {}
  void emitStatement(mlir::Operation *op,
                     es::EmissionPrinter &printer) override {
    std::atomic<int64_t> sum = 0;
    mlir::parallelFor(op->getContext(), 0, 64, [&](size_t i) { sum += i; });
    waited();
    printer << "pool(" << sum.load() << ");\n";
  }
  std::function<void()> waited;
};

/// A pool thread that waits on the pool while it prints runs queued tasks
/// meanwhile. With three of four threads held, the export's own tasks are
/// still queued when the fourth thread waits so: the export must finish, and
/// write what the serial export writes.
TEST(ParallelSplitExportOnABusyPool, WorkerWaitingOnThePoolFinishes) {
  std::map<size_t, std::string> modules;
  for (size_t i = 0; i != 40; ++i)
    modules[i] = callingModule("P" + std::to_string(i), 2,
                               "  \"test.pool\"() : () -> ()\n");
  std::string design = manyModules(40, 0, modules);

  std::mutex mutex;
  std::condition_variable changed;
  int holding = 0;
  bool release = false;
  es::ExportOptions options;
  options.patternsBefore.ops = [&](auto &ops, mlir::MLIRContext *context) {
    ops.template add<PoolPattern>(context, [&] {
      std::lock_guard<std::mutex> lock(mutex);
      release = true;
      changed.notify_all();
    });
  };

  llvm::SmallString<128> directory;
  ASSERT_FALSE(
      llvm::sys::fs::createUniqueDirectory("parallel-split", directory));
  Outcome serial = runExport(design, directory, nullptr, options);
  EXPECT_FALSE(serial.failed);
  EXPECT_EQ(serial.files.size(), 40u);
  EXPECT_NE(serial.files["P7.h"].find("pool(2016);"), std::string::npos);

  llvm::DefaultThreadPool pool(llvm::hardware_concurrency(4));
  llvm::ThreadPoolTaskGroup holders(pool);
  release = false;
  for (int i = 0; i != 3; ++i)
    holders.async([&] {
      std::unique_lock<std::mutex> lock(mutex);
      ++holding;
      changed.notify_all();
      changed.wait(lock, [&] { return release; });
    });
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return holding == 3; });
  }
  Outcome parallel = runExport(design, directory, &pool, options);
  holders.wait();
  EXPECT_FALSE(parallel.failed);
  EXPECT_EQ(parallel.diagnostics, serial.diagnostics);
  EXPECT_EQ(parallel.files, serial.files);
  llvm::sys::fs::remove_directories(directory);
}

INSTANTIATE_TEST_SUITE_P(, ParallelSplitExport, ::testing::ValuesIn(cases),
                         korvo::testing::NameOfParam());

} // namespace
