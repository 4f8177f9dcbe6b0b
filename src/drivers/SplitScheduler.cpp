//===- SplitScheduler.cpp - Files of a split export, in parallel ----------===//

#include "SplitScheduler.h"

#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/ThreadPool.h"
#include "llvm/Support/Threading.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

using namespace korvo::ExportSystemC;

namespace {

/// A file printing ahead of its turn: limits of its own, and the
/// diagnostics it raised, held back until its turn.
struct EarlyFile {
  EarlyFile(const ExportLimits &exportLimits)
      : limits(exportLimits, ExportLimits::ForOneFile()),
        thread(llvm::get_threadid()) {}

  ExportLimits limits;
  /// The worker's thread; deep parts print on threads of the printer's.
  uint64_t thread;
  std::vector<mlir::Diagnostic> diagnostics;
};

/// A file printed ahead of its turn, waiting for it.
struct PrintedFile {
  AtomicOutputFile *file;
  std::unique_ptr<EarlyFile> early;
  llvm::LogicalResult printed;
};

class Scheduler {
public:
  /// Writes files `firstFile` to `numFiles` - 1.
  Scheduler(mlir::MLIRContext *context, size_t numFiles, size_t firstFile,
            size_t numWorkers, ExportLimits &limits,
            const SplitFileSteps &steps)
      : context(context), numFiles(numFiles), limits(limits), steps(steps),
        nextFile(firstFile), turn(firstFile),
        holdBack(context,
                 [this](mlir::Diagnostic &diag) { return capture(diag); }) {
    // The outputs bound the files printed ahead of their turn, and each
    // keeps its temporary name, where a file needs one, for all the files it
    // writes: few of them, but enough that a worker seldom waits for one.
    for (size_t i = 0; i != 2 * numWorkers; ++i) {
      outputs.push_back(std::make_unique<AtomicOutputFile>());
      idleOutputs.push_back(outputs.back().get());
    }
  }

  /// Prints the next file until none is left or one failed. A file printed
  /// ahead of its turn waits for it without its worker, which goes on with
  /// the next; whoever finishes the file whose turn it is finishes those
  /// that waited for it too.
  void work();
  bool hasFailed() const { return failed; }

private:
  mlir::LogicalResult capture(mlir::Diagnostic &diag);
  /// Passes on what `early` held back, or prints the file again where that
  /// would differ, and commits it.
  llvm::LogicalResult finish(size_t index, EarlyFile &early,
                             llvm::LogicalResult printed,
                             AtomicOutputFile &file);
  /// Finishes files in order while the one whose turn it is has printed.
  /// Called, and returns, with `lock` held.
  void finishInOrder(std::unique_lock<std::mutex> &lock);
  /// Gives back the outputs of all files printed ahead, leaving none behind.
  void discardWaiting();

  mlir::MLIRContext *context;
  size_t numFiles;
  ExportLimits &limits;
  const SplitFileSteps &steps;
  std::vector<std::unique_ptr<AtomicOutputFile>> outputs;

  /// Guards the members below; taken inside the diagnostic engine's lock,
  /// never around it.
  std::mutex mutex;
  llvm::SmallVector<EarlyFile *> printing;
  llvm::SmallVector<AtomicOutputFile *> idleOutputs;
  std::condition_variable outputIdle;
  size_t nextFile;
  llvm::DenseMap<size_t, PrintedFile> waiting;
  /// The file to be finished next, whether a thread is finishing files, and
  /// whether one failed.
  size_t turn;
  bool finishing = false;
  bool failed = false;

  /// Registered after the export's limits, so it sees diagnostics first.
  mlir::ScopedDiagnosticHandler holdBack;
};

} // namespace

mlir::LogicalResult Scheduler::capture(mlir::Diagnostic &diag) {
  std::lock_guard<std::mutex> lock(mutex);
  uint64_t thread = llvm::get_threadid();
  for (EarlyFile *early : printing) {
    if (early->thread != thread && !early->limits.isPrintingOnCurrentThread())
      continue;
    if (mlir::failed(early->limits.filter(diag)))
      early->diagnostics.push_back(std::move(diag));
    return mlir::success();
  }
  return mlir::failure();
}

llvm::LogicalResult Scheduler::finish(size_t index, EarlyFile &early,
                                      llvm::LogicalResult printed,
                                      AtomicOutputFile &file) {
  if (limits.admits(early.limits, early.diagnostics)) {
    for (mlir::Diagnostic &diag : early.diagnostics)
      context->getDiagEngine().emit(std::move(diag));
    limits.absorb(early.limits);
  } else {
    // A limit stops a file where it is reached, which depends on the files
    // before it.
    printed = steps.print(index, file, limits);
  }
  if (llvm::failed(printed))
    return llvm::failure();
  return steps.commit(index, file);
}

void Scheduler::discardWaiting() {
  for (auto &entry : waiting) {
    entry.second.file->discard();
    idleOutputs.push_back(entry.second.file);
  }
  waiting.clear();
}

void Scheduler::finishInOrder(std::unique_lock<std::mutex> &lock) {
  finishing = true;
  while (!failed) {
    auto it = waiting.find(turn);
    if (it == waiting.end())
      break;
    PrintedFile next = std::move(it->second);
    waiting.erase(it);
    // Diagnostics go out without the lock, which the handler takes.
    lock.unlock();
    llvm::LogicalResult result =
        finish(turn, *next.early, next.printed, *next.file);
    lock.lock();
    idleOutputs.push_back(next.file);
    if (llvm::failed(result)) {
      // A later file than a failed one leaves nothing behind.
      failed = true;
      discardWaiting();
    } else {
      ++turn;
    }
  }
  finishing = false;
  outputIdle.notify_all();
}

void Scheduler::work() {
  // A pool thread that waits inside printing runs queued tasks meanwhile (MLIR
  // verifies in parallel when a diagnostic prints a value, and so may a
  // caller's pattern). A worker started there would take a later file while
  // the file under it is unfinished, and could wait for an output that only
  // that file gives back, so it leaves the files to the others.
  static thread_local bool working = false;
  if (working)
    return;
  working = true;
  llvm::scope_exit done([] { working = false; });

  std::unique_lock<std::mutex> lock(mutex);
  while (true) {
    // An output first, then a file: the file whose turn it is never waits
    // for an output that files after it hold.
    outputIdle.wait(lock, [&] {
      return failed || nextFile >= numFiles || !idleOutputs.empty();
    });
    if (failed || nextFile >= numFiles)
      return;
    AtomicOutputFile *file = idleOutputs.pop_back_val();
    size_t index = nextFile++;
    auto early = std::make_unique<EarlyFile>(limits);
    printing.push_back(early.get());
    lock.unlock();
    llvm::LogicalResult printed = steps.print(index, *file, early->limits);
    lock.lock();
    llvm::erase(printing, early.get());
    if (failed) {
      file->discard();
      idleOutputs.push_back(file);
      outputIdle.notify_all();
      return;
    }
    waiting.try_emplace(index, PrintedFile{file, std::move(early), printed});
    if (!finishing)
      finishInOrder(lock);
  }
}

llvm::LogicalResult
korvo::ExportSystemC::writeFilesInOrder(mlir::MLIRContext *context,
                                        size_t numFiles, ExportLimits &limits,
                                        const SplitFileSteps &steps) {
  size_t numWorkers = 1;
  if (context->isMultithreadingEnabled())
    numWorkers = std::min<size_t>(numFiles,
                                  context->getThreadPool().getMaxConcurrency());
  // LLVM sets up its signal handling, with an alternate signal stack, on
  // the thread that first asks for a file to be removed on a signal. That
  // must be a thread that stays, not a pool thread, whose exit would leave
  // the stack to whatever unmaps it: so the first file is written here.
  size_t numSerial = numWorkers <= 1 ? numFiles : 1;
  AtomicOutputFile file;
  for (size_t index = 0; index != numSerial; ++index)
    if (llvm::failed(steps.print(index, file, limits)) ||
        llvm::failed(steps.commit(index, file)))
      return llvm::failure();
  if (numSerial == numFiles)
    return llvm::success();

  Scheduler scheduler(context, numFiles, numSerial, numWorkers, limits, steps);
  llvm::ThreadPoolTaskGroup workers(context->getThreadPool());
  for (size_t i = 1; i != numWorkers; ++i)
    workers.async([&scheduler] { scheduler.work(); });
  // The calling thread works too, rather than wait idle.
  scheduler.work();
  workers.wait();
  return llvm::failure(scheduler.hasFailed());
}
