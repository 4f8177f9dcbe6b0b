//===- korvo-bench.cpp - Export against parsing and translateToCpp --------===//
//
// Measures, in one process, on designs written by gen_design.py:
//   parse/S      parse and verify of systemc-sS.mlir
//   export/S     exportSystemC of it into a discarding stream
//   emitc/S      mlir::emitc::translateToCpp of emitc-sS.mlir
//   operators/S  exportSystemC of operators-sS.mlir (operator chains)
//   operators-emitc/S  translateToCpp of operators-emitc-sS.mlir, its twin
//   split/S      exportSplitSystemC of systemc-sS.mlir into a fresh directory,
//                on a pool of splitThreads threads
//   wide/N       exportSystemC of wide-N.mlir (one module with N ports)
//   constant/B   exportSystemC of constant-B.mlir (one 2^B-bit constant)
//   symbols/N, symbols-split/N
//                exportSystemC and exportSplitSystemC of symbols-N.mlir
//                (N small modules)
//   split-files/S, symbols-split-files/N
//                the files of the split export above written from memory,
//                on as many threads and in the same way, nothing printed
//   functions-split/N
//                exportSplitSystemC of functions-N.mlir (N small functions,
//                each naming a local)
//   comb/S       exportSystemC of comb-sS.mlir (comb operations at many widths)
// Usage: korvo-bench --designs=DIR [Google Benchmark flags]
//
//===----------------------------------------------------------------------===//

#include "korvo/Dialect/RegisterDialects.h"
#include "systemc-export/AtomicOutputFile.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Target/Cpp/CppEmitter.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/ThreadPool.h"
#include "llvm/Support/raw_ostream.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Discards what is written and counts the bytes. Buffered like a file
/// stream, so the exporter pays what it would pay writing a real file.
class CountingStream : public llvm::raw_ostream {
public:
  CountingStream() = default;
  uint64_t count() { return tell(); }

private:
  void write_impl(const char *ptr, size_t size) override { written += size; }
  uint64_t current_pos() const override { return written; }
  uint64_t written = 0;
};

/// One pool for every context, as in a tool that parses once: a context that
/// made its own would start its threads inside the measured parse.
llvm::ThreadPoolInterface &getThreadPool() {
  static llvm::DefaultThreadPool pool;
  return pool;
}

/// The split export's figures are for this many cores.
constexpr unsigned splitThreads = 4;
llvm::ThreadPoolInterface &getSplitThreadPool() {
  static llvm::DefaultThreadPool pool(llvm::hardware_concurrency(splitThreads));
  return pool;
}

std::unique_ptr<mlir::MLIRContext>
makeContext(llvm::ThreadPoolInterface &pool = getThreadPool()) {
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  auto context = std::make_unique<mlir::MLIRContext>(
      registry, mlir::MLIRContext::Threading::DISABLED);
  context->setThreadPool(pool);
  context->loadAllAvailableDialects();
  return context;
}

std::string readFile(const std::string &path) {
  auto buffer = llvm::MemoryBuffer::getFile(path);
  if (!buffer) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return (*buffer)->getBuffer().str();
}

/// A parsed design that stays alive for all iterations of one benchmark.
struct Design {
  std::string text;
  std::unique_ptr<mlir::MLIRContext> context;
  mlir::OwningOpRef<mlir::ModuleOp> module;
  int64_t numOps = 0;

  explicit Design(const std::string &path,
                  llvm::ThreadPoolInterface &pool = getThreadPool())
      : text(readFile(path)), context(makeContext(pool)) {
    module = mlir::parseSourceString<mlir::ModuleOp>(
        text, mlir::ParserConfig(context.get()), path);
    if (!module) {
      std::fprintf(stderr, "%s does not parse or verify\n", path.c_str());
      std::exit(1);
    }
    module->walk([&](mlir::Operation *) { ++numOps; });
  }
};

void setCounters(benchmark::State &state, const Design &design,
                 uint64_t outputBytes) {
  state.counters["ops"] = static_cast<double>(design.numOps);
  state.counters["input_bytes"] = static_cast<double>(design.text.size());
  state.counters["output_bytes"] = static_cast<double>(outputBytes);
}

void benchParse(benchmark::State &state, std::string path) {
  std::string text = readFile(path);
  int64_t numOps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<mlir::MLIRContext> context = makeContext();
    state.ResumeTiming();
    mlir::OwningOpRef<mlir::ModuleOp> module =
        mlir::parseSourceString<mlir::ModuleOp>(
            text, mlir::ParserConfig(context.get()), path);
    state.PauseTiming();
    if (!module) {
      state.SkipWithError("does not parse or verify");
      break;
    }
    numOps = 0;
    module->walk([&](mlir::Operation *) { ++numOps; });
    module = nullptr;
    context.reset();
    state.ResumeTiming();
  }
  state.counters["ops"] = static_cast<double>(numOps);
  state.counters["input_bytes"] = static_cast<double>(text.size());
}

void benchExport(benchmark::State &state, std::string path) {
  Design design(path);
  uint64_t bytes = 0;
  for (auto _ : state) {
    CountingStream os;
    if (llvm::failed(korvo::ExportSystemC::exportSystemC(*design.module, os))) {
      state.SkipWithError("exportSystemC failed");
      break;
    }
    bytes = os.count();
  }
  setCounters(state, design, bytes);
}

void benchTranslateToCpp(benchmark::State &state, std::string path) {
  Design design(path);
  uint64_t bytes = 0;
  for (auto _ : state) {
    CountingStream os;
    if (llvm::failed(mlir::emitc::translateToCpp(*design.module, os))) {
      state.SkipWithError("translateToCpp failed");
      break;
    }
    bytes = os.count();
  }
  setCounters(state, design, bytes);
}

uint64_t getDirectorySize(llvm::StringRef directory, int64_t &numFiles) {
  uint64_t size = 0;
  numFiles = 0;
  std::error_code error;
  for (llvm::sys::fs::directory_iterator it(directory, error), end;
       it != end && !error; it.increment(error)) {
    llvm::sys::fs::file_status status;
    if (!llvm::sys::fs::status(it->path(), status)) {
      size += status.getSize();
      ++numFiles;
    }
  }
  return size;
}

/// A fresh directory of its own under the system's temporary directory.
bool makeScratchDirectory(llvm::SmallString<128> &directory) {
  llvm::SmallString<128> prefix;
  llvm::sys::path::system_temp_directory(/*ErasedOnReboot=*/true, prefix);
  llvm::sys::path::append(prefix, "korvo-bench-split");
  return !llvm::sys::fs::createUniqueDirectory(prefix, directory);
}

/// The same, inside a benchmark's loop and outside its timing; false, with
/// the benchmark skipped, if it cannot.
bool makeScratchDirectory(benchmark::State &state,
                          llvm::SmallString<128> &directory) {
  state.PauseTiming();
  bool made = makeScratchDirectory(directory);
  state.ResumeTiming();
  if (!made)
    state.SkipWithError("cannot create a temporary directory");
  return made;
}

void benchSplit(benchmark::State &state, std::string path) {
  Design design(path, getSplitThreadPool());
  uint64_t bytes = 0;
  int64_t numFiles = 0;
  for (auto _ : state) {
    llvm::SmallString<128> directory;
    if (!makeScratchDirectory(state, directory))
      break;
    llvm::LogicalResult result =
        korvo::ExportSystemC::exportSplitSystemC(*design.module, directory);
    state.PauseTiming();
    bytes = getDirectorySize(directory, numFiles);
    llvm::sys::fs::remove_directories(directory);
    if (llvm::failed(result)) {
      state.SkipWithError("exportSplitSystemC failed");
      break;
    }
    state.ResumeTiming();
  }
  setCounters(state, design, bytes);
  state.counters["files"] = static_cast<double>(numFiles);
}

/// The file system's share of a split export: the files it writes, taken
/// from memory and written the same way (through AtomicOutputFile, each
/// file taking its name once complete) by as many threads, with nothing
/// printed.
void benchWriteFiles(benchmark::State &state, std::string path) {
  std::vector<std::pair<std::string, std::string>> files;
  {
    Design design(path);
    llvm::SmallString<128> directory;
    if (!makeScratchDirectory(directory) ||
        llvm::failed(korvo::ExportSystemC::exportSplitSystemC(*design.module,
                                                              directory))) {
      state.SkipWithError("exportSplitSystemC failed");
      return;
    }
    std::error_code error;
    for (llvm::sys::fs::directory_iterator it(directory, error), end;
         it != end && !error; it.increment(error))
      files.emplace_back(llvm::sys::path::filename(it->path()).str(),
                         readFile(it->path()));
    llvm::sys::fs::remove_directories(directory);
  }
  uint64_t bytes = 0;
  for (const auto &file : files)
    bytes += file.second.size();

  for (auto _ : state) {
    llvm::SmallString<128> directory;
    if (!makeScratchDirectory(state, directory))
      break;
    std::atomic<bool> failed = false;
    llvm::ThreadPoolTaskGroup writers(getSplitThreadPool());
    for (unsigned worker = 0; worker != splitThreads; ++worker)
      writers.async([&, worker] {
        korvo::ExportSystemC::AtomicOutputFile out;
        for (size_t i = worker; i < files.size(); i += splitThreads) {
          llvm::SmallString<128> target(directory);
          llvm::sys::path::append(target, files[i].first);
          if (out.open(target)) {
            failed = true;
            return;
          }
          out.os() << files[i].second;
          if (out.commit())
            failed = true;
        }
      });
    writers.wait();
    state.PauseTiming();
    llvm::sys::fs::remove_directories(directory);
    if (failed) {
      state.SkipWithError("cannot write the files");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["output_bytes"] = static_cast<double>(bytes);
}

void add(const std::string &name,
         void (*function)(benchmark::State &, std::string),
         const std::string &path) {
  if (!llvm::sys::fs::exists(path))
    return;
  benchmark::RegisterBenchmark(name.c_str(), function, path)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

} // namespace

int main(int argc, char **argv) {
  static llvm::cl::opt<std::string> designs(
      "designs", llvm::cl::desc("Directory of the designs from gen_design.py"),
      llvm::cl::value_desc("dir"), llvm::cl::init("."));
  // Google Benchmark takes its own flags out first; the rest are ours.
  benchmark::Initialize(&argc, argv);
  llvm::cl::ParseCommandLineOptions(argc, argv, "korvo export benchmarks\n");

  auto file = [&](const std::string &name) {
    llvm::SmallString<128> path(designs);
    llvm::sys::path::append(path, name);
    return std::string(path);
  };
  for (int ports : {10000, 20000}) {
    std::string n = std::to_string(ports);
    add("wide/" + n, benchExport, file("wide-" + n + ".mlir"));
  }
  for (int bits : {20, 22}) {
    std::string b = std::to_string(bits);
    add("constant/" + b, benchExport, file("constant-" + b + ".mlir"));
  }
  const int sizes[] = {1, 2, 4, 8, 16};
  for (int size : sizes) {
    std::string s = std::to_string(size);
    add("parse/" + s, benchParse, file("systemc-s" + s + ".mlir"));
    add("export/" + s, benchExport, file("systemc-s" + s + ".mlir"));
    add("emitc/" + s, benchTranslateToCpp, file("emitc-s" + s + ".mlir"));
    add("operators/" + s, benchExport, file("operators-s" + s + ".mlir"));
    add("operators-emitc/" + s, benchTranslateToCpp,
        file("operators-emitc-s" + s + ".mlir"));
    add("comb/" + s, benchExport, file("comb-s" + s + ".mlir"));
  }
  // Split export last: every file it writes leaves an entry in LLVM's
  // process-wide list of files to remove on a signal.
  add("symbols/10000", benchExport, file("symbols-10000.mlir"));
  for (int size : sizes) {
    std::string s = std::to_string(size);
    add("split/" + s, benchSplit, file("systemc-s" + s + ".mlir"));
    add("split-files/" + s, benchWriteFiles, file("systemc-s" + s + ".mlir"));
  }
  add("symbols-split/10000", benchSplit, file("symbols-10000.mlir"));
  add("symbols-split-files/10000", benchWriteFiles, file("symbols-10000.mlir"));
  for (int count : {5000, 10000})
    add("functions-split/" + std::to_string(count), benchSplit,
        file("functions-" + std::to_string(count) + ".mlir"));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
