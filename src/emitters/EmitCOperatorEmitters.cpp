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
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/TypeSwitch.h"

#include <optional>
#include <type_traits>

using namespace mlir;
using namespace korvo::ExportSystemC;

//===----------------------------------------------------------------------===//
// Precedence and promotion
//===----------------------------------------------------------------------===//

static Precedence looser(Precedence prec) {
  return static_cast<Precedence>(static_cast<int>(prec) + 1);
}

using BinaryOperator = std::optional<std::pair<StringRef, Precedence>>;

/// The C++ token and precedence of a binary operator. The class is a
/// template argument so that the operator emitters, which know it, pay for
/// no dispatch.
template <typename Op> static BinaryOperator getBinaryOperator(Op op) {
  using P = Precedence;
  if constexpr (std::is_same_v<Op, emitc::AddOp>)
    return BinaryOperator({" + ", P::Additive});
  else if constexpr (std::is_same_v<Op, emitc::SubOp>)
    return BinaryOperator({" - ", P::Additive});
  else if constexpr (std::is_same_v<Op, emitc::MulOp>)
    return BinaryOperator({" * ", P::Multiplicative});
  else if constexpr (std::is_same_v<Op, emitc::DivOp>)
    return BinaryOperator({" / ", P::Multiplicative});
  else if constexpr (std::is_same_v<Op, emitc::RemOp>)
    return BinaryOperator({" % ", P::Multiplicative});
  else if constexpr (std::is_same_v<Op, emitc::BitwiseAndOp>)
    return BinaryOperator({" & ", P::BitwiseAnd});
  else if constexpr (std::is_same_v<Op, emitc::BitwiseOrOp>)
    return BinaryOperator({" | ", P::BitwiseOr});
  else if constexpr (std::is_same_v<Op, emitc::BitwiseXorOp>)
    return BinaryOperator({" ^ ", P::BitwiseXor});
  else if constexpr (std::is_same_v<Op, emitc::BitwiseLeftShiftOp>)
    return BinaryOperator({" << ", P::Shift});
  else if constexpr (std::is_same_v<Op, emitc::BitwiseRightShiftOp>)
    return BinaryOperator({" >> ", P::Shift});
  else if constexpr (std::is_same_v<Op, emitc::LogicalAndOp>)
    return BinaryOperator({" && ", P::LogicalAnd});
  else if constexpr (std::is_same_v<Op, emitc::LogicalOrOp>)
    return BinaryOperator({" || ", P::LogicalOr});
  else if constexpr (std::is_same_v<Op, emitc::CmpOp>) {
    if (!op.getPredicateAttr())
      return std::nullopt;
    switch (op.getPredicate()) {
    case emitc::CmpPredicate::eq:
      return BinaryOperator({" == ", P::Equality});
    case emitc::CmpPredicate::ne:
      return BinaryOperator({" != ", P::Equality});
    case emitc::CmpPredicate::lt:
      return BinaryOperator({" < ", P::Relational});
    case emitc::CmpPredicate::le:
      return BinaryOperator({" <= ", P::Relational});
    case emitc::CmpPredicate::gt:
      return BinaryOperator({" > ", P::Relational});
    case emitc::CmpPredicate::ge:
      return BinaryOperator({" >= ", P::Relational});
    case emitc::CmpPredicate::three_way:
      break;
    }
    return std::nullopt;
  } else
    return std::nullopt;
}

/// The C++ token of a prefix operator.
template <typename Op>
static constexpr std::optional<StringRef> getUnaryOperator() {
  if constexpr (std::is_same_v<Op, emitc::BitwiseNotOp>)
    return "~";
  else if constexpr (std::is_same_v<Op, emitc::LogicalNotOp>)
    return "!";
  else if constexpr (std::is_same_v<Op, emitc::UnaryMinusOp>)
    return "-";
  else if constexpr (std::is_same_v<Op, emitc::UnaryPlusOp>)
    return "+";
  else
    return std::nullopt;
}

/// The precedence of an operator's text, or nothing for a comparison that
/// the output cannot express.
template <typename Op>
static std::optional<Precedence> getOperatorPrecedence(Op op) {
  if constexpr (std::is_same_v<Op, emitc::ConditionalOp>)
    return Precedence::Assignment;
  else if constexpr (getUnaryOperator<Op>().has_value())
    return Precedence::Unary;
  else if (BinaryOperator binary = getBinaryOperator(op))
    return binary->second;
  return std::nullopt;
}

/// The precedence of the text an emitc operation prints inside an
/// expression, or nothing if unknown.
static std::optional<Precedence> getTextPrecedence(Operation *op) {
  return llvm::TypeSwitch<Operation *, std::optional<Precedence>>(op)
      .Case<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::DivOp,
            emitc::RemOp, emitc::BitwiseAndOp, emitc::BitwiseOrOp,
            emitc::BitwiseXorOp, emitc::BitwiseNotOp, emitc::BitwiseLeftShiftOp,
            emitc::BitwiseRightShiftOp, emitc::LogicalAndOp, emitc::LogicalOrOp,
            emitc::LogicalNotOp, emitc::UnaryMinusOp, emitc::UnaryPlusOp,
            emitc::CmpOp, emitc::ConditionalOp>(
          [](auto op) { return getOperatorPrecedence(op); })
      .Case<emitc::CastOp, emitc::AddressOfOp, emitc::DereferenceOp>(
          [](auto) { return Precedence::Unary; })
      .Case<emitc::CallOp, emitc::CallOpaqueOp, emitc::MemberOp,
            emitc::MemberOfPtrOp, emitc::SubscriptOp>(
          [](auto) { return Precedence::Postfix; })
      .Case<emitc::ConstantOp, emitc::LiteralOp, emitc::GetGlobalOp,
            emitc::VariableOp>([](auto) { return Precedence::Atom; })
      .Default([](Operation *) { return std::nullopt; });
}

/// A set of operation classes, asked at compile time where the class is
/// known and at run time where it is not.
template <typename... Ops> struct OpClasses {
  template <typename Op>
  static constexpr bool contains = llvm::is_one_of<Op, Ops...>::value;
  static bool contain(Operation *op) { return isa<Ops...>(op); }
};

/// The arithmetic, bitwise and shift operators, which C++ computes in the
/// promoted types of their operands.
using ArithmeticOps =
    OpClasses<emitc::AddOp, emitc::SubOp, emitc::MulOp, emitc::DivOp,
              emitc::RemOp, emitc::BitwiseAndOp, emitc::BitwiseOrOp,
              emitc::BitwiseXorOp, emitc::BitwiseNotOp,
              emitc::BitwiseLeftShiftOp, emitc::BitwiseRightShiftOp,
              emitc::UnaryMinusOp, emitc::UnaryPlusOp>;
/// A shift has the type of its left operand.
using ShiftOps =
    OpClasses<emitc::BitwiseLeftShiftOp, emitc::BitwiseRightShiftOp>;

/// Whether C++ computes `op`, an arithmetic operator, in a type other than
/// its result's, so that the result needs a cast to its type to keep the
/// value it has in IR: operands narrower than `int` are promoted, and the
/// result type need not be the operands'.
static bool needsCastBack(Operation *op, bool isShift) {
  if (op->getNumResults() != 1 || op->getNumOperands() == 0)
    return false;
  Type type = op->getResult(0).getType();
  std::optional<IntegerLayout> layout = getIntegerLayout(type);
  if (!layout)
    return false;
  if (layout->width < 32)
    return true;
  OperandRange operands = op->getOperands();
  return llvm::any_of(
      isShift ? operands.take_front() : operands,
      [&](Value operand) { return !operand || operand.getType() != type; });
}

/// Whether the text of `value`, printed inside an expression, may have a C++
/// type other than its type in IR; for types that C++ promotes to int, a
/// value outside the type's range. A conditional has the type of its
/// branches; bitwise operators and right shifts keep a promoted value in
/// range.
static bool mayHaveOtherType(Value value) {
  llvm::SmallVector<Value> worklist = {value};
  llvm::SmallPtrSet<Operation *, 8> visited;
  while (!worklist.empty()) {
    Value next = worklist.pop_back_val();
    Operation *op = next ? next.getDefiningOp() : nullptr;
    if (!op || !isInExpression(op) || !visited.insert(op).second)
      continue;
    if (isa<emitc::ConditionalOp>(op) && op->getNumOperands() == 3) {
      worklist.append({op->getOperand(1), op->getOperand(2)});
      continue;
    }
    if (!ArithmeticOps::contain(op) || op->getNumResults() != 1)
      continue;
    bool isShift = ShiftOps::contain(op);
    if (needsCastBack(op, isShift)) {
      Type type = op->getResult(0).getType();
      bool keepsRange =
          isa<emitc::BitwiseAndOp, emitc::BitwiseOrOp, emitc::BitwiseXorOp,
              emitc::BitwiseRightShiftOp>(op) &&
          llvm::all_of(op->getOperands(), [&](Value operand) {
            return operand && operand.getType() == type;
          });
      if (!keepsRange)
        return true;
    }
    OperandRange operands = op->getOperands();
    llvm::append_range(worklist, isShift ? operands.take_front() : operands);
  }
  return false;
}

/// Outside an expression, each result is a value of its own type.
template <typename Op> static bool castsBack(Op op) {
  if constexpr (ArithmeticOps::contains<Op>)
    // The types are the cheaper question, and most often the last.
    return needsCastBack(op, ShiftOps::contains<Op>) && !isInExpression(op);
  else
    return false;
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

namespace {
/// How an integer constant is marked so that its C++ literal has the type
/// the constant has in IR, as a local of that type has in MLIR's C++.
enum class LiteralType { Exact, UnsignedSuffix, Cast };
} // namespace

/// The value of the integer constant that `value` stands for, if it is one;
/// read from the attribute rather than folded, which unverified IR may not
/// survive.
static IntegerAttr getIntegerConstant(Value value) {
  Operation *def = getDefinition(value);
  // emitc's own constants are the most common, and are known without
  // asking for the trait.
  if (auto constant = dyn_cast_if_present<emitc::ConstantOp>(def))
    return dyn_cast_if_present<IntegerAttr>(constant.getValue());
  if (!def || !def->hasTrait<OpTrait::ConstantLike>())
    return {};
  std::optional<Attribute> attr = def->getInherentAttr("value");
  return attr ? dyn_cast_if_present<IntegerAttr>(*attr) : IntegerAttr();
}

/// A bare literal is an int, a long if int cannot hold it, or an unsigned
/// long with the suffix wide values get; 8- and 16-bit values are promoted
/// to int either way.
static LiteralType getLiteralType(Value value, IntegerAttr attr) {
  std::optional<IntegerLayout> layout = getIntegerLayout(value.getType());
  if (!layout)
    return LiteralType::Exact;
  auto [width, isSigned] = *layout;
  const APInt &bits = attr.getValue();
  if (width == 32) {
    if (!isSigned)
      return LiteralType::UnsignedSuffix;
    return bits.isMinSignedValue() ? LiteralType::Cast : LiteralType::Exact;
  }
  if (width != 64)
    return LiteralType::Exact;
  if (isSigned)
    return bits.getSignificantBits() <= 32 && !bits.isMinSignedValue()
               ? LiteralType::Cast
               : LiteralType::Exact;
  return bits.getActiveBits() < 64 ? LiteralType::Cast : LiteralType::Exact;
}

/// Whether `other`, the other operand of a binary operator, gives the
/// constant `operand` of value `attr` its type by C++'s usual arithmetic
/// conversions: both have one type in IR, `other` has it in C++ too, and the
/// constant's bare literal is no wider.
static bool givesTypeTo(Value other, Value operand, IntegerAttr attr) {
  if (!attr || !other || other.getType() != operand.getType())
    return false;
  Operation *def = getDefinition(other);
  if (def &&
      (def->hasTrait<OpTrait::ConstantLike>() || isa<emitc::LiteralOp>(def) ||
       mayHaveOtherType(getOperandOfArgument(other))))
    return false;
  auto integer = dyn_cast<IntegerType>(operand.getType());
  if (!integer || integer.getWidth() != 32)
    return true;
  return integer.isSigned() ? !attr.getValue().isMinSignedValue()
                            : attr.getValue().getActiveBits() < 32;
}

/// Prints `operand` of an operator, parenthesised if `needsParens` says so
/// for the precedence of the text. Where the operand's C++ type decides the
/// result, `constant` is its value if it is an integer constant, which is
/// then given its own type.
static void emitOperand(Value operand, IntegerAttr constant,
                        llvm::function_ref<bool(Precedence)> needsParens,
                        EmissionPrinter &printer) {
  Value value = constant ? getOperandOfArgument(operand) : Value();
  LiteralType literal =
      constant ? getLiteralType(value, constant) : LiteralType::Exact;
  InlineEmitter emitter = printer.getInlinable(operand);
  bool parenthesise =
      needsParens(literal == LiteralType::Cast ? Precedence::Unary
                                               : emitter.getPrecedence());
  if (parenthesise)
    printer << "(";
  if (literal == LiteralType::Cast) {
    printer << "(";
    printer.emitType(value.getType());
    printer << ") ";
  }
  emitter.emit();
  if (literal == LiteralType::UnsignedSuffix)
    printer << "u";
  if (parenthesise)
    printer << ")";
}

/// Prints `(type) (`, the start of a cast of a parenthesised expression.
static void emitCastOpening(Type type, EmissionPrinter &printer) {
  printer << "(";
  printer.emitType(type);
  printer << ") (";
}

/// Whether `value` stands for a constant, which g++ sees as a literal.
static bool isConstant(Value value) {
  Operation *def = getDefinition(value);
  return def && def->hasTrait<OpTrait::ConstantLike>();
}

/// Whether `operand` of an equality comparison is a bitwise and or or
/// compared with `other`, a constant: g++ warns when it can tell the result,
/// unless the operand is cast, as a local of MLIR's C++ would hold it.
static bool isComparedBitwiseConstant(Value operand, Value other) {
  return isa_and_nonnull<emitc::BitwiseAndOp, emitc::BitwiseOrOp>(
             getRootDefinition(operand)) &&
         isConstant(other);
}

/// Prints an operand of a binary operator at `outer`, which is the
/// comparison `cmp` if not null, and whose other operand is `other`: the
/// right one is parenthesised at the same level too, as the operators group
/// left to right. `constant` is as for emitOperand.
static void emitBinaryOperand(emitc::CmpOp cmp, Value operand, Value other,
                              Precedence outer, bool isRight,
                              IntegerAttr constant, EmissionPrinter &printer) {
  if (cmp && isComplementOfVariable(operand)) {
    printer << "(";
    printer.getInlinable(operand).emit();
    printer << " | 0)";
    return;
  }
  // A comparison at the equality level is == or !=.
  if (cmp && outer == Precedence::Equality &&
      isComparedBitwiseConstant(operand, other)) {
    emitCastOpening(operand.getType(), printer);
    printer.getInlinable(operand).emit();
    printer << ")";
    return;
  }
  auto needsParens = [&](Precedence inner) {
    return (isRight ? inner >= outer : inner > outer) ||
           wantsClarity(outer, inner) ||
           ((outer == Precedence::Relational ||
             outer == Precedence::Equality) &&
            operand.getDefiningOp<emitc::LogicalNotOp>());
  };
  emitOperand(operand, constant, needsParens, printer);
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
    if (!op || op->getNumOperands() != operandCount)
      return {};
    if (castsBack(op))
      return Precedence::Unary;
    // A comparison the output cannot express stands as a placeholder.
    return getOperatorPrecedence(op).value_or(Precedence::Atom);
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    auto op = cast<Op>(value.getDefiningOp());
    bool cast = castsBack(op);
    if (cast)
      emitCastOpening(value.getType(), printer);
    emitOperator(op, printer);
    if (cast)
      printer << ")";
  }

private:
  static constexpr bool isUnary = getUnaryOperator<Op>().has_value();
  static constexpr bool isConditional =
      std::is_same_v<Op, emitc::ConditionalOp>;
  /// The printer's check of the definition's operand count cannot see
  /// fixed counts above one in MLIR's own dialects, so the pattern checks.
  static constexpr unsigned operandCount = isUnary ? 1 : isConditional ? 3 : 2;

  static void emitOperator(Op op, EmissionPrinter &printer) {
    if constexpr (isUnary) {
      printer << *getUnaryOperator<Op>();
      // The complement of a bool is that of the int it promotes to; written
      // out, so that GCC does not take it for a mistyped '!'.
      Value operand = op->getOperand(0);
      if (std::is_same_v<Op, emitc::BitwiseNotOp> &&
          operand.getType().isInteger(1))
        printer << "(int) ";
      // Parenthesised at the same level too, and around constants, which may
      // begin with a sign: - -a must not become --a. An argument of an
      // expression's body prints the constant it stands for.
      Operation *def = getDefinition(operand);
      bool mayBeSigned = def && (def->hasTrait<OpTrait::ConstantLike>() ||
                                 isa<emitc::LiteralOp>(def));
      emitOperand(
          operand,
          std::is_same_v<Op, emitc::LogicalNotOp> ? IntegerAttr()
                                                  : getIntegerConstant(operand),
          [&](Precedence inner) {
            return inner >=
                   (mayBeSigned ? Precedence::Atom : Precedence::Unary);
          },
          printer);
    } else if constexpr (isConditional) {
      auto needsParens = [](Precedence inner) {
        return inner >= Precedence::Assignment;
      };
      // The branches' common type is the result's.
      Value trueValue = op->getOperand(1), falseValue = op->getOperand(2);
      emitOperand(op->getOperand(0), IntegerAttr(), needsParens, printer);
      printer << " ? ";
      emitOperand(trueValue, getIntegerConstant(trueValue), needsParens,
                  printer);
      printer << " : ";
      emitOperand(falseValue, getIntegerConstant(falseValue), needsParens,
                  printer);
    } else if (BinaryOperator binary = getBinaryOperator(op)) {
      // The type of a logical operator's operands, or of a shift's right
      // one, does not change the result; where the other operand gives a
      // constant its type, its bare literal has it.
      constexpr bool isLogical =
          llvm::is_one_of<Op, emitc::LogicalAndOp, emitc::LogicalOrOp>::value;
      constexpr bool isShift = ShiftOps::contains<Op>;
      Value lhs = op->getOperand(0), rhs = op->getOperand(1);
      IntegerAttr lhsConstant, rhsConstant;
      if (!isLogical) {
        lhsConstant = getIntegerConstant(lhs);
        if (!isShift && givesTypeTo(rhs, lhs, lhsConstant))
          lhsConstant = {};
      }
      if (!isLogical && !isShift) {
        rhsConstant = getIntegerConstant(rhs);
        if (givesTypeTo(lhs, rhs, rhsConstant))
          rhsConstant = {};
      }
      emitc::CmpOp cmp;
      if constexpr (std::is_same_v<Op, emitc::CmpOp>)
        cmp = op;
      emitBinaryOperand(cmp, lhs, rhs, binary->second, false, lhsConstant,
                        printer);
      printer << binary->first;
      emitBinaryOperand(cmp, rhs, lhs, binary->second, true, rhsConstant,
                        printer);
    } else if constexpr (std::is_same_v<Op, emitc::CmpOp>) {
      if (!op.getPredicateAttr())
        reportError(op, "requires attribute 'predicate'", printer);
      else if (op.getPredicate() == emitc::CmpPredicate::three_way)
        reportError(op,
                    "three-way comparison needs C++20, but the output is C++17",
                    printer);
      else
        reportError(op, "has an unknown predicate", printer);
    }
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
    if (mayHaveOtherType(yielded))
      return Precedence::Unary;
    return getTextPrecedence(root).value_or(Precedence::Comma);
  }

  void emitValue(emitc::ExpressionOp op, EmissionPrinter &printer) override {
    Value yielded = getYielded(op);
    if (!yielded)
      return reportError(op, "yields no value", printer);
    bool cast = mayHaveOtherType(yielded);
    if (cast)
      emitCastOpening(op.getType(), printer);
    printer.getInlinable(yielded).emit();
    if (cast)
      printer << ")";
  }

  void emitStatement(emitc::ExpressionOp op,
                     EmissionPrinter &printer) override {
    // What the user grouped runs even when nothing uses its value.
    if (op->getNumResults() == 1 && !isPrinted(op->getResult(0)) &&
        !isInExpression(op) && mayWrite(op)) {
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
