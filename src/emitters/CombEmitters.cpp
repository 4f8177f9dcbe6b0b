//===- CombEmitters.cpp - Comb dialect emission patterns ------------------===//
//
// Combinational logic on integers of any width, printed as C++ expressions
// that are exact to the bit. A W-bit value computes in bool, uint8_t,
// uint16_t, uint32_t or uint64_t at 1, 8, 16, 32 and 64 bits, in sc_uint<W>
// at the other widths up to 64, and in sc_biguint<W> beyond. Every printed
// value holds exactly its W-bit number, so a cast stands only where the
// arithmetic of C++ or SystemC would carry bits beyond W, or would read the
// sign differently.
//
//===----------------------------------------------------------------------===//

#include "systemc-export/CombEmitters.h"
#include "systemc-export/EmissionPrinter.h"

#include "EmitterSupport.h"

#include "korvo/Dialect/Comb/CombOps.h"
#include "korvo/Dialect/HW/HWOps.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/TypeSwitch.h"

#include <optional>

using namespace mlir;
using namespace korvo::comb;
using namespace korvo::ExportSystemC;
namespace systemc = korvo::systemc;

//===----------------------------------------------------------------------===//
// Widths, types and the C++ form of a value
//===----------------------------------------------------------------------===//

/// The width of a comb value, or 0 for a type that unverified IR put there.
static unsigned getWidth(Value value) {
  return isCombInteger(value.getType())
             ? value.getType().getIntOrFloatBitWidth()
             : 0;
}

static bool isNative(unsigned width) {
  return width == 1 || width == 8 || width == 16 || width == 32 || width == 64;
}

static bool isBig(unsigned width) { return width > 64; }

/// The C++ type class a printed value has. Values of one width share one
/// class, except that below 65 bits outside the native widths a value is an
/// sc_uint<W> or a builtin unsigned integer, and beyond 64 an sc_biguint<W>
/// or the sc_unsigned that SystemC's own operators return. The class decides
/// which conversions a consumer needs: C++ finds `c ? sc_uint<W> : uint64_t`
/// ambiguous, and the arithmetic of int can overflow where that of unsigned
/// wraps.
enum class Form {
  /// bool, uint8_t, uint16_t or int: promotes to int (1, 8, 16 bits).
  Int,
  /// uint32_t (32 bits).
  U32,
  /// A 64-bit builtin unsigned integer (64 bits and the other widths).
  Unsigned,
  /// sc_uint<W>.
  ScUint,
  /// sc_biguint<W>.
  BigUint,
  /// sc_unsigned.
  ScUnsigned,
};

/// The form every producer that ends in a cast gives.
static Form getCanonicalForm(unsigned width) {
  if (width == 1 || width == 8 || width == 16)
    return Form::Int;
  if (width == 32)
    return Form::U32;
  if (width == 64)
    return Form::Unsigned;
  return isBig(width) ? Form::BigUint : Form::ScUint;
}

/// The form of the builtin arithmetic on a value of `form`.
static Form promote(Form form) {
  return form == Form::ScUint ? Form::Unsigned : form;
}

/// Writes the C++ type of a `width`-bit value.
static void emitTypeName(unsigned width, EmissionPrinter &printer) {
  if (width == 1) {
    printer << "bool";
  } else if (isNative(width)) {
    printer << "uint" << int64_t(width) << "_t";
  } else {
    printer << (isBig(width) ? "sc_biguint<" : "sc_uint<") << int64_t(width)
            << ">";
  }
}

/// Writes the C++ type that reads a `width`-bit value in two's complement:
/// a SystemC class at every width, since a builtin signed cast of a constant
/// that does not fit makes GCC report an overflow, and sc_int<W> computes in
/// int64_t, where a quotient below 64 bits cannot overflow.
static void emitSignedTypeName(unsigned width, EmissionPrinter &printer) {
  printer << (isBig(width) ? "sc_bigint<" : "sc_int<") << int64_t(width) << ">";
}

/// Writes a `width`-bit literal in the form that width computes in.
static void emitLiteral(const APInt &value, unsigned width,
                        EmissionPrinter &printer) {
  if (width == 1) {
    printer << (value.isZero() ? "false" : "true");
    return;
  }
  if (!isBig(width)) {
    SmallString<24> digits;
    value.toStringUnsigned(digits, 10);
    printer << digits;
    if (width == 32)
      printer << "u";
    else if (width != 8 && width != 16)
      printer << "ull";
    return;
  }
  printer << "sc_biguint<" << int64_t(width) << ">(";
  if (value.getActiveBits() < 32) {
    printer << int64_t(value.getZExtValue()) << ")";
    return;
  }
  // A leading zero keeps SystemC from reading the top digit as a sign.
  SmallString<64> digits;
  value.toStringUnsigned(digits, 16);
  printer << "\"0x0" << digits << "\")";
}

static Precedence getLiteralPrecedence(unsigned width) {
  return isBig(width) ? Precedence::Postfix : Precedence::Atom;
}

/// The literal of a constant operand, which comb prints itself: the decimal
/// text of a hw.constant is no C++ at some widths.
static IntegerAttr getConstant(Value value) {
  auto constant = value.getDefiningOp<korvo::hw::ConstantOp>();
  return constant ? constant.getValueAttr() : IntegerAttr();
}

static bool isZero(Value value) {
  IntegerAttr constant = getConstant(value);
  return constant && constant.getValue().isZero();
}

/// Whether `value` has a bit that is set whatever its operands hold: a
/// nonzero constant, or an or, concatenation or replication of one. Only a
/// few operations deep, since unverified IR may close cycles.
static bool hasDefinedArity(Operation *op);

static bool isKnownNonZero(Value value, unsigned depth = 0) {
  if (IntegerAttr constant = getConstant(value))
    return !constant.getValue().isZero();
  Operation *op = value.getDefiningOp();
  if (!op || depth == 4 || !isa<OrOp, ConcatOp, ReplicateOp>(op) ||
      !hasDefinedArity(op))
    return false;
  return llvm::any_of(op->getOperands(), [&](Value operand) {
    return isKnownNonZero(operand, depth + 1);
  });
}

/// Whether a concatenation puts only zeros above its lowest operand.
static bool isZeroExtension(ConcatOp op) {
  OperandRange inputs = op.getInputs();
  return inputs.size() > 1 && llvm::all_of(inputs.drop_back(), isZero);
}

/// Unregistered operations, which unverified IR may hold, have no dialect.
static bool isCombOp(Operation *op) {
  return op && isa_and_nonnull<CombDialect>(op->getDialect());
}

/// Whether the op has the operands and result its definition asks for; the
/// printer checks this only for the operations it prints, not for the
/// producers of their operands, which unverified IR may leave misshapen.
static bool hasDefinedArity(Operation *op) {
  if (op->getNumResults() != 1)
    return false;
  unsigned operands = op->getNumOperands();
  if (isa<ConcatOp>(op))
    return true;
  if (isa<MuxOp>(op))
    return operands == 3;
  if (isa<ExtractOp, ReplicateOp, ParityOp, FromSystemCOp, ToSystemCOp>(op))
    return operands == 1;
  return operands == 2;
}

/// The operand that prints in place of the op's result, for the operations
/// that leave their value as it is.
static Value getPassThrough(Operation *op) {
  if (!hasDefinedArity(op))
    return {};
  if (auto concat = dyn_cast<ConcatOp>(op))
    return concat.getInputs().size() == 1 ? concat.getInputs()[0] : Value();
  if (isa<ReplicateOp, ExtractOp, ShrSOp, ParityOp>(op)) {
    Value input = op->getOperand(0);
    Value result = op->getResult(0);
    if (getWidth(input) == 0 || getWidth(input) != getWidth(result))
      return {};
    if (auto extract = dyn_cast<ExtractOp>(op))
      return extract.getLowBitAttr() && extract.getLowBit() == 0 ? input
                                                                 : Value();
    return getWidth(input) == 1 || isa<ReplicateOp>(op) ? input : Value();
  }
  return {};
}

static Form getOpForm(Operation *op);

/// How far the form and precedence of a value are followed through
/// operations that print their operand unchanged: unverified IR may close
/// such a chain into a cycle, and the printer nests no deeper either.
constexpr unsigned maxPassThroughSteps = 1024;

/// Brent's cycle detection for the loops that follow pass-throughs: a
/// cycle ends the walk after at most twice its length, where the step limit
/// alone would cost each of the printer's nesting levels the whole limit.
class PassThroughCycle {
public:
  /// Whether `value` is one the walk has met before.
  bool repeats(Value value) {
    if (value == saved)
      return true;
    if (++steps == power) {
      saved = value;
      power *= 2;
      steps = 0;
    }
    return false;
  }

private:
  Value saved;
  unsigned power = 1;
  unsigned steps = 0;
};

/// How an operation prints: the precedence of its text, and whether a cast
/// to the type of its width goes around an expression of precedence
/// `inner`.
struct Shape {
  Precedence precedence;
  bool cast = false;
  Precedence inner = Precedence::Atom;
};

static Shape getShape(Operation *op);
static std::optional<Precedence> getOperandPrecedence(Value value);

/// The form `value` prints in. Pass-through chains are followed in a loop,
/// since the nesting of the input is not bounded.
static Form getForm(Value value) {
  unsigned width = getWidth(value);
  PassThroughCycle cycle;
  for (unsigned step = 0; step != maxPassThroughSteps; ++step) {
    Operation *op = value.getDefiningOp();
    if (!isCombOp(op) || !hasDefinedArity(op) || cycle.repeats(value))
      break;
    Value through = getPassThrough(op);
    if (!through)
      return getOpForm(op);
    value = through;
  }
  if (getConstant(value) && !isBig(width) && !isNative(width))
    return Form::Unsigned;
  return getCanonicalForm(width);
}

//===----------------------------------------------------------------------===//
// Operands
//===----------------------------------------------------------------------===//

/// Prints an operand at the context level `prec`. Constants print as comb
/// literals; values of other producers at widths without a builtin type are
/// cast to the type the width computes in.
static void emitOperand(Value value, Precedence prec,
                        EmissionPrinter &printer) {
  unsigned width = getWidth(value);
  if (IntegerAttr constant = getConstant(value)) {
    bool parens = getLiteralPrecedence(width) >= prec;
    printer << (parens ? "(" : "");
    emitLiteral(constant.getValue(), width, printer);
    printer << (parens ? ")" : "");
    return;
  }
  if (isCombOp(value.getDefiningOp()) || isNative(width)) {
    printer.getInlinable(value).emitWithParensOnLowerPrecedence(prec);
    return;
  }
  bool parens = Precedence::Unary >= prec;
  printer << (parens ? "((" : "(");
  emitTypeName(width, printer);
  printer << ") ";
  printer.getInlinable(value).emitWithParensOnLowerPrecedence(
      Precedence::Unary);
  printer << (parens ? ")" : "");
}

static void emitPrintedInput(Value input, EmissionPrinter &printer) {
  // No C++ operator binds as loosely as the comma.
  Precedence prec =
      getOperandPrecedence(input) ? Precedence::Comma : Precedence::Unary;
  if (getWidth(input))
    emitOperand(input, prec, printer);
  else
    printer.getInlinable(input).emitWithParensOnLowerPrecedence(prec);
}

/// The level at which an operand of a binary operator prints: any other
/// binary operator there gets parentheses, which reads plainly and keeps
/// -Wparentheses quiet.
constexpr Precedence binaryOperand = Precedence::Multiplicative;

/// Prints an operand as a builtin integer, for the branches of a
/// conditional, where C++ cannot choose between an sc_uint<W> and a builtin.
static void emitBuiltinOperand(Value value, Precedence prec,
                               EmissionPrinter &printer) {
  if (getForm(value) != Form::ScUint)
    return emitOperand(value, prec, printer);
  bool parens = Precedence::Unary >= prec;
  printer << (parens ? "((uint64_t) " : "(uint64_t) ");
  emitOperand(value, Precedence::Unary, printer);
  printer << (parens ? ")" : "");
}

/// Whether `value` prints as an sc_biguint of `width` bits.
static bool isExactBig(Value value, unsigned width) {
  return getForm(value) == Form::BigUint && getWidth(value) == width;
}

/// Prints an operand as an sc_biguint<W>, casting it unless it is one.
static void emitBigUintOperand(Value value, unsigned width,
                               EmissionPrinter &printer) {
  if (isExactBig(value, width))
    return emitOperand(value, Precedence::Unary, printer);
  printer << "(sc_biguint<" << int64_t(width) << ">) ";
  emitOperand(value, Precedence::Unary, printer);
}

/// Prints an operand read in two's complement.
static void emitSignedOperand(Value value, unsigned width,
                              EmissionPrinter &printer) {
  printer << "(";
  emitSignedTypeName(width, printer);
  printer << ") ";
  emitOperand(value, Precedence::Unary, printer);
}

/// Prints an operand as the object of a member call.
static void emitObjectOperand(Value value, EmissionPrinter &printer) {
  emitOperand(value, Precedence::Postfix, printer);
}

//===----------------------------------------------------------------------===//
// Operation shapes
//===----------------------------------------------------------------------===//

/// The form builtin arithmetic gives on values of `width`.
static Form getArithmeticForm(unsigned width) {
  if (width == 1 || width == 8 || width == 16)
    return Form::Int;
  return width == 32 ? Form::U32 : Form::Unsigned;
}

/// Whether every value the op reads and writes is a comb integer; the
/// patterns print nothing else.
static bool hasIntegerTypes(Operation *op) {
  for (Value operand : op->getOperands())
    if (!getWidth(operand))
      return false;
  for (Value result : op->getResults())
    if (!getWidth(result))
      return false;
  return true;
}

static bool isStorageConversion(Operation *op) {
  return isa<FromSystemCOp, ToSystemCOp>(op);
}

static bool isPassThroughStorage(Type type, unsigned width) {
  return (isa<systemc::UIntType>(type) && !isNative(width)) ||
         (isa<systemc::BigUIntType>(type) && isBig(width));
}

static bool isStoredAsIs(ToSystemCOp op);

/// The value a pass-through prints in its place, a conversion included.
static Value getPrintedInput(Operation *op) {
  if (!hasDefinedArity(op))
    return {};
  if (auto from = dyn_cast<FromSystemCOp>(op))
    return isPassThroughStorage(from.getInput().getType(),
                                getWidth(from.getResult()))
               ? from.getInput()
               : Value();
  if (auto to = dyn_cast<ToSystemCOp>(op))
    return isStoredAsIs(to) ? to.getInput() : Value();
  return getPassThrough(op);
}

/// The precedence at which `value` prints as an operand, where it is known
/// before printing: comb values, constants, and the names and reads that
/// the systemc patterns print. Unknown for anything else.
static std::optional<Precedence> getOperandPrecedence(Value value) {
  PassThroughCycle cycle;
  for (unsigned step = 0; step != maxPassThroughSteps; ++step) {
    if (cycle.repeats(value))
      return std::nullopt;
    unsigned width = getWidth(value);
    if (getConstant(value) && width)
      return getLiteralPrecedence(width);
    Operation *op = value.getDefiningOp();
    bool comb = isCombOp(op);
    if (!comb && width && !isNative(width))
      return Precedence::Unary;
    if (!op) {
      Operation *parent = cast<BlockArgument>(value).getOwner()->getParentOp();
      if (isa_and_nonnull<systemc::SCModuleOp, systemc::FuncOp>(parent))
        return Precedence::Atom;
      return std::nullopt;
    }
    if (isa<systemc::SignalReadOp>(op))
      return Precedence::Postfix;
    if (isa<systemc::VariableOp, systemc::SignalOp>(op))
      return Precedence::Atom;
    if (!comb || !hasDefinedArity(op))
      return std::nullopt;
    Value input = getPrintedInput(op);
    if (!input)
      return getShape(op).precedence;
    value = input;
  }
  return std::nullopt;
}

/// Prints the input of a pass-through: bare where its precedence is known,
/// else in parentheses unless it binds tighter than a cast.
static void emitPrintedInput(Value input, EmissionPrinter &printer);

/// Whether an extract below 65 bits is the plain shift of its input: it
/// takes the top bits, and the shift computes in the form of its width.
static bool isPlainExtract(ExtractOp op) {
  Value input = op.getInput();
  unsigned width = getWidth(op.getResult());
  unsigned inputWidth = getWidth(input);
  uint64_t lowBit = op.getLowBitAttr() ? op.getLowBit() : 0;
  if (isBig(inputWidth) || width == 1 || lowBit + width != inputWidth)
    return false;
  // A chain of these shrinks at every step, so this recursion is shallow.
  return promote(getForm(input)) == getArithmeticForm(width);
}

/// The form of a comb op's result; it depends on the operands only for
/// extracts.
LLVM_ATTRIBUTE_NOINLINE static Form getOpForm(Operation *op) {
  unsigned width = getWidth(op->getResult(0));
  bool big = isBig(width);
  Form arithmetic = big ? Form::ScUnsigned : getArithmeticForm(width);
  return llvm::TypeSwitch<Operation *, Form>(op)
      .Case<AndOp, OrOp, XorOp, ConcatOp, ReplicateOp>([&](Operation *op) {
        if (!big && (width == 8 || width == 16) &&
            isa<ConcatOp, ReplicateOp>(op))
          return Form::Int;
        return arithmetic;
      })
      .Case<ShrUOp, ModUOp, DivUOp, MuxOp>(
          [&](Operation *) { return big ? Form::BigUint : arithmetic; })
      .Case([&](ExtractOp extract) {
        Value input = extract.getInput();
        uint64_t lowBit = extract.getLowBitAttr() ? extract.getLowBit() : 0;
        if (isBig(getWidth(input)) && big && lowBit + width == getWidth(input))
          return Form::ScUnsigned;
        if (isBig(getWidth(input)) && width == 64)
          return Form::Unsigned;
        return isPlainExtract(extract) ? arithmetic : getCanonicalForm(width);
      })
      .Case([&](ICmpOp) { return Form::Int; })
      .Case([&](ParityOp) { return Form::Int; })
      .Default([&](Operation *) { return getCanonicalForm(width); });
}

static Shape castAround(Precedence inner) {
  return {Precedence::Unary, true, inner};
}

LLVM_ATTRIBUTE_NOINLINE static Shape getShape(Operation *op) {
  if (!hasDefinedArity(op) ||
      (!isStorageConversion(op) && !hasIntegerTypes(op)))
    return {Precedence::Atom};
  if (getPrintedInput(op))
    return {
        getOperandPrecedence(op->getResult(0)).value_or(Precedence::Postfix)};
  unsigned width = getWidth(op->getResult(0));
  bool big = isBig(width);
  auto isArithmetic = [&](Value operand) {
    return getForm(operand) == getArithmeticForm(width);
  };
  return llvm::TypeSwitch<Operation *, Shape>(op)
      .Case<AddOp, SubOp, MulOp>([&](Operation *op) -> Shape {
        Precedence prec =
            isa<MulOp>(op) ? Precedence::Multiplicative : Precedence::Additive;
        if (width == 1)
          return {isa<MulOp>(op) ? Precedence::LogicalAnd
                                 : Precedence::Equality};
        // Builtin arithmetic wraps at 32 and 64 bits by itself.
        if ((width == 32 || width == 64) &&
            llvm::all_of(op->getOperands(), isArithmetic))
          return {prec};
        return castAround(prec);
      })
      .Case<AndOp, OrOp, XorOp>([&](Operation *op) -> Shape {
        if (width == 1)
          return {isa<AndOp>(op)  ? Precedence::LogicalAnd
                  : isa<OrOp>(op) ? Precedence::LogicalOr
                                  : Precedence::Equality};
        return {isa<AndOp>(op)  ? Precedence::BitwiseAnd
                : isa<OrOp>(op) ? Precedence::BitwiseOr
                                : Precedence::BitwiseXor};
      })
      .Case([&](ShlOp shl) -> Shape {
        if (width == 1)
          return {Precedence::LogicalAnd};
        if (big || ((width == 32 || width == 64) && isArithmetic(shl.getLhs())))
          return {Precedence::Assignment};
        return castAround(Precedence::Assignment);
      })
      .Case<ShrUOp, ModUOp, ModSOp>([&](Operation *op) -> Shape {
        if (width == 1)
          return {Precedence::LogicalAnd};
        if (isa<ModSOp>(op) && width != 64 && !big)
          return castAround(Precedence::Assignment);
        return {Precedence::Assignment};
      })
      .Case<DivUOp, DivSOp>([&](Operation *op) -> Shape {
        if (width == 1)
          return {Precedence::LogicalOr};
        if (isa<DivSOp>(op) && width != 64 && !big)
          return castAround(Precedence::Assignment);
        return {Precedence::Assignment};
      })
      .Case([&](ShrSOp) { return castAround(Precedence::Shift); })
      .Case([&](ICmpOp icmp) -> Shape {
        auto attr = icmp.getPredicateAttr();
        if (attr && (icmp.getPredicate() == ICmpPredicate::eq ||
                     icmp.getPredicate() == ICmpPredicate::ne))
          return {Precedence::Equality};
        return {Precedence::Relational};
      })
      .Case([&](MuxOp) -> Shape { return {Precedence::Assignment}; })
      .Case<ConcatOp, ReplicateOp>([&](Operation *op) -> Shape {
        Precedence prec = isa<ConcatOp>(op) ? Precedence::BitwiseOr
                                            : Precedence::Multiplicative;
        // A zero extension is a cast of its operand.
        auto concat = dyn_cast<ConcatOp>(op);
        if (!big && concat && isZeroExtension(concat))
          prec = Precedence::Unary;
        if (!big && (width == 8 || width == 16))
          return castAround(prec);
        return {prec};
      })
      .Case([&](ExtractOp extract) -> Shape {
        unsigned inputWidth = getWidth(extract.getInput());
        uint64_t lowBit = extract.getLowBitAttr() ? extract.getLowBit() : 0;
        bool top = lowBit + width == inputWidth;
        if (isBig(inputWidth)) {
          if (big)
            return top ? Shape{Precedence::Shift}
                       : castAround(lowBit ? Precedence::Atom
                                           : Precedence::Postfix);
          Precedence inner =
              width == 1 && !top ? Precedence::BitwiseAnd : Precedence::Postfix;
          return width == 64 ? Shape{inner} : castAround(inner);
        }
        if (isPlainExtract(extract))
          return {Precedence::Shift};
        return castAround(width == 1 && !top ? Precedence::BitwiseAnd
                                             : Precedence::Atom);
      })
      .Case([&](ParityOp) -> Shape { return {Precedence::Postfix}; })
      .Case([&](FromSystemCOp from) -> Shape {
        Type type = from.getInput().getType();
        if (isa<systemc::LogicType>(type))
          return {Precedence::Postfix};
        // The input prints in parentheses where the cast needs them.
        return castAround(Precedence::Atom);
      })
      .Default([&](Operation *) -> Shape { return {Precedence::Unary}; });
}

//===----------------------------------------------------------------------===//
// Printing
//===----------------------------------------------------------------------===//

static StringRef getBinaryOperator(Operation *op) {
  return llvm::TypeSwitch<Operation *, StringRef>(op)
      .Case([](AddOp) { return " + "; })
      .Case([](SubOp) { return " - "; })
      .Case([](MulOp) { return " * "; })
      .Case([](AndOp) { return " & "; })
      .Case([](OrOp) { return " | "; })
      .Case([](XorOp) { return " ^ "; })
      .Case([](DivUOp) { return " / "; })
      .Case([](ModUOp) { return " % "; })
      .Default([](Operation *) { return " ? "; });
}

/// `lhs op rhs`, each operand parenthesised if it is a binary expression.
static void emitBinary(Value lhs, StringRef op, Value rhs,
                       EmissionPrinter &printer) {
  emitOperand(lhs, binaryOperand, printer);
  printer << op;
  emitOperand(rhs, binaryOperand, printer);
}

LLVM_ATTRIBUTE_NOINLINE static void emitOneBitLogic(Operation *op,
                                                    EmissionPrinter &printer) {
  Value lhs = op->getOperand(0), rhs = op->getOperand(1);
  // At one bit a sum and a difference are an exclusive or, a product an
  // and; the shifts, remainders and quotients reduce to one condition.
  llvm::TypeSwitch<Operation *>(op)
      .Case<AddOp, SubOp, XorOp>(
          [&](Operation *) { emitBinary(lhs, " != ", rhs, printer); })
      .Case<MulOp, AndOp>(
          [&](Operation *) { emitBinary(lhs, " && ", rhs, printer); })
      .Case<OrOp>([&](OrOp) { emitBinary(lhs, " || ", rhs, printer); })
      .Case<ShlOp, ShrUOp, ModUOp, ModSOp>([&](Operation *) {
        emitOperand(lhs, binaryOperand, printer);
        printer << " && !";
        emitOperand(rhs, Precedence::Unary, printer);
      })
      .Case<DivUOp, DivSOp>([&](Operation *) {
        emitOperand(lhs, binaryOperand, printer);
        printer << " || !";
        emitOperand(rhs, Precedence::Unary, printer);
      });
}

/// `amount < width ? shifted : 0`, the guard every shift needs, since C++
/// leaves a shift by the operand's width or more undefined.
template <typename Fn>
static void emitShiftGuard(Value amount, unsigned width, Fn &&shifted,
                           EmissionPrinter &printer) {
  emitOperand(amount, binaryOperand, printer);
  printer << " < " << int64_t(width) << " ? ";
  shifted();
  printer << " : ";
  if (isBig(width))
    printer << "sc_biguint<" << int64_t(width) << ">(0)";
  else
    printer << "0";
}

/// The shift amount as a builtin number, for SystemC's shift operators.
static void emitBigShiftAmount(Value amount, EmissionPrinter &printer) {
  emitObjectOperand(amount, printer);
  printer << ".to_uint()";
}

static void emitBigCastOpen(unsigned width, EmissionPrinter &printer) {
  printer << "(sc_biguint<" << int64_t(width) << ">) (";
}

static void emitAllOnes(unsigned width, EmissionPrinter &printer) {
  emitLiteral(APInt::getAllOnes(width), width, printer);
}

LLVM_ATTRIBUTE_NOINLINE static void emitShift(Operation *op, unsigned width,
                                              EmissionPrinter &printer) {
  Value lhs = op->getOperand(0), rhs = op->getOperand(1);
  bool left = isa<ShlOp>(op);
  if (isa<ShrSOp>(op)) {
    // Shifting by the width or more fills with the sign: the same as
    // shifting by width - 1.
    if (isBig(width)) {
      emitSignedOperand(lhs, width, printer);
      printer << " >> (";
      emitOperand(rhs, binaryOperand, printer);
      printer << " < " << int64_t(width) << " ? ";
      emitBigShiftAmount(rhs, printer);
      printer << " : " << int64_t(width - 1) << "u)";
      return;
    }
    emitSignedOperand(lhs, width, printer);
    printer << " >> (";
    emitOperand(rhs, binaryOperand, printer);
    printer << " < " << int64_t(width) << " ? ";
    emitBuiltinOperand(rhs, Precedence::Assignment, printer);
    printer << " : " << int64_t(width - 1) << ")";
    return;
  }
  StringRef shiftOp = left ? " << " : " >> ";
  emitShiftGuard(
      rhs, width,
      [&] {
        if (!isBig(width)) {
          emitOperand(lhs, binaryOperand, printer);
          printer << shiftOp;
          emitOperand(rhs, binaryOperand, printer);
          return;
        }
        emitBigCastOpen(width, printer);
        emitOperand(lhs, binaryOperand, printer);
        printer << shiftOp;
        emitBigShiftAmount(rhs, printer);
        printer << ")";
      },
      printer);
}

LLVM_ATTRIBUTE_NOINLINE static void emitDivision(Operation *op, unsigned width,
                                                 EmissionPrinter &printer) {
  Value lhs = op->getOperand(0), rhs = op->getOperand(1);
  bool isSigned = isa<DivSOp, ModSOp>(op);
  bool isDiv = isa<DivUOp, DivSOp>(op);
  StringRef divOp = isDiv ? " / " : " % ";
  // A divisor with a bit that is always set needs no test against zero,
  // which g++ would also call always true.
  bool guarded = !isKnownNonZero(rhs);

  if (isSigned && width == 64) {
    // Only here can the quotient of the most negative value by -1 overflow
    // the type it is computed in.
    if (guarded) {
      emitOperand(rhs, binaryOperand, printer);
      printer << " == 0 ? ";
      if (isDiv)
        emitAllOnes(width, printer);
      else
        emitOperand(lhs, Precedence::Assignment, printer);
      printer << " : ";
    }
    emitOperand(rhs, binaryOperand, printer);
    printer << " == ";
    emitAllOnes(width, printer);
    printer << " ? ";
    if (isDiv) {
      printer << "0 - ";
      emitOperand(lhs, binaryOperand, printer);
    } else {
      printer << "0";
    }
    printer << " : (uint64_t) (";
    emitSignedOperand(lhs, width, printer);
    printer << divOp;
    emitSignedOperand(rhs, width, printer);
    printer << ")";
    return;
  }

  if (guarded) {
    emitOperand(rhs, binaryOperand, printer);
    printer << " != 0 ? ";
  }
  if (isBig(width)) {
    emitBigCastOpen(width, printer);
    if (isSigned) {
      emitSignedOperand(lhs, width, printer);
      printer << divOp;
      emitSignedOperand(rhs, width, printer);
    } else {
      emitBinary(lhs, divOp, rhs, printer);
    }
    printer << ")";
    if (!guarded)
      return;
    printer << " : ";
    if (isDiv)
      emitAllOnes(width, printer);
    else
      emitBigUintOperand(lhs, width, printer);
    return;
  }
  if (isSigned) {
    emitSignedOperand(lhs, width, printer);
    printer << divOp;
    emitSignedOperand(rhs, width, printer);
    if (!guarded)
      return;
    printer << " : ";
    // The dividend itself, in the type the quotient computes in: C++ finds
    // the conditional of an int64_t and an sc_int<W> ambiguous.
    if (isDiv) {
      printer << "-1";
    } else {
      printer << "(int64_t) ";
      emitOperand(lhs, Precedence::Unary, printer);
    }
    return;
  }
  emitBinary(lhs, divOp, rhs, printer);
  if (!guarded)
    return;
  printer << " : ";
  if (isDiv)
    emitAllOnes(width, printer);
  else
    emitBuiltinOperand(lhs, Precedence::Assignment, printer);
}

static StringRef getComparison(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::eq:
    return " == ";
  case ICmpPredicate::ne:
    return " != ";
  case ICmpPredicate::slt:
  case ICmpPredicate::ult:
    return " < ";
  case ICmpPredicate::sle:
  case ICmpPredicate::ule:
    return " <= ";
  case ICmpPredicate::sgt:
  case ICmpPredicate::ugt:
    return " > ";
  case ICmpPredicate::sge:
  case ICmpPredicate::uge:
    return " >= ";
  }
  llvm_unreachable("unknown predicate");
}

static bool isSignedPredicate(ICmpPredicate predicate) {
  return predicate == ICmpPredicate::slt || predicate == ICmpPredicate::sle ||
         predicate == ICmpPredicate::sgt || predicate == ICmpPredicate::sge;
}

/// At one bit the set bit is -1 in two's complement: a signed comparison
/// is the unsigned one turned around.
static ICmpPredicate getOneBitPredicate(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::slt:
    return ICmpPredicate::ugt;
  case ICmpPredicate::sle:
    return ICmpPredicate::uge;
  case ICmpPredicate::sgt:
    return ICmpPredicate::ult;
  case ICmpPredicate::sge:
    return ICmpPredicate::ule;
  default:
    return predicate;
  }
}

LLVM_ATTRIBUTE_NOINLINE static void emitComparison(ICmpOp op,
                                                   EmissionPrinter &printer) {
  if (!op.getPredicateAttr()) {
    reportError(op, "requires attribute 'predicate'", printer);
    return;
  }
  Value lhs = op.getLhs(), rhs = op.getRhs();
  unsigned width = getWidth(lhs);
  ICmpPredicate predicate = op.getPredicate();
  if (width == 1)
    predicate = getOneBitPredicate(predicate);
  StringRef comparison = getComparison(predicate);
  if (isSignedPredicate(predicate)) {
    emitSignedOperand(lhs, width, printer);
    printer << comparison;
    emitSignedOperand(rhs, width, printer);
    return;
  }
  // sc_uint<W> compares with a builtin as a builtin: SystemC's own
  // comparisons take only its classes.
  emitBinary(lhs, comparison, rhs, printer);
}

LLVM_ATTRIBUTE_NOINLINE static void emitMux(MuxOp op, unsigned width,
                                            EmissionPrinter &printer) {
  emitOperand(op.getCond(), Precedence::Assignment, printer);
  printer << " ? ";
  auto emitBranch = [&](Value value) {
    if (isBig(width))
      emitBigUintOperand(value, width, printer);
    else
      emitBuiltinOperand(value, Precedence::Assignment, printer);
  };
  emitBranch(op.getTrueValue());
  printer << " : ";
  emitBranch(op.getFalseValue());
}

/// The type that a concatenation or replication below 65 bits computes in.
static StringRef getWorkingType(unsigned width) {
  return width <= 32 && isNative(width) ? "uint32_t" : "uint64_t";
}

LLVM_ATTRIBUTE_NOINLINE static void emitConcat(ConcatOp op, unsigned width,
                                               EmissionPrinter &printer) {
  OperandRange inputs = op.getInputs();
  if (inputs.empty()) {
    reportError(op, "needs an operand", printer);
    return;
  }
  // Zeros above the lowest operand add nothing but text.
  SmallVector<std::pair<Value, uint64_t>> parts;
  uint64_t shift = width;
  for (Value input : inputs) {
    shift -= std::min<uint64_t>(shift, getWidth(input));
    if (!shift || !isZero(input))
      parts.push_back({input, shift});
  }
  StringRef working = getWorkingType(width);
  bool alone = isZeroExtension(op);
  llvm::interleave(
      parts,
      [&](std::pair<Value, uint64_t> part) {
        auto [input, shift] = part;
        if (isBig(width)) {
          printer << (shift ? "(" : "");
          emitBigUintOperand(input, width, printer);
        } else {
          // Shifted operands compute in the working type; the lowest is
          // cast only if it is wider than that, or if it stands alone.
          Form form = promote(getForm(input));
          bool cast = alone ||
                      (working == "uint32_t" ? form == Form::Unsigned ||
                                                   (shift && form == Form::Int)
                                             : shift && form != Form::Unsigned);
          printer << (shift ? "(" : "");
          if (cast) {
            printer << "(" << working << ") ";
            emitOperand(input, Precedence::Unary, printer);
          } else {
            emitOperand(input, binaryOperand, printer);
          }
        }
        if (shift)
          printer << " << " << int64_t(shift) << ")";
      },
      [&] { printer << " | "; });
}

LLVM_ATTRIBUTE_NOINLINE static void
emitReplicate(ReplicateOp op, unsigned width, EmissionPrinter &printer) {
  // The input times a constant with a one at the low end of every copy:
  // the copies do not overlap, so nothing carries.
  unsigned inputWidth = getWidth(op.getInput());
  APInt ones(width, 0);
  for (unsigned bit = 0; bit < width; bit += inputWidth)
    ones.setBit(bit);
  if (isBig(width)) {
    emitBigUintOperand(op.getInput(), width, printer);
    printer << " * ";
    emitLiteral(ones, width, printer);
    return;
  }
  printer << "(" << getWorkingType(width) << ") ";
  emitOperand(op.getInput(), Precedence::Unary, printer);
  SmallString<24> digits;
  ones.toStringUnsigned(digits, 16);
  printer << " * 0x" << digits
          << (getWorkingType(width) == "uint32_t" ? "u" : "ull");
}

LLVM_ATTRIBUTE_NOINLINE static void
emitExtract(ExtractOp op, unsigned width, bool cast, EmissionPrinter &printer) {
  if (!op.getLowBitAttr()) {
    reportError(op, "requires attribute 'lowBit'", printer);
    return;
  }
  Value input = op.getInput();
  unsigned inputWidth = getWidth(input);
  int64_t lowBit = op.getLowBit();
  bool top = lowBit + width == inputWidth;
  auto emitShifted = [&](Precedence prec) {
    if (lowBit == 0)
      return emitOperand(input, prec, printer);
    bool parens = Precedence::Shift >= prec;
    printer << (parens ? "(" : "");
    emitOperand(input, binaryOperand, printer);
    printer << " >> " << lowBit << (parens ? ")" : "");
  };
  if (isBig(inputWidth) && !isBig(width)) {
    emitShifted(Precedence::Postfix);
    printer << ".to_uint64()";
    if (width == 1 && !top)
      printer << " & 1";
    return;
  }
  if (width == 1 && !top) {
    emitShifted(binaryOperand);
    printer << " & 1";
    return;
  }
  emitShifted(cast ? Precedence::Unary : Precedence::Assignment);
}

/// The SystemC type a conversion reads or writes, or its width as 0 when
/// unverified IR holds another type there.
static unsigned getStorageWidth(Type type) {
  return llvm::TypeSwitch<Type, unsigned>(type)
      .Case<systemc::UIntType, systemc::IntType, systemc::BigUIntType,
            systemc::BigIntType, systemc::BitVectorType,
            systemc::LogicVectorType>([](auto t) { return t.getWidth(); })
      .Case([](systemc::LogicType) { return 1u; })
      .Default([](Type) { return 0u; });
}

LLVM_ATTRIBUTE_NOINLINE static void
emitFromSystemC(FromSystemCOp op, unsigned width, EmissionPrinter &printer) {
  Value input = op.getInput();
  Type type = input.getType();
  if (getStorageWidth(type) != width || isa<systemc::LogicVectorType>(type)) {
    reportError(op, "cannot read this type as an integer", printer);
    return;
  }
  auto emitInput = [&](Precedence prec) {
    printer.getInlinable(input).emitWithParensOnLowerPrecedence(prec);
  };
  if (isa<systemc::LogicType>(type)) {
    emitInput(Precedence::Postfix);
    printer << ".to_bool()";
    return;
  }
  if (isa<systemc::UIntType, systemc::IntType>(type) || isBig(width))
    return emitInput(Precedence::Unary);
  // Below 65 bits a big SystemC value converts through 64 bits.
  emitInput(Precedence::Postfix);
  printer << ".to_uint64()";
}

/// Whether the integer already has the SystemC type it is written into.
static bool isStoredAsIs(ToSystemCOp op) {
  if (!hasDefinedArity(op))
    return false;
  Value input = op.getInput();
  Type type = op.getType();
  unsigned width = getWidth(input);
  return width &&
         ((isa<systemc::UIntType>(type) && getForm(input) == Form::ScUint &&
           getStorageWidth(type) == width) ||
          (isa<systemc::BigUIntType>(type) && isExactBig(input, width)));
}

LLVM_ATTRIBUTE_NOINLINE static void emitToSystemC(ToSystemCOp op,
                                                  EmissionPrinter &printer) {
  Value input = op.getInput();
  Type type = op.getType();
  unsigned width = getWidth(input);
  if (!width || getStorageWidth(type) != width ||
      (isa<systemc::UIntType, systemc::IntType>(type) && isBig(width))) {
    reportError(op, "cannot write an integer into this type", printer);
    return;
  }
  if (isStoredAsIs(op))
    return emitPrintedInput(input, printer);
  printer << "(";
  printer.emitType(type);
  printer << ") ";
  // sc_logic reads an int as one of its four values, a bool as 0 or 1.
  if (isa<systemc::LogicType>(type) && getForm(input) != Form::Int)
    printer << "(bool) ";
  emitOperand(input, Precedence::Unary, printer);
}

LLVM_ATTRIBUTE_NOINLINE static void
emitArithmetic(Operation *op, unsigned width, EmissionPrinter &printer) {
  Value lhs = op->getOperand(0), rhs = op->getOperand(1);
  if (isBig(width) || !isa<MulOp>(op) || width != 16)
    return emitBinary(lhs, getBinaryOperator(op), rhs, printer);
  // uint16_t operands would multiply as int, which can overflow.
  printer << "(uint32_t) ";
  emitOperand(lhs, Precedence::Unary, printer);
  printer << " * ";
  emitOperand(rhs, binaryOperand, printer);
}

LLVM_ATTRIBUTE_NOINLINE static void emitParity(ParityOp op,
                                               EmissionPrinter &printer) {
  Value input = op.getInput();
  unsigned inputWidth = getWidth(input);
  if (!isBig(inputWidth) && getForm(input) != Form::ScUint) {
    printer << "((sc_uint<" << int64_t(inputWidth) << ">) ";
    emitOperand(input, Precedence::Unary, printer);
    printer << ")";
  } else {
    emitObjectOperand(input, printer);
  }
  printer << ".xor_reduce()";
}

/// Prints the expression of `op` without the cast its shape may add. Each
/// operation prints in a function of its own, kept out of line: this one is
/// on the stack once per level of nested expressions.
static void emitExpression(Operation *op, const Shape &shape,
                           EmissionPrinter &printer) {
  unsigned width = getWidth(op->getResult(0));
  if (width == 1 && op->getNumOperands() == 2 && !isa<ICmpOp, ConcatOp>(op))
    return emitOneBitLogic(op, printer);
  llvm::TypeSwitch<Operation *>(op)
      .Case<AddOp, SubOp, MulOp, AndOp, OrOp, XorOp>(
          [&](Operation *op) { emitArithmetic(op, width, printer); })
      .Case<ShlOp, ShrUOp, ShrSOp>(
          [&](Operation *op) { emitShift(op, width, printer); })
      .Case<DivUOp, DivSOp, ModUOp, ModSOp>(
          [&](Operation *op) { emitDivision(op, width, printer); })
      .Case([&](ICmpOp icmp) { emitComparison(icmp, printer); })
      .Case([&](MuxOp mux) { emitMux(mux, width, printer); })
      .Case([&](ConcatOp concat) { emitConcat(concat, width, printer); })
      .Case([&](ReplicateOp replicate) {
        emitReplicate(replicate, width, printer);
      })
      .Case([&](ExtractOp extract) {
        emitExtract(extract, width, shape.cast, printer);
      })
      .Case([&](ParityOp parity) { emitParity(parity, printer); })
      .Case([&](FromSystemCOp from) { emitFromSystemC(from, width, printer); });
}

namespace {

/// Every comb operation is an expression, printed where its result is used.
template <typename Op> struct CombEmitter : OpEmissionPattern<Op> {
  using OpEmissionPattern<Op>::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    if (Op op = value.getDefiningOp<Op>())
      return getShape(op).precedence;
    return {};
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    Operation *op = value.getDefiningOp();
    if (!isStorageConversion(op) && !hasIntegerTypes(op)) {
      reportError(op, "operands and results must be integers of at least 1 bit",
                  printer);
      return;
    }
    if (Value input = getPrintedInput(op))
      return emitPrintedInput(input, printer);
    Shape shape = getShape(op);
    if (!shape.cast)
      return emitExpression(op, shape, printer);
    unsigned width = getWidth(value);
    printer << "(";
    emitTypeName(width, printer);
    printer << ") ";
    // Casts to bool only meet values of 0 and 1, or -1 read as signed.
    bool parens = shape.inner >= Precedence::Unary;
    printer << (parens ? "(" : "");
    emitExpression(op, shape, printer);
    printer << (parens ? ")" : "");
  }
};

/// The conversion into SystemC storage, whose result is no comb integer.
struct ToSystemCEmitter : OpEmissionPattern<ToSystemCOp> {
  using OpEmissionPattern::OpEmissionPattern;

  InlineMatch matchInlinable(Value value) override {
    auto op = value.getDefiningOp<ToSystemCOp>();
    if (!op)
      return {};
    return getShape(op).precedence;
  }

  void emitInlined(Value value, EmissionPrinter &printer) override {
    emitToSystemC(value.getDefiningOp<ToSystemCOp>(), printer);
  }
};

} // namespace

void korvo::ExportSystemC::populateCombEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns, MLIRContext *context) {
  patterns.add<CombEmitter<AddOp>, CombEmitter<SubOp>, CombEmitter<MulOp>,
               CombEmitter<DivUOp>, CombEmitter<DivSOp>, CombEmitter<ModUOp>,
               CombEmitter<ModSOp>, CombEmitter<AndOp>, CombEmitter<OrOp>,
               CombEmitter<XorOp>, CombEmitter<ShlOp>, CombEmitter<ShrUOp>,
               CombEmitter<ShrSOp>, CombEmitter<ICmpOp>, CombEmitter<MuxOp>,
               CombEmitter<ConcatOp>, CombEmitter<ExtractOp>,
               CombEmitter<ReplicateOp>, CombEmitter<ParityOp>,
               CombEmitter<FromSystemCOp>, ToSystemCEmitter>(context);
}
