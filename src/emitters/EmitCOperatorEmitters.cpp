//===- EmitCOperatorEmitters.cpp - emitc operators, places and expressions ===//
//
// The arithmetic, bitwise, logical and comparison operators of MLIR's emitc
// dialect, the conditional operator, literals, loads, subscripts, member
// accesses, globals read by name, and expressions grouped by the user.
//
//===----------------------------------------------------------------------===//

#include "EmitCSupport.h"
#include "EmitterSupport.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/TypeSwitch.h"

#include <optional>

using namespace mlir;
using namespace korvo::ExportSystemC;

//===----------------------------------------------------------------------===//
// Precedence and promotion
//===----------------------------------------------------------------------===//

static Precedence looser(Precedence prec) {
  return static_cast<Precedence>(static_cast<int>(prec) + 1);
}

/// The C++ token and precedence of a binary operator.
static std::optional<std::pair<StringRef, Precedence>>
getBinaryOperator(Operation *op) {
  using Result = std::optional<std::pair<StringRef, Precedence>>;
  return llvm::TypeSwitch<Operation *, Result>(op)
      .Case([](emitc::AddOp) {
        return Result({" + ", Precedence::Additive});
      })
      .Case([](emitc::SubOp) {
        return Result({" - ", Precedence::Additive});
      })
      .Case([](emitc::MulOp) {
        return Result({" * ", Precedence::Multiplicative});
      })
      .Case([](emitc::DivOp) {
        return Result({" / ", Precedence::Multiplicative});
      })
      .Case([](emitc::RemOp) {
        return Result({" % ", Precedence::Multiplicative});
      })
      .Case([](emitc::BitwiseAndOp) {
        return Result({" & ", Precedence::BitwiseAnd});
      })
      .Case([](emitc::BitwiseOrOp) {
        return Result({" | ", Precedence::BitwiseOr});
      })
      .Case([](emitc::BitwiseXorOp) {
        return Result({" ^ ", Precedence::BitwiseXor});
      })
      .Case([](emitc::BitwiseLeftShiftOp) {
        return Result({" << ", Precedence::Shift});
      })
      .Case([](emitc::BitwiseRightShiftOp) {
        return Result({" >> ", Precedence::Shift});
      })
      .Case([](emitc::LogicalAndOp) {
        return Result({" && ", Precedence::LogicalAnd});
      })
      .Case([](emitc::LogicalOrOp) {
        return Result({" || ", Precedence::LogicalOr});
      })
      .Case([](emitc::CmpOp cmp) -> Result {
        if (!cmp.getPredicateAttr())
          return std::nullopt;
        switch (cmp.getPredicate()) {
        case emitc::CmpPredicate::eq:
          return Result({" == ", Precedence::Equality});
        case emitc::CmpPredicate::ne:
          return Result({" != ", Precedence::Equality});
        case emitc::CmpPredicate::lt:
          return Result({" < ", Precedence::Relational});
        case emitc::CmpPredicate::le:
          return Result({" <= ", Precedence::Relational});
        case emitc::CmpPredicate::gt:
          return Result({" > ", Precedence::Relational});
        case emitc::CmpPredicate::ge:
          return Result({" >= ", Precedence::Relational});
        case emitc::CmpPredicate::three_way:
          break;
        }
        return std::nullopt;
      })
      .Default([](Operation *) { return std::nullopt; });
}

/// The C++ token of a prefix operator.
static std::optional<StringRef> getUnaryOperator(Operation *op) {
  return llvm::TypeSwitch<Operation *, std::optional<StringRef>>(op)
      .Case([](emitc::BitwiseNotOp) { return "~"; })
      .Case([](emitc::LogicalNotOp) { return "!"; })
      .Case([](emitc::UnaryMinusOp) { return "-"; })
      .Case([](emitc::UnaryPlusOp) { return "+"; })
      .Default([](Operation *) { return std::nullopt; });
}

/// The precedence of the text an emitc operation prints inside an
/// expression, or nothing if unknown.
static std::optional<Precedence> getTextPrecedence(Operation *op) {
  if (auto binary = getBinaryOperator(op))
    return binary->second;
  if (getUnaryOperator(op))
    return Precedence::Unary;
  return llvm::TypeSwitch<Operation *, std::optional<Precedence>>(op)
      .Case<emitc::ConditionalOp>([](auto) { return Precedence::Assignment; })
      .Case<emitc::CastOp, emitc::AddressOfOp, emitc::DereferenceOp>(
          [](auto) { return Precedence::Unary; })
      .Case<emitc::CallOp, emitc::CallOpaqueOp, emitc::MemberOp,
            emitc::MemberOfPtrOp, emitc::SubscriptOp>(
          [](auto) { return Precedence::Postfix; })
      .Case<emitc::ConstantOp, emitc::LiteralOp, emitc::GetGlobalOp,
            emitc::VariableOp>([](auto) { return Precedence::Atom; })
      .Default([](Operation *) { return std::nullopt; });
}

/// Whether C++ computes `op` in a type other than its result's, so that the
/// result needs a cast to its type to keep the value it has in IR: operands
/// narrower than `int` are promoted, and the result type need not be the
/// operands'.
static bool needsCastBack(Operation *op) {
  if (!isa<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::DivOp, emitc::RemOp,
           emitc::BitwiseAndOp, emitc::BitwiseOrOp, emitc::BitwiseXorOp,
           emitc::BitwiseNotOp, emitc::BitwiseLeftShiftOp,
           emitc::BitwiseRightShiftOp, emitc::UnaryMinusOp, emitc::UnaryPlusOp>(
          op) ||
      op->getNumResults() != 1 || op->getNumOperands() == 0)
    return false;
  Type type = op->getResult(0).getType();
  auto integer = dyn_cast<IntegerType>(type);
  if (!integer && !isa<IndexType>(type))
    return false;
  if (integer && integer.getWidth() < 32)
    return true;
  // A shift has the type of its left operand.
  bool isShift = isa<emitc::BitwiseLeftShiftOp, emitc::BitwiseRightShiftOp>(op);
  OperandRange operands = op->getOperands();
  return llvm::any_of(isShift ? operands.take_front() : operands,
                      [&](Value operand) { return operand.getType() != type; });
}

/// Outside an expression, each result is a value of its own type.
static bool castsBack(Operation *op) {
  return !isInExpression(op) && needsCastBack(op);
}

/// Whether GCC's -Wparentheses asks for parentheses around an operand at
/// `inner` of a binary operator at `outer` where C++ needs none.
static bool wantsClarity(Precedence outer, Precedence inner) {
  if (inner < Precedence::Multiplicative || inner > Precedence::LogicalOr)
    return false;
  switch (outer) {
  case Precedence::Shift:
  case Precedence::Relational:
  case Precedence::Equality:
    return true;
  case Precedence::BitwiseAnd:
  case Precedence::BitwiseXor:
  case Precedence::BitwiseOr:
    return inner != outer;
  case Precedence::LogicalOr:
    return inner == Precedence::LogicalAnd;
  default:
    return false;
  }
}

/// Prints an operand of a binary operator at `outer`: the right one is
/// parenthesised at the same level too, as the operators group left to
/// right.
static void emitBinaryOperand(Value operand, Precedence outer, bool isRight,
                              EmissionPrinter &printer) {
  InlineEmitter emitter = printer.getInlinable(operand);
  Precedence inner = emitter.getPrecedence();
  bool parenthesise = isRight ? inner >= outer : inner > outer;
  parenthesise =
      parenthesise || wantsClarity(outer, inner) ||
      ((outer == Precedence::Relational || outer == Precedence::Equality) &&
       operand.getDefiningOp<emitc::LogicalNotOp>());
  if (parenthesise)
    printer << "(";
  emitter.emit();
  if (parenthesise)
    printer << ")";
}

/// Prints `(type) (`, the start of a cast of a parenthesised expression.
static void emitCastOpening(Type type, EmissionPrinter &printer) {
  printer << "(";
  printer.emitType(type);
  printer << ") (";
}

namespace {

//===----------------------------------------------------------------------===//
// Operators
//===----------------------------------------------------------------------===//

/// A unary, binary, comparison or conditional operator.
template <typename Op> struct OperatorEmitter : OpEmissionPattern<Op> {
  using OpEmissionPattern<Op>::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    auto op = value.getDefiningOp<Op>();
    if (!op || op->getNumOperands() != getOperandCount(op))
      return {};
    if (castsBack(op))
      return Precedence::Unary;
    // A comparison the output cannot express stands as a placeholder.
    return getTextPrecedence(op).value_or(Precedence::Atom);
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    Operation *op = value.getDefiningOp();
    bool cast = castsBack(op);
    if (cast)
      emitCastOpening(value.getType(), printer);
    emitOperator(op, printer);
    if (cast)
      printer << ")";
  }

private:
  /// The printer's check of the definition's operand count cannot see
  /// fixed counts above one in MLIR's own dialects, so the pattern checks.
  static unsigned getOperandCount(Operation *op) {
    if (getUnaryOperator(op))
      return 1;
    return isa<emitc::ConditionalOp>(op) ? 3 : 2;
  }

  static void emitOperator(Operation *op, EmissionPrinter &printer) {
    if (auto binary = getBinaryOperator(op)) {
      emitBinaryOperand(op->getOperand(0), binary->second, false, printer);
      printer << binary->first;
      emitBinaryOperand(op->getOperand(1), binary->second, true, printer);
      return;
    }
    if (auto token = getUnaryOperator(op)) {
      printer << *token;
      // The complement of a bool is that of the int it promotes to; written
      // out, so that GCC does not take it for a mistyped '!'.
      if (isa<emitc::BitwiseNotOp>(op) &&
          op->getOperand(0).getType().isInteger(1))
        printer << "(int) ";
      // Parenthesised at the same level too, and around constants, which may
      // begin with a sign: - -a must not become --a.
      Value operand = op->getOperand(0);
      Operation *def = operand.getDefiningOp();
      bool mayBeSigned = def && (def->hasTrait<OpTrait::ConstantLike>() ||
                                 isa<emitc::LiteralOp>(def));
      printer.getInlinable(operand).emitWithParensOnLowerPrecedence(
          mayBeSigned ? Precedence::Atom : Precedence::Unary);
      return;
    }
    if (isa<emitc::ConditionalOp>(op)) {
      printer.getInlinable(op->getOperand(0))
          .emitWithParensOnLowerPrecedence(Precedence::Assignment);
      printer << " ? ";
      printer.getInlinable(op->getOperand(1))
          .emitWithParensOnLowerPrecedence(Precedence::Assignment);
      printer << " : ";
      printer.getInlinable(op->getOperand(2))
          .emitWithParensOnLowerPrecedence(Precedence::Assignment);
      return;
    }
    auto cmp = cast<emitc::CmpOp>(op);
    if (!cmp.getPredicateAttr())
      reportError(op, "requires attribute 'predicate'", printer);
    else if (cmp.getPredicate() == emitc::CmpPredicate::three_way)
      reportError(op,
                  "three-way comparison needs C++20, but the output is C++17",
                  printer);
    else
      reportError(op, "has an unknown predicate", printer);
  }
};

//===----------------------------------------------------------------------===//
// Values and places
//===----------------------------------------------------------------------===//

struct LiteralEmitter : ExpressionEmitter<emitc::LiteralOp, Precedence::Atom> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<emitc::LiteralOp>();
    emitRequired(op, op.getValueAttr(), "value", printer);
  }
};

struct GetGlobalEmitter
    : ExpressionEmitter<emitc::GetGlobalOp, Precedence::Atom> {
  using ExpressionEmitter::ExpressionEmitter;

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<emitc::GetGlobalOp>();
    if (FlatSymbolRefAttr name = op.getNameAttr())
      printer << name.getValue();
    else
      reportError(op, "requires attribute 'name'", printer);
  }
};

template <typename Op>
struct MemberEmitter : ExpressionEmitter<Op, Precedence::Postfix> {
  MemberEmitter(MLIRContext *context, StringRef token)
      : ExpressionEmitter<Op, Precedence::Postfix>(context), token(token) {}

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<Op>();
    printer.getInlinable(op.getOperand())
        .emitWithParensOnLowerPrecedence(Precedence::Unary);
    printer << token;
    emitRequired(op, op.getMemberAttr(), "member", printer);
  }

  StringRef token;
};

struct SubscriptEmitter
    : ExpressionEmitter<emitc::SubscriptOp, Precedence::Postfix> {
  using ExpressionEmitter::ExpressionEmitter;

  InlineMatch matchInlinable(Value value) override {
    auto op = value.getDefiningOp<emitc::SubscriptOp>();
    if (!op || op->getNumOperands() == 0)
      return {};
    return Precedence::Postfix;
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = value.getDefiningOp<emitc::SubscriptOp>();
    printer.getInlinable(op.getValue())
        .emitWithParensOnLowerPrecedence(Precedence::Unary);
    for (Value index : op.getIndices()) {
      printer << "[";
      printer.getInlinable(index).emitWithParensOnLowerPrecedence(
          Precedence::Comma);
      printer << "]";
    }
  }
};

/// The precedence of the place an lvalue names, as far as it is known.
static Precedence getPlacePrecedence(Value place) {
  if (isa<BlockArgument>(place))
    return Precedence::Atom;
  return getTextPrecedence(place.getDefiningOp()).value_or(Precedence::Unary);
}

struct LoadEmitter : LocalValueEmitter<emitc::LoadOp> {
  using LocalValueEmitter::LocalValueEmitter;

  Precedence getValuePrecedence(emitc::LoadOp op) override {
    return getPlacePrecedence(op.getOperand());
  }

  void emitValue(emitc::LoadOp op, EmissionPrinter &printer) override {
    // Whatever binds less tightly than the place's known kind is wrapped.
    printer.getInlinable(op.getOperand())
        .emitWithParensOnLowerPrecedence(
            looser(getPlacePrecedence(op.getOperand())));
  }
};

//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

/// The value an expression yields; null in unverified IR that has none.
static Value getYielded(emitc::ExpressionOp op) {
  if (op->getNumRegions() != 1 || op.getRegion().empty() ||
      op.getRegion().front().empty())
    return {};
  auto yield = dyn_cast<emitc::YieldOp>(op.getRegion().front().back());
  if (!yield || yield->getNumOperands() != 1)
    return {};
  return yield->getOperand(0);
}

struct ExpressionOpEmitter : LocalValueEmitter<emitc::ExpressionOp> {
  using LocalValueEmitter::LocalValueEmitter;

  InlineMatch matchInlinable(Value value) override {
    // The body's arguments stand for the operands.
    if (auto arg = dyn_cast<BlockArgument>(value))
      return isa<emitc::ExpressionOp>(arg.getOwner()->getParentOp())
                 ? InlineMatch(Precedence::Atom)
                 : InlineMatch();
    return LocalValueEmitter::matchInlinable(value);
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto arg = dyn_cast<BlockArgument>(value);
    if (!arg)
      return LocalValueEmitter::emitInlined(value, printer);
    Operation *op = arg.getOwner()->getParentOp();
    if (arg.getArgNumber() >= op->getNumOperands())
      return reportError(op, "has more arguments than operands", printer);
    printer.getInlinable(op->getOperand(arg.getArgNumber()))
        .emitWithParensOnLowerPrecedence(Precedence::Unary);
  }

  Precedence getValuePrecedence(emitc::ExpressionOp op) override {
    Value yielded = getYielded(op);
    Operation *root = yielded ? yielded.getDefiningOp() : nullptr;
    if (!root)
      return Precedence::Atom;
    if (needsCastBack(root))
      return Precedence::Unary;
    return getTextPrecedence(root).value_or(Precedence::Comma);
  }

  void emitValue(emitc::ExpressionOp op, EmissionPrinter &printer) override {
    Value yielded = getYielded(op);
    if (!yielded)
      return reportError(op, "yields no value", printer);
    Operation *root = yielded.getDefiningOp();
    bool cast = root && needsCastBack(root);
    if (cast)
      emitCastOpening(op.getType(), printer);
    printer.getInlinable(yielded).emit();
    if (cast)
      printer << ")";
  }

  void emitStatement(emitc::ExpressionOp op,
                     EmissionPrinter &printer) override {
    // What the user grouped runs even when nothing uses its value.
    if (op->getNumResults() == 1 && op->use_empty() && !isInExpression(op) &&
        mayWrite(op)) {
      if (!checkInFunctionBody(op, printer))
        return;
      printer << "(void) (";
      emitValue(op, printer);
      printer << ");\n";
      return;
    }
    LocalValueEmitter::emitStatement(op, printer);
  }
};

} // namespace

void korvo::ExportSystemC::populateEmitCOperatorEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<
      OperatorEmitter<emitc::AddOp>, OperatorEmitter<emitc::SubOp>,
      OperatorEmitter<emitc::MulOp>, OperatorEmitter<emitc::DivOp>,
      OperatorEmitter<emitc::RemOp>, OperatorEmitter<emitc::BitwiseAndOp>,
      OperatorEmitter<emitc::BitwiseOrOp>, OperatorEmitter<emitc::BitwiseXorOp>,
      OperatorEmitter<emitc::BitwiseNotOp>,
      OperatorEmitter<emitc::BitwiseLeftShiftOp>,
      OperatorEmitter<emitc::BitwiseRightShiftOp>,
      OperatorEmitter<emitc::LogicalAndOp>, OperatorEmitter<emitc::LogicalOrOp>,
      OperatorEmitter<emitc::LogicalNotOp>,
      OperatorEmitter<emitc::UnaryMinusOp>, OperatorEmitter<emitc::UnaryPlusOp>,
      OperatorEmitter<emitc::CmpOp>, OperatorEmitter<emitc::ConditionalOp>,
      LiteralEmitter, GetGlobalEmitter, SubscriptEmitter, LoadEmitter,
      ExpressionOpEmitter>(context);
  patterns.add<MemberEmitter<emitc::MemberOp>>(context, ".");
  patterns.add<MemberEmitter<emitc::MemberOfPtrOp>>(context, "->");
}
