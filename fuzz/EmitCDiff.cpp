//===- EmitCDiff.cpp - The exporter against MLIR's C++ emitter ------------===//
//
// korvo-emitc-diff builds random emitc function bodies (RandomEmitC.h) and
// prints each twice: by the exporter as a systemc.cpp.func and by
// mlir::emitc::translateToCpp as an emitc.func. Both are compiled with g++
// (the exporter's side with -Wall -Werror), run on the same inputs, and any
// difference fails. Programs go in batches, one translation unit per side,
// and a failing batch is kept and narrowed down to its programs.
//
// Program N is built from seed N alone: `--seed=N --count=1` replays it.
//
//===----------------------------------------------------------------------===//

#include "RandomEmitC.h"

#include "korvo/Dialect/RegisterDialects.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Target/Cpp/CppEmitter.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Program.h"
#include "llvm/Support/raw_ostream.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace mlir;
using namespace korvo::difftest;

namespace {

llvm::cl::opt<uint64_t> firstSeed("seed", llvm::cl::desc("The first program"),
                                  llvm::cl::init(1));
llvm::cl::opt<uint64_t> count("count", llvm::cl::desc("Programs to run"),
                              llvm::cl::init(300));
// Larger batches start the compiler less often, but one bad program fails its whole batch, and
// runKept() then compiles every program of it again on its own.
llvm::cl::opt<unsigned> batchSize("batch",
                                  llvm::cl::desc("Programs per compile"),
                                  llvm::cl::init(100));
llvm::cl::opt<unsigned> jobs("jobs", llvm::cl::desc("Batches run at once"),
                             llvm::cl::init(1));
llvm::cl::opt<std::string>
    keepDir("keep", llvm::cl::desc("Where failing batches are kept"),
            llvm::cl::init("emitc-diff-failures"));
llvm::cl::opt<std::string>
    opsList("ops",
            llvm::cl::desc("Constructs to use, comma separated, or 'all'"),
            llvm::cl::init("all"));
llvm::cl::list<std::string> noError(
    "no-error",
    llvm::cl::desc("Warnings of the exporter's C++ that do not fail the "
                   "compile (g++'s -Wno-error=), comma separated"),
    llvm::cl::CommaSeparated);
llvm::cl::opt<bool> ubsan(
    "ubsan",
    llvm::cl::desc("Build both sides with UndefinedBehaviorSanitizer, which "
                   "checks that the generator leaves undefined behaviour out"));
llvm::cl::opt<bool> sizeTypes(
    "size-types",
    llvm::cl::desc("Also give values emitc's size_t, ssize_t and ptrdiff_t "
                   "types, which changes every program"));
llvm::cl::opt<std::string> compiler("cxx", llvm::cl::desc("C++ compiler"),
                                    llvm::cl::init("g++"));

// Written to diff_prelude.h in the batch's directory and included by both printed modules. The
// helper is inline because exported.cpp and reference.cpp each get a definition of it and are
// linked into one binary.
const char *const prelude = R"(#include <cstddef>
#include <cstdint>
#include <sys/types.h>

inline uint64_t diff_mix(uint64_t h, uint64_t v) {
  return (h ^ v) * 1099511628211ull;
}
)";

// Worker threads report failures at the same time; the lock keeps the lines of one message
// together.
std::mutex outputMutex;

void report(const llvm::Twine &message) {
  std::lock_guard<std::mutex> lock(outputMutex);
  llvm::errs() << message << "\n";
}

// An open error is reported at once and not added to the batch's `why`, so failure.txt does not
// mention it.
bool writeFile(llvm::StringRef path, llvm::StringRef text) {
  std::error_code error;
  llvm::raw_fd_ostream os(path, error);
  if (error) {
    report(path + ": " + error.message());
    return false;
  }
  os << text;
  return true;
}

// A file that cannot be read counts as empty, so a missing log only shortens the failure text.
std::string readFile(llvm::StringRef path) {
  auto buffer = llvm::MemoryBuffer::getFile(path);
  return buffer ? (*buffer)->getBuffer().str() : std::string();
}

/// Both printings of one batch, and the driver that compares them.
struct Sources {
  std::string exported, reference, driver, exportedMLIR, referenceMLIR;
};

/// Builds the programs of `seeds` and prints them into `sources`; false
/// with the reason in `why` when a module does not verify or does not print.
/// The IR is in `sources` either way.
bool printBatch(llvm::ArrayRef<uint64_t> seeds, const ConstructSet &constructs,
                Sources &sources, std::string &why) {
  DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  // Each batch has its own context, used by one thread alone. Parallel work comes from --jobs, not
  // from MLIR's own thread pool.
  MLIRContext context(registry, MLIRContext::Threading::DISABLED);
  context.loadAllAvailableDialects();
  llvm::raw_string_ostream diagnostics(why);
  // Returning success marks a diagnostic as handled, so it goes into `why` and not to stderr,
  // where the output of parallel batches would mix.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    diagnostics << diag << "\n";
    return success();
  });

  Location loc = UnknownLoc::get(&context);
  OwningOpRef<ModuleOp> reference = ModuleOp::create(loc);
  OwningOpRef<ModuleOp> exported = ModuleOp::create(loc);
  for (ModuleOp module : {*reference, *exported}) {
    OpBuilder builder = OpBuilder::atBlockEnd(module.getBody());
    emitc::IncludeOp::create(builder, loc, "diff_prelude.h",
                             /*is_standard_include=*/false);
  }

  llvm::raw_string_ostream driver(sources.driver);
  std::string calls;
  llvm::raw_string_ostream callStream(calls);
  for (uint64_t seed : seeds) {
    std::string suffix = std::to_string(seed);
    // The program is built once, in the reference module. It must be the last operation there,
    // because the next statement takes back() of the body and appends it to the other module under
    // its dut_ name.
    RandomFunction function = buildRandomEmitCFunction(
        *reference, "ref_" + suffix, seed, constructs, sizeTypes);
    appendAsSystemCFunction(&reference->getBody()->back(), *exported,
                            "dut_" + suffix);
    // The driver becomes part of exported.cpp, which sees the dut_ functions through exported.h.
    // The ref_ functions live in the other translation unit, so they need prototypes here.
    driver << "uint64_t ref_" << suffix << "("
           << llvm::join(function.argTypes, ", ") << ");\n";
    for (auto [index, input] : llvm::enumerate(function.inputs)) {
      std::string args;
      // An input is kept as raw bits and cast to the parameter's type in the driver. Type int8_t
      // with bits 255 is printed as static_cast<int8_t>(255ull), and the same text goes to both
      // calls, so the two sides cannot get different inputs.
      for (auto [type, bits] : llvm::zip(function.argTypes, input))
        args += (args.empty() ? "" : ", ") +
                ("static_cast<" + type + ">(" + std::to_string(bits) + "ull)");
      callStream << "  check(" << seed << ", " << index << ", dut_" << suffix
                 << "(" << args << "), ref_" << suffix << "(" << args
                 << "));\n";
    }
  }
  // The generated main() returns failures != 0 and not the count: an exit status keeps eight bits,
  // so 256 differences would otherwise look like success.
  driver << R"(
#include <cstdio>

static unsigned failures = 0;

static void check(unsigned long long program, unsigned input,
                  unsigned long long exported, unsigned long long reference) {
  if (exported == reference)
    return;
  std::printf("program %llu, input %u: exporter %llu, translateToCpp %llu\n",
              program, input, exported, reference);
  ++failures;
}

int main() {
)" << calls
         << "  return failures != 0;\n}\n";

  // Printed before verification, so that the IR of a module that fails to verify can still be kept
  // with the batch.
  llvm::raw_string_ostream(sources.referenceMLIR) << *reference;
  llvm::raw_string_ostream(sources.exportedMLIR) << *exported;
  if (failed(verify(*reference)) || failed(verify(*exported))) {
    diagnostics << "the generated IR does not verify\n";
    return false;
  }
  llvm::raw_string_ostream referenceStream(sources.reference);
  if (failed(emitc::translateToCpp(*reference, referenceStream))) {
    diagnostics << "translateToCpp failed\n";
    return false;
  }
  llvm::raw_string_ostream exportedStream(sources.exported);
  if (failed(korvo::ExportSystemC::exportSystemC(*exported, exportedStream))) {
    diagnostics << "the exporter failed\n";
    return false;
  }
  return true;
}

/// Starts `program` with `args`, its output going to `log`.
llvm::sys::ProcessInfo start(llvm::StringRef program,
                             llvm::ArrayRef<std::string> args,
                             llvm::StringRef log) {
  // By convention argv[0] is the program itself; the real arguments follow it.
  std::vector<llvm::StringRef> argv = {program};
  for (const std::string &arg : args)
    argv.push_back(arg);
  // The entries are stdin, stdout and stderr. stdin is inherited, and the other two share one log,
  // so compiler messages and program output end up in the same file.
  std::optional<llvm::StringRef> redirects[] = {std::nullopt, log, log};
  return llvm::sys::ExecuteNoWait(program, argv, std::nullopt, redirects);
}

/// Waits for `process`; true when it exited with 0.
bool finish(llvm::sys::ProcessInfo process) {
  // A process that never started has the invalid pid and must not be waited for. It counts as a
  // failure, like a non-zero exit or a crash.
  return process.Pid != llvm::sys::ProcessInfo::InvalidPid &&
         llvm::sys::Wait(process, std::nullopt).ReturnCode == 0;
}

std::string join(llvm::StringRef dir, llvm::StringRef name) {
  llvm::SmallString<128> path(dir);
  llvm::sys::path::append(path, name);
  return std::string(path);
}

/// Prints, compiles and runs the programs of `seeds` in `dir`; true when
/// every result agrees. The reason of a failure lands in `why`.
bool runBatch(llvm::ArrayRef<uint64_t> seeds, const ConstructSet &constructs,
              llvm::StringRef cxx, llvm::StringRef dir, std::string &why) {
  Sources sources;
  // The result is held back until the files are written: `!printed` is tested last in the chain
  // below, so a batch that fails to print still leaves its IR and whatever text was produced in
  // `dir`.
  bool printed = printBatch(seeds, constructs, sources, why);
  std::string exportedHeader = join(dir, "exported.h");
  std::string exportedSource = join(dir, "exported.cpp");
  std::string referenceSource = join(dir, "reference.cpp");
  std::string binary = join(dir, "compare");
  if (!writeFile(join(dir, "diff_prelude.h"), prelude) ||
      !writeFile(exportedHeader, sources.exported) ||
      !writeFile(exportedSource,
                 "#include \"exported.h\"\n\n" + sources.driver) ||
      !writeFile(referenceSource, sources.reference) ||
      !writeFile(join(dir, "exported.mlir"), sources.exportedMLIR) ||
      !writeFile(join(dir, "reference.mlir"), sources.referenceMLIR) ||
      !printed)
    return false;

  std::string exportedLog = join(dir, "exported.log");
  std::string referenceLog = join(dir, "reference.log");
  // MLIR's C++ leaves unused locals behind: only the exporter's side must
  // compile without warnings.
  std::vector<std::string> sanitize;
  // The flags go to the compile steps and to the link step, which needs them to pull in the
  // sanitizer's runtime. Without recovery, the first report ends the program with a non-zero
  // status and so fails the batch.
  if (ubsan)
    sanitize = {"-fsanitize=undefined", "-fno-sanitize-recover=all"};
  auto compileArgs = [&](std::vector<std::string> args) {
    llvm::append_range(args, sanitize);
    return args;
  };
  std::vector<std::string> exportedArgs = {"-std=c++17", "-O0", "-Wall",
                                           "-Werror"};
  for (const std::string &warning : noError)
    exportedArgs.push_back("-Wno-error=" + warning);
  llvm::append_range(exportedArgs,
                     std::vector<std::string>{"-c", exportedSource, "-o",
                                              exportedSource + ".o"});
  // Both compiles run side by side, and both are waited for before either result is looked at.
  // Returning after the first failure would leave a child process running and lose the other
  // side's log.
  llvm::sys::ProcessInfo exportedCompile =
      start(cxx, compileArgs(exportedArgs), exportedLog);
  llvm::sys::ProcessInfo referenceCompile =
      start(cxx,
            compileArgs({"-std=c++17", "-O0", "-w", "-c", referenceSource, "-o",
                         referenceSource + ".o"}),
            referenceLog);
  bool exportedOk = finish(exportedCompile);
  bool referenceOk = finish(referenceCompile);
  if (!exportedOk)
    why += "the exporter's C++ does not compile:\n" + readFile(exportedLog);
  if (!referenceOk)
    why += "translateToCpp's C++ does not compile:\n" + readFile(referenceLog);
  if (!exportedOk || !referenceOk)
    return false;

  std::string linkLog = join(dir, "link.log");
  if (!finish(start(cxx,
                    compileArgs({exportedSource + ".o", referenceSource + ".o",
                                 "-o", binary}),
                    linkLog))) {
    why += "the programs do not link:\n" + readFile(linkLog);
    return false;
  }
  std::string runLog = join(dir, "run.log");
  // Any non-zero exit lands here, so a sanitizer report or a crash is filed under the same heading
  // as a mismatch; the log tells them apart.
  if (!finish(start(binary, {}, runLog))) {
    why += "the results differ:\n" + readFile(runLog);
    return false;
  }
  return true;
}

/// Runs a batch in a directory of its own; a failing one is kept under
/// --keep and rerun program by program to name the failing seeds.
bool runKept(llvm::ArrayRef<uint64_t> seeds, const ConstructSet &constructs,
             llvm::StringRef cxx) {
  llvm::SmallString<128> dir;
  if (llvm::sys::fs::createUniqueDirectory("korvo-emitc-diff", dir)) {
    report("cannot create a temporary directory");
    return false;
  }
  std::string why;
  bool ok = runBatch(seeds, constructs, cxx, dir, why);
  if (ok) {
    llvm::sys::fs::remove_directories(dir);
    return true;
  }
  // The name comes from the first seed: a batch of seeds 1 to 100 becomes batch-1, and the rerun
  // of seed 17 alone becomes program-17.
  std::string kept = join(keepDir, (seeds.size() == 1 ? "program-" : "batch-") +
                                       std::to_string(seeds.front()));
  // What an earlier run left under the same name goes first, since a directory cannot be renamed
  // onto one that has content.
  llvm::sys::fs::remove_directories(kept);
  llvm::sys::fs::create_directories(keepDir);
  // A rename fails across file systems, and the temporary directory may be on another one. The
  // files then stay where they are, and the report names that place.
  if (llvm::sys::fs::rename(dir, kept))
    kept = std::string(dir);
  writeFile(join(kept, "failure.txt"), why);
  // The first lines tell the kind of failure; the file has all of them.
  llvm::SmallVector<llvm::StringRef> lines;
  // At most twelve splits give thirteen pieces, the last holding everything that remains. For a
  // shorter text ending in a newline the last piece is empty. split() yields at least one piece,
  // so pop_back() has something to remove.
  llvm::StringRef(why).split(lines, '\n', 12);
  lines.pop_back();
  report("FAIL programs " + llvm::Twine(seeds.front()) + " to " +
         llvm::Twine(seeds.back()) + ", kept in " + kept + ":\n" +
         llvm::join(lines, "\n"));
  // The recursion is one level deep, because a call with a single seed does not enter this loop.
  // The batch counts as failed even when each of its programs passes alone.
  if (seeds.size() > 1)
    for (uint64_t seed : seeds)
      if (!runKept({seed}, constructs, cxx))
        report(
            "replay: korvo-emitc-diff --seed=" + llvm::Twine(seed) +
            " --count=1 --ops=" + opsList +
            (noError.empty() ? "" : " --no-error=" + llvm::join(noError, ",")) +
            (ubsan ? " --ubsan" : "") + (sizeTypes ? " --size-types" : ""));
  return false;
}

} // namespace

int main(int argc, char **argv) {
  llvm::cl::ParseCommandLineOptions(
      argc, argv,
      "Compares the exporter's C++ with translateToCpp's on random emitc "
      "bodies\n\nConstructs: " +
          constructNames() + "\n");
  std::optional<ConstructSet> constructs = parseConstructs(opsList);
  if (!constructs) {
    llvm::errs() << "unknown construct in --ops; known: " << constructNames()
                 << "\n";
    return 2;
  }
  llvm::ErrorOr<std::string> cxx = llvm::sys::findProgramByName(compiler);
  if (!cxx) {
    llvm::errs() << "cannot find the compiler " << compiler << "\n";
    return 2;
  }

  // Rounds up, so a remainder gets a batch of its own: 250 programs at 100 per batch give 349 /
  // 100 = 3 batches.
  uint64_t batches = (count + batchSize - 1) / batchSize;
  std::atomic<uint64_t> next{0}, failedBatches{0};
  auto worker = [&] {
    // The atomic increment hands each batch number to exactly one worker. The upper bound below
    // clips the last batch: with 250 programs from seed 1, batch 2 covers i = 200 to 249, which is
    // seeds 201 to 250.
    for (uint64_t batch; (batch = next++) < batches;) {
      std::vector<uint64_t> seeds;
      for (uint64_t i = batch * batchSize;
           i < std::min<uint64_t>(count, (batch + 1) * batchSize); ++i)
        seeds.push_back(firstSeed + i);
      if (!runKept(seeds, *constructs, *cxx))
        ++failedBatches;
    }
  };
  std::vector<std::thread> workers;
  // At least one worker runs, even with --jobs=0.
  for (unsigned i = 0; i < std::max(1u, unsigned(jobs)); ++i)
    workers.emplace_back(worker);
  for (std::thread &thread : workers)
    thread.join();

  llvm::outs() << count << " programs from seed " << firstSeed << ", "
               << failedBatches << " of " << batches << " batches failed\n";
  // Status 1 means that programs failed, while 2, returned above, means that the run could not
  // start.
  return failedBatches == 0 ? 0 : 1;
}
