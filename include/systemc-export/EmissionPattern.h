//===- EmissionPattern.h - Emission patterns and pattern sets ---*- C++ -*-===//
//
// Every printable construct (an operation kind, a type class, an attribute
// class) is printed by one small, stateless pattern object. Population
// functions fill an EmissionPatternSet; the printer looks patterns up in a
// FrozenEmissionPatternSet built from it.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_EMISSIONPATTERN_H
#define SYSTEMC_EXPORT_EMISSIONPATTERN_H

#include "systemc-export/Precedence.h"

#include "mlir/IR/Attributes.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/OperationSupport.h"
#include "mlir/IR/Types.h"
#include "mlir/IR/Value.h"
#include "mlir/Support/TypeID.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/DenseMap.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace korvo {
namespace ExportSystemC {

class EmissionPrinter;

/// A pattern's answer to whether it can print a value as an inline expression.
struct InlineMatch {
  /// A failed match.
  InlineMatch() = default;
  /// A successful match at the given precedence.
  InlineMatch(Precedence precedence) : failed(false), precedence(precedence) {}

  bool isFailure() const { return failed; }
  bool isSuccess() const { return !failed; }
  Precedence getPrecedence() const { return precedence; }

  bool failed = true;
  /// Meaningful only when the match succeeded.
  Precedence precedence = Precedence::Atom;
};

//===----------------------------------------------------------------------===//
// Operation patterns
//===----------------------------------------------------------------------===//

/// Prints operations of one kind, keyed by their operation name.
class OpEmissionPatternBase {
public:
  OpEmissionPatternBase(llvm::StringRef operationName,
                        mlir::MLIRContext *context)
      : key(operationName, context) {}
  virtual ~OpEmissionPatternBase() = default;

  /// Whether, and at which precedence, this pattern prints `value` (a result
  /// of an operation of this kind, or an argument of a block inside one) as an
  /// expression.
  virtual InlineMatch matchInlinable(mlir::Value value) = 0;

  /// Whether this pattern prints `op` when it stands as a statement.
  virtual bool matchStatement(mlir::Operation *op) = 0;

  /// Prints `value` as an expression; only called after matchInlinable
  /// succeeded for it.
  virtual void emitInlined(mlir::Value value, EmissionPrinter &printer) = 0;

  /// Prints `op` as a statement; only called after matchStatement accepted it.
  virtual void emitStatement(mlir::Operation *op, EmissionPrinter &printer) = 0;

  mlir::OperationName getKey() const { return key; }

private:
  const mlir::OperationName key;
};

/// Base of every pattern for the operation class `Op`. By default it accepts
/// every operation of that class as a statement and prints nothing, and
/// never inlines.
template <typename Op> class OpEmissionPattern : public OpEmissionPatternBase {
public:
  explicit OpEmissionPattern(mlir::MLIRContext *context)
      : OpEmissionPatternBase(Op::getOperationName(), context) {}

  InlineMatch matchInlinable(mlir::Value value) override { return {}; }

  bool matchStatement(mlir::Operation *op) override {
    return mlir::isa<Op>(op);
  }

  void emitInlined(mlir::Value value, EmissionPrinter &printer) override {}

  void emitStatement(mlir::Operation *op, EmissionPrinter &printer) override {
    emitStatement(mlir::cast<Op>(op), printer);
  }

  /// Expression-only operations keep this default: they produce no text as a
  /// statement and are printed where their results are used.
  virtual void emitStatement(Op op, EmissionPrinter &printer) {}
};

//===----------------------------------------------------------------------===//
// Type patterns
//===----------------------------------------------------------------------===//

/// Prints types of one class, keyed by the class's TypeID.
class TypeEmissionPatternBase {
public:
  explicit TypeEmissionPatternBase(mlir::TypeID typeId) : key(typeId) {}
  virtual ~TypeEmissionPatternBase() = default;

  virtual bool match(mlir::Type type) = 0;
  virtual void emitType(mlir::Type type, EmissionPrinter &printer) = 0;

  mlir::TypeID getKey() const { return key; }

private:
  const mlir::TypeID key;
};

template <typename Ty>
class TypeEmissionPattern : public TypeEmissionPatternBase {
public:
  TypeEmissionPattern() : TypeEmissionPatternBase(mlir::TypeID::get<Ty>()) {}

  bool match(mlir::Type type) override { return mlir::isa<Ty>(type); }

  void emitType(mlir::Type type, EmissionPrinter &printer) override {
    emitType(mlir::cast<Ty>(type), printer);
  }

  virtual void emitType(Ty type, EmissionPrinter &printer) = 0;
};

//===----------------------------------------------------------------------===//
// Attribute patterns
//===----------------------------------------------------------------------===//

/// Prints attributes of one class, keyed by the class's TypeID.
class AttrEmissionPatternBase {
public:
  explicit AttrEmissionPatternBase(mlir::TypeID typeId) : key(typeId) {}
  virtual ~AttrEmissionPatternBase() = default;

  virtual bool match(mlir::Attribute attr) = 0;
  virtual void emitAttr(mlir::Attribute attr, EmissionPrinter &printer) = 0;

  mlir::TypeID getKey() const { return key; }

private:
  const mlir::TypeID key;
};

template <typename A>
class AttrEmissionPattern : public AttrEmissionPatternBase {
public:
  AttrEmissionPattern() : AttrEmissionPatternBase(mlir::TypeID::get<A>()) {}

  bool match(mlir::Attribute attr) override { return mlir::isa<A>(attr); }

  void emitAttr(mlir::Attribute attr, EmissionPrinter &printer) override {
    emitAttr(mlir::cast<A>(attr), printer);
  }

  virtual void emitAttr(A attr, EmissionPrinter &printer) = 0;
};

//===----------------------------------------------------------------------===//
// Pattern sets
//===----------------------------------------------------------------------===//

/// The owning, ordered collection that population functions fill.
template <typename PatternTy> class EmissionPatternSet {
public:
  EmissionPatternSet() = default;
  EmissionPatternSet(EmissionPatternSet &&) = default;
  EmissionPatternSet &operator=(EmissionPatternSet &&) = default;
  EmissionPatternSet(const EmissionPatternSet &) = delete;
  EmissionPatternSet &operator=(const EmissionPatternSet &) = delete;

  /// Adds one pattern of each listed class, in the order listed, each made
  /// from `args`.
  template <typename... Patterns, typename... ConstructorArgs>
  void add(ConstructorArgs &&...args) {
    (addImpl<Patterns>(args...), ...);
  }

  template <typename Pattern, typename... ConstructorArgs>
  std::enable_if_t<std::is_base_of<PatternTy, Pattern>::value>
  addImpl(ConstructorArgs &&...args) {
    patterns.emplace_back(
        std::make_unique<Pattern>(std::forward<ConstructorArgs>(args)...));
  }

  std::vector<std::unique_ptr<PatternTy>> &getPatterns() { return patterns; }

private:
  std::vector<std::unique_ptr<PatternTy>> patterns;
};

/// The immutable key-to-patterns lookup the printer dispatches through. Copies
/// share one set of patterns, released with the last copy.
template <typename PatternTy, typename KeyTy> class FrozenEmissionPatternSet {
  struct Impl {
    ~Impl() {
      // Destroy the patterns in registration order.
      for (std::unique_ptr<PatternTy> &pattern : ownedPatterns)
        pattern.reset();
    }

    llvm::DenseMap<KeyTy, std::vector<PatternTy *>> patternsByKey;
    std::vector<std::unique_ptr<PatternTy>> ownedPatterns;
  };

public:
  FrozenEmissionPatternSet() : impl(std::make_shared<Impl>()) {}

  /// Takes over every pattern of `set`, which owns none afterwards.
  FrozenEmissionPatternSet(EmissionPatternSet<PatternTy> &&set) {
    auto contents = std::make_shared<Impl>();
    std::vector<std::unique_ptr<PatternTy>> &patterns = set.getPatterns();
    contents->ownedPatterns.reserve(patterns.size());
    for (std::unique_ptr<PatternTy> &pattern : patterns) {
      contents->patternsByKey[pattern->getKey()].push_back(pattern.get());
      contents->ownedPatterns.push_back(std::move(pattern));
    }
    patterns.clear();
    impl = std::move(contents);
  }

  /// A copy of the patterns filed under `key`, in registration order.
  std::vector<PatternTy *> lookup(const KeyTy &key) const {
    llvm::ArrayRef<PatternTy *> found = getPatterns(key);
    return std::vector<PatternTy *>(found.begin(), found.end());
  }

  /// The patterns filed under `key` without copying them; valid while this
  /// set (or a copy of it) lives.
  llvm::ArrayRef<PatternTy *> getPatterns(const KeyTy &key) const {
    auto it = impl->patternsByKey.find(key);
    if (it == impl->patternsByKey.end())
      return {};
    return it->second;
  }

private:
  std::shared_ptr<const Impl> impl;
};

using FrozenOpEmissionPatternSet =
    FrozenEmissionPatternSet<OpEmissionPatternBase, mlir::OperationName>;
using FrozenTypeEmissionPatternSet =
    FrozenEmissionPatternSet<TypeEmissionPatternBase, mlir::TypeID>;
using FrozenAttrEmissionPatternSet =
    FrozenEmissionPatternSet<AttrEmissionPatternBase, mlir::TypeID>;

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMISSIONPATTERN_H
