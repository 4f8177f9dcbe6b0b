//===- SplitScheduler.cpp - Files of a split export, in parallel ----------===//

#include "SplitScheduler.h"

#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/ThreadPool.h"
#include "llvm/Support/Threading.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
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

class Scheduler {
public:
  Scheduler(mlir::MLIRContext *context, size_t numFiles, size_t numWorkers,
            ExportLimits &limits, const SplitFileSteps &steps)
      : context(context), numFiles(numFiles), limits(limits), steps(steps),
        turnReached(numWorkers),
        holdBack(context,
                 [this](mlir::Diagnostic &diag) { return capture(diag); }) {}

  /// Takes the next file until none is left or one failed. Workers take
  /// files in order, so the file whose turn it is always has a worker.
  void work();
  bool hasFailed() const { return failed; }

private:
  mlir::LogicalResult capture(mlir::Diagnostic &diag);
  /// Passes on what `early` held back, or prints the file again where that
  /// would differ, and commits it.
  llvm::LogicalResult finish(size_t index, EarlyFile &early,
                             llvm::LogicalResult printed,
                             AtomicOutputFile &file);

  mlir::MLIRContext *context;
  size_t numFiles;
  ExportLimits &limits;
  const SplitFileSteps &steps;
  std::atomic<size_t> nextFile = 0;

  /// Guards the members below; taken inside the diagnostic engine's lock,
  /// never around it.
  std::mutex mutex;
  llvm::SmallVector<EarlyFile *> printing;
  /// The file to be finished next, and whether one failed.
  size_t turn = 0;
  bool failed = false;
  /// Files within one worker count of the turn are the only ones taken and
  /// not finished, so each waits on a signal of its own: waking every worker
  /// at every turn would cost more than writing a small file.
  std::vector<std::condition_variable> turnReached;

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

void Scheduler::work() {
  // A pool thread that waits inside printing runs queued tasks meanwhile (MLIR
  // verifies in parallel when a diagnostic prints a value, and so may a
  // caller's pattern). A worker started there would take a later file and
  // wait for its turn while the file under it waits for it to return, so it
  // leaves the files to the others.
  static thread_local bool working = false;
  if (working)
    return;
  working = true;
  llvm::scope_exit done([] { working = false; });

  // One temporary file per worker, whose name each of its files reuses.
  AtomicOutputFile file;
  while (true) {
    size_t index = nextFile++;
    if (index >= numFiles)
      return;
    EarlyFile early(limits);
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (failed)
        return;
      printing.push_back(&early);
    }
    llvm::LogicalResult printed = steps.print(index, file, early.limits);

    std::unique_lock<std::mutex> lock(mutex);
    llvm::erase(printing, &early);
    turnReached[index % turnReached.size()].wait(
        lock, [&] { return turn == index || failed; });
    // A later file than a failed one leaves nothing behind: the temporary
    // file goes with `file`.
    if (failed)
      return;
    lock.unlock();
    llvm::LogicalResult result = finish(index, early, printed, file);
    lock.lock();
    if (llvm::failed(result)) {
      failed = true;
      lock.unlock();
      for (std::condition_variable &reached : turnReached)
        reached.notify_all();
      return;
    }
    size_t next = ++turn;
    lock.unlock();
    turnReached[next % turnReached.size()].notify_one();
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
  if (numWorkers <= 1) {
    AtomicOutputFile file;
    for (size_t index = 0; index != numFiles; ++index)
      if (llvm::failed(steps.print(index, file, limits)) ||
          llvm::failed(steps.commit(index, file)))
        return llvm::failure();
    return llvm::success();
  }

  Scheduler scheduler(context, numFiles, numWorkers, limits, steps);
  llvm::ThreadPoolTaskGroup workers(context->getThreadPool());
  for (size_t i = 1; i != numWorkers; ++i)
    workers.async([&scheduler] { scheduler.work(); });
  // The calling thread works too, rather than wait idle.
  scheduler.work();
  workers.wait();
  return llvm::failure(scheduler.hasFailed());
}
