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
#include "systemc-export/Precedence.h"

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Location.h"
#include "mlir/Support/IndentedOstream.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/Twine.h"

#include <cstdint>
#include <functional>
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
  void emit() const { emitter(); }

  Precedence getPrecedence() const { return precedence; }

  /// Prints the expression, wrapped in `lParen` and `rParen` unless it binds
  /// more tightly than `prec`.
  void emitWithParensOnLowerPrecedence(Precedence prec,
                                       llvm::StringRef lParen = "(",
                                       llvm::StringRef rParen = ")") const;

private:
  Precedence precedence;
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
        attrPatterns(std::move(attrPatterns)), os(os), currentLoc(loc) {}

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

  EmissionPrinter &operator<<(llvm::StringRef str);
  EmissionPrinter &operator<<(int64_t value);

  mlir::raw_indented_ostream &getOstream() const { return os; }
  bool hasFailed() const { return emissionFailed; }

private:
  /// A candidate pattern with the printer it prints through. An inline
  /// emitter's action captures one of these and the value: two words, which
  /// std::function stores without a heap allocation.
  struct BoundPattern {
    OpEmissionPatternBase *pattern;
    EmissionPrinter *printer;
  };

  /// The candidates of each operation name, bound to this printer. A copied
  /// printer starts empty, since the entries point back at their printer.
  class BoundPatternCache {
  public:
    BoundPatternCache() = default;
    BoundPatternCache(const BoundPatternCache &) {}
    BoundPatternCache &operator=(const BoundPatternCache &) {
      entries.clear();
      return *this;
    }

    llvm::ArrayRef<BoundPattern> get(const FrozenOpEmissionPatternSet &set,
                                     mlir::OperationName name,
                                     EmissionPrinter *printer);

  private:
    // A vector keeps its elements in place when the map grows.
    llvm::DenseMap<mlir::OperationName, std::vector<BoundPattern>> entries;
  };

  FrozenOpEmissionPatternSet opPatterns;
  FrozenTypeEmissionPatternSet typePatterns;
  FrozenAttrEmissionPatternSet attrPatterns;
  mlir::raw_indented_ostream &os;
  bool emissionFailed = false;
  mlir::Location currentLoc;
  BoundPatternCache inlineCandidates;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMISSIONPRINTER_H
