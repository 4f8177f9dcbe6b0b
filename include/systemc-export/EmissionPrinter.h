//===- EmissionPrinter.h - Dispatching printer and inline emitter -*- C++ -*-//
//
// The EmissionPrinter is the one object through which all output is written:
// it dispatches operations, types, attributes and inline values to the first
// pattern that accepts them, and stands a visible placeholder in the text,
// reports a diagnostic and records the failure where none does.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_EMISSIONPRINTER_H
#define SYSTEMC_EXPORT_EMISSIONPRINTER_H

#include "systemc-export/EmissionPattern.h"
#include "systemc-export/LocalNames.h"
#include "systemc-export/Precedence.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Location.h"
#include "mlir/Support/IndentedOstream.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/Twine.h"
#include "llvm/Support/Compiler.h"
#include "llvm/Support/ProgramStack.h"
#include "llvm/Support/Threading.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvo {
namespace ExportSystemC {

class EmissionPrinter;

/// A deferred printer of one operand expression, which knows the precedence
/// of what it prints so that the caller can parenthesise it when needed.
class InlineEmitter {
public:
  InlineEmitter(Precedence precedence, std::function<void()> emitter,
                EmissionPrinter &printer)
      : precedence(precedence), emitter(std::move(emitter)), printer(printer) {}

  /// Prints the expression at the stream's current position.
  void emit() const;

  Precedence getPrecedence() const { return precedence; }

  /// Prints the expression, wrapped in `lParen` and `rParen` unless it binds
  /// more tightly than `prec`.
  void emitWithParensOnLowerPrecedence(Precedence prec,
                                       llvm::StringRef lParen = "(",
                                       llvm::StringRef rParen = ")") const;

private:
  friend class EmissionPrinter;
  /// The printer's own emitter, which runs `pattern` on `value`: most
  /// operands are printed through one, so it goes without an indirect call.
  InlineEmitter(Precedence precedence, OpEmissionPatternBase &pattern,
                mlir::Value value, EmissionPrinter &printer)
      : precedence(precedence), pattern(&pattern), value(value),
        printer(printer) {}

  Precedence precedence;
  OpEmissionPatternBase *pattern = nullptr;
  mlir::Value value;
  std::function<void()> emitter;
  EmissionPrinter &printer;
};

class EmissionPrinter {
public:
  EmissionPrinter(FrozenOpEmissionPatternSet opPatterns,
                  FrozenTypeEmissionPatternSet typePatterns,
                  FrozenAttrEmissionPatternSet attrPatterns,
                  mlir::raw_indented_ostream &os, mlir::Location loc)
      : opPatterns(std::move(opPatterns)),
        typePatterns(std::move(typePatterns)),
        attrPatterns(std::move(attrPatterns)), os(os), currentLoc(loc),
        flushBeforeDiagnostics(loc->getContext(), [this](mlir::Diagnostic &) {
          if (isPrintingOnCurrentThread()) {
            flushPending();
            // Through a buffer under the indented stream too.
            this->os.getOStream().flush();
          }
          return mlir::failure();
        }) {}
  /// A copy would write to the same stream with text of its own pending.
  EmissionPrinter(const EmissionPrinter &) = delete;
  EmissionPrinter &operator=(const EmissionPrinter &) = delete;

  /// Prints an operation as a statement.
  void emitOp(mlir::Operation *op);
  void emitType(mlir::Type type);
  void emitAttr(mlir::Attribute attr);

  /// Prepares the printing of `value` as an expression; nothing is written
  /// until the returned emitter runs.
  InlineEmitter getInlinable(mlir::Value value);

  /// Prints the operations of the region's first block as a braced body,
  /// indented one step.
  void emitRegion(mlir::Region &region);

  /// Prints the operations of the region's first block inside a scope the
  /// caller has opened.
  void emitRegion(mlir::Region &region,
                  mlir::raw_indented_ostream::DelimitedScope &scope);

  /// Records a failure, writes an error placeholder with `message` and returns
  /// the (not yet reported) error diagnostic of `op`.
  mlir::InFlightDiagnostic emitError(mlir::Operation *op,
                                     const llvm::Twine &message);
  /// As above, located at the most recently visited operation.
  mlir::InFlightDiagnostic emitError(const llvm::Twine &message);

  /// Inline: the printer's hottest call.
  EmissionPrinter &operator<<(llvm::StringRef str) {
    if (LLVM_UNLIKELY(streamShared))
      os << str;
    else if (!str.empty())
      appendPending(str);
    return *this;
  }
  EmissionPrinter &operator<<(int64_t value);

  /// The stream, with all text written through the printer so far already
  /// in it. Until the calling pattern returns, the printer writes through at
  /// once, since the caller may write to the stream itself.
  mlir::raw_indented_ostream &getOstream() const {
    flushPending();
    streamShared = true;
    return os;
  }
  bool hasFailed() const { return emissionFailed; }
  /// Skips every part printed from now on, and fails: the caller hit a limit
  /// of its own (output size, number of errors).
  void stop() {
    emissionFailed = true;
    depthLimit = 0;
  }
  bool isStopped() const { return depthLimit == 0; }
  /// Whether the calling thread is the one this printer prints on: the
  /// thread that a diagnostic raised while printing comes from. Deep parts
  /// print on a thread of their own, so this may be asked from any thread.
  bool isPrintingOnCurrentThread() const {
    return llvm::get_threadid() ==
           printingThread.load(std::memory_order_relaxed);
  }
  /// Whether unverified IR dropped one of `op`'s operands. Inline: it runs
  /// for every operation printed.
  static bool hasMissingOperand(mlir::Operation *op) {
    for (mlir::OpOperand &operand : op->getOpOperands())
      if (LLVM_UNLIKELY(!operand.get()))
        return true;
    return false;
  }

  /// The name of the local that holds `value` where a pattern computes it
  /// ahead of its uses.
  llvm::StringRef getLocalName(mlir::Value value) {
    return localNames.get(value);
  }
  /// Lets the locals' names avoid `words` without reading them again: for
  /// printers of the files of one export.
  void shareTopLevelWords(TopLevelWords &words) {
    localNames.shareTopLevelWords(words);
  }

  /// Operations, inline expressions, types and attributes print their parts
  /// through the printer, so its call depth follows the nesting of the
  /// input. Deep parts run on fresh stacks, so that no input deep enough for
  /// MLIR to build overflows the caller's; beyond this many levels a part is
  /// not printed: an error placeholder stands in, and the first such place is
  /// reported.
  static constexpr unsigned maxNestingDepth = 1u << 17;
  /// A value is printed at each of its uses, so values used twice by the
  /// next, in a chain, print exponentially many times. Inline expressions
  /// may expand this often per file, and 16 times more for every operation
  /// printed; beyond that a placeholder stands in.
  static constexpr uint64_t baseInlineBudget = uint64_t(1) << 22;

private:
  friend class InlineEmitter;

  /// Runs `body` one level deeper, within the depth limit, and on a fresh
  /// stack once the current one has given what it may. False, with the
  /// placeholder written, when the limit is reached. Inline, and `loc` is
  /// only called then, since this runs for every part printed.
  template <typename LocFn, typename BodyFn>
  bool nest(LocFn &&loc, BodyFn &&body) {
    if (LLVM_UNLIKELY(nestingDepth >= depthLimit)) {
      if (!isStopped())
        reportNestingLimit(loc());
      return false;
    }
    uintptr_t position = stackPosition();
    if (nestingDepth++ == 0) {
      stackBase = position;
      printingThread.store(llvm::get_threadid(), std::memory_order_relaxed);
    }
    if (LLVM_UNLIKELY(stackBase - position > stackBudget))
      runOnFreshStack(body);
    else
      body();
    --nestingDepth;
    return true;
  }
  static uintptr_t stackPosition() {
#if defined(__GNUC__) || defined(__clang__)
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#else
    return llvm::getStackPointer();
#endif
  }
  void runOnFreshStack(llvm::function_ref<void()> body);
  void reportNestingLimit(mlir::Location loc);
  /// Accounts for one more inline expansion; false, with the placeholder
  /// written, when the budget is spent. Inline, and `loc` is only called
  /// then: this runs for every expression printed.
  template <typename LocFn> bool spendInlineBudget(LocFn &&loc) {
    if (LLVM_UNLIKELY(inlineBudget == 0)) {
      reportInlineBudget(loc());
      return false;
    }
    --inlineBudget;
    return true;
  }
  void reportInlineBudget(mlir::Location loc);
  /// Runs `pattern` on `value` within the depth limit and the inline budget.
  void emitInlinedGuarded(OpEmissionPatternBase &pattern, mlir::Value value);
  void reportLimit(mlir::Location loc, llvm::StringRef placeholder,
                   const llvm::Twine &message);

  /// The stream's cost is per write, and most parts printed are a few
  /// characters long, so the printer gathers them and writes runs of them at
  /// once: when a run grows long, before the indentation changes, and before
  /// code that holds the stream itself (the printer's creator, a pattern that
  /// asked for it) may write again.
  void appendPending(llvm::StringRef str);
  LLVM_ATTRIBUTE_NOINLINE void appendLong(llvm::StringRef str);
  void appendLines(llvm::StringRef str, size_t newline);
  static constexpr size_t maxPendingSize = 1024;
  void flushPending() const {
    if (!pending.empty())
      writePending();
  }
  void writePending() const;
  /// Runs a pattern with its own writes gathered, and hands them to the
  /// stream when it returns to code that may write to the stream itself.
  template <typename Fn> void runPattern(Fn &&fn) {
    bool callerShared = streamShared;
    streamShared = false;
    fn();
    if (callerShared)
      flushPending();
    streamShared = callerShared;
  }

  /// How many operands and results a registered operation's definition
  /// allows. Patterns read them by position, which only the verifier
  /// guarantees otherwise.
  struct Arity {
    unsigned minOperands, maxOperands, minResults, maxResults;
    bool allows(mlir::Operation *op) const {
      unsigned numOperands = op->getNumOperands();
      unsigned numResults = op->getNumResults();
      return minOperands <= numOperands && numOperands <= maxOperands &&
             minResults <= numResults && numResults <= maxResults &&
             !hasMissingOperand(op);
    }
  };
  InlineEmitter getMissingOperand();
  /// The placeholder for `value`, which no pattern inlines, reported once.
  /// Out of line: getInlinable runs for every operand printed.
  LLVM_ATTRIBUTE_NOINLINE InlineEmitter
  getUninlinable(mlir::Value value, mlir::Location requestLoc);
  static Arity getArity(mlir::OperationName name);

  /// What dispatch needs of one operation name, found with one lookup: the
  /// candidate patterns and the definition's arity.
  struct OpInfo {
    llvm::ArrayRef<OpEmissionPatternBase *> candidates;
    Arity arity;
  };

  /// The information of each operation name met so far.
  class OpInfoCache {
  public:
    const OpInfo &get(const FrozenOpEmissionPatternSet &set,
                      mlir::OperationName name) {
      auto it = entries.find(name);
      if (LLVM_LIKELY(it != entries.end()))
        return it->second;
      return fill(set, name);
    }

  private:
    const OpInfo &fill(const FrozenOpEmissionPatternSet &set,
                       mlir::OperationName name);

    // The map moves its entries when it grows, so a reference from get()
    // holds only until the next new name; the candidates stay in place.
    llvm::DenseMap<mlir::OperationName, OpInfo> entries;
  };

  FrozenOpEmissionPatternSet opPatterns;
  FrozenTypeEmissionPatternSet typePatterns;
  FrozenAttrEmissionPatternSet attrPatterns;
  mlir::raw_indented_ostream &os;
  bool emissionFailed = false;
  mlir::Location currentLoc;
  /// Read by the diagnostic handler below on every thread that reports, so
  /// set before the handler is registered.
  std::atomic<uint64_t> printingThread = llvm::get_threadid();
  /// Whatever reports a diagnostic, text printed before it reaches the
  /// stream first: a handler may write to the same stream. Only the thread
  /// printing has text to hand over.
  mlir::ScopedDiagnosticHandler flushBeforeDiagnostics;
  OpInfoCache opInfo;
  unsigned nestingDepth = 0;
  /// `maxNestingDepth`, or 0 once stopped, which the depth check then meets.
  unsigned depthLimit = maxNestingDepth;
  /// The placeholders of values already reported as impossible to inline:
  /// each use would report the same problem again, and print the value's
  /// operation again.
  llvm::DenseMap<mlir::Value, std::string> uninlinable;
  /// Where the stack in use began, and how much of it the printer may take:
  /// a little of the caller's, most of one it started itself.
  uintptr_t stackBase = 0;
  uintptr_t stackBudget = callerStackBudget;
  static constexpr uintptr_t callerStackBudget = 256 << 10;
  static constexpr unsigned freshStackSize = 16 << 20;
  static constexpr uintptr_t freshStackBudget = 4 << 20;
  uint64_t inlineBudget = baseInlineBudget;
  bool limitReported = false;
  /// Text not yet written, and where its last line begins.
  mutable llvm::SmallString<2 * maxPendingSize> pending;
  mutable size_t pendingLineStart = 0;
  /// Whether code other than the printer may write to the stream before the
  /// printer writes again, so that nothing may wait.
  mutable bool streamShared = true;
  LocalNames localNames;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMISSIONPRINTER_H
