//===- RandomEmitC.cpp - Random emitc function bodies ---------------------===//
//
// Every value carries an interval that holds it on every input, in the C++
// type that computes it. An operation whose interval could overflow a signed
// type, divide by zero or shift too far gets its operands masked, or, inside
// an emitc.expression, becomes an exclusive or. Variables, loaded values and
// arguments hold any value of their type.
//
//===----------------------------------------------------------------------===//

#include "RandomEmitC.h"
#include "RandomDesign.h"

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/IRMapping.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringExtras.h"

#include <algorithm>

using namespace mlir;
using korvo::reliability::Choices;

namespace korvo::difftest {

namespace {

// The position of a name is the bit parseConstructs() sets for it, and allows() tests that bit by
// the enumerator's number, so the order must follow Construct. The assertion below checks only the
// count.
const char *const constructNameTable[] = {
    "add", "sub", "mul",  "div",    "rem",  "and",  "or",   "xor", "not",
    "shl", "shr", "land", "lor",    "lnot", "neg",  "plus", "cmp", "cond",
    "var", "if",  "for",  "switch", "expr", "wide", "const"};
static_assert(std::size(constructNameTable) == numConstructs,
              "every construct has a name");

using Int = __int128;

/// A C++ integer type: bool is 1 bit wide and unsigned.
struct CType {
  unsigned width;
  bool isSigned;

  // The shifts run in 128 bits, so a width of 64 works as well: signed gives -2^63 to 2^63 - 1,
  // unsigned 0 to 2^64 - 1.
  Int min() const { return isSigned ? -(Int(1) << (width - 1)) : 0; }
  Int max() const {
    return isSigned ? (Int(1) << (width - 1)) - 1 : (Int(1) << width) - 1;
  }
  /// The type that C++ computes in after integer promotion.
  CType promoted() const { return width < 32 ? CType{32, true} : *this; }
};

// The size types count as 64 bits wide, so the ranges hold only for a target where they are. A
// type that is neither a size type nor an IntegerType fails the cast.
CType ctypeOf(Type type) {
  if (isa<IndexType, emitc::SizeTType>(type))
    return {64, false};
  if (isa<emitc::SignedSizeTType, emitc::PtrDiffTType>(type))
    return {64, true};
  auto integer = cast<IntegerType>(type);
  // isSigned() is true only for explicitly signed types. The signless i1 therefore counts as
  // unsigned, which is what bool needs.
  return {integer.getWidth(), integer.isSigned()};
}

std::string ctypeName(Type type) {
  if (isa<IndexType, emitc::SizeTType>(type))
    return "size_t";
  if (isa<emitc::SignedSizeTType>(type))
    return "ssize_t";
  if (isa<emitc::PtrDiffTType>(type))
    return "ptrdiff_t";
  CType c = ctypeOf(type);
  if (c.width == 1)
    return "bool";
  return (c.isSigned ? "int" : "uint") + std::to_string(c.width) + "_t";
}

// A closed interval: both ends belong to it. The bounds are Int so that a result can first be
// computed exactly, even outside its type, and then be tested with within().
struct Range {
  Int lo, hi;
  bool within(CType c) const { return lo >= c.min() && hi <= c.max(); }
  bool contains(Int v) const { return lo <= v && v <= hi; }
  bool nonNegative() const { return lo >= 0; }
  static Range all(CType c) { return {c.min(), c.max()}; }
};

/// The value C++ gives `r` converted to `c`.
Range convert(Range r, CType c) {
  // Conversion to bool tests for zero and does not truncate: {2, 4} becomes {1, 1} and {0, 5}
  // becomes {0, 1}.
  if (c.width == 1)
    return r.lo == 0 && r.hi == 0 ? Range{0, 0}
           : r.contains(0)        ? Range{0, 1}
                                  : Range{1, 1};
  // A value that does not fit wraps and may land anywhere, so {0, 300} converted to 8 unsigned
  // bits becomes {0, 255}.
  return r.within(c) ? r : Range::all(c);
}

/// Bits needed for the non-negative `v`.
unsigned bitLength(Int v) {
  // 0 needs 0 bits, 255 needs 8 and 256 needs 9. A negative value would also give 0, so callers
  // test the sign first.
  unsigned bits = 0;
  for (; v > 0; v >>= 1)
    ++bits;
  return bits;
}

// The largest magnitude in `r`: 8 for {-8, 3}. Negating -2^63 is fine in Int.
Int absMax(Range r) { return std::max(r.hi, -r.lo); }

enum class Binary { Add, Sub, Mul, Div, Rem, And, Or, Xor, Shl, Shr };

/// The interval of `a op b` in `c`, the promoted type of both operands;
/// std::nullopt when C++ leaves it undefined for some values.
std::optional<Range> evalBinary(Binary op, CType c, Range a, Range b) {
  // Unsigned types wrap; signed ones must not overflow.
  auto fit = [&](Int lo, Int hi) -> std::optional<Range> {
    // With a signed 32-bit `c`, an upper bound of 2^31 gives std::nullopt. With an unsigned one,
    // 2^32 gives the whole type, since a wrapped interval may be split in two.
    Range r{lo, hi};
    if (r.within(c))
      return r;
    if (c.isSigned)
      return std::nullopt;
    return Range::all(c);
  };
  switch (op) {
  case Binary::Add:
    return fit(a.lo + b.lo, a.hi + b.hi);
  case Binary::Sub:
    // The smallest difference takes the low end of `a` and the high end of `b`: {0, 10} - {3, 4}
    // is {-4, 7}.
    return fit(a.lo - b.hi, a.hi - b.lo);
  // A factor that can reach 2^63 skips the products and hands fit() an upper bound one past the
  // type, which yields the whole type if unsigned and std::nullopt if signed.
  case Binary::Mul: {
    // Products of 64-bit unsigned bounds would overflow Int: they wrap anyway.
    if (absMax(a) >= (Int(1) << 63) || absMax(b) >= (Int(1) << 63))
      return fit(0, c.max() + 1);
    // With mixed signs the extremes can be at any pair of ends: {-2, 3} * {-5, 4} has the products
    // 10, -8, -15 and 12, hence {-15, 12}.
    Int products[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return fit(*std::min_element(std::begin(products), std::end(products)),
               *std::max_element(std::begin(products), std::end(products)));
  }
  case Binary::Div:
  case Binary::Rem: {
    // Besides zero divisors, the smallest signed value divided by -1 overflows, and C++ leaves the
    // remainder undefined along with the quotient.
    if (b.contains(0) || (c.isSigned && a.contains(c.min()) && b.contains(-1)))
      return std::nullopt;
    // The divisor is at least 1 in magnitude here, so the quotient is no larger than the dividend.
    // Clamping raises the negative bound to 0 for unsigned types.
    if (op == Binary::Div)
      return Range{std::max(-absMax(a), c.min()), std::min(absMax(a), c.max())};
    // A remainder is smaller in magnitude than the divisor and takes the sign of the dividend:
    // {-7, 20} % {1, 16} gives {-15, 15}.
    Int bound = absMax(b) - 1;
    return Range{a.lo < 0 ? -bound : 0, a.hi > 0 ? std::min(bound, a.hi) : 0};
  }
  case Binary::And:
    // A non-negative operand clears the sign bit and bounds the result: {-5, 100} & {0, 15} gives
    // {0, 15}. If both are non-negative, the smaller upper bound holds.
    if (a.nonNegative() || b.nonNegative())
      return Range{0, a.nonNegative() && b.nonNegative() ? std::min(a.hi, b.hi)
                      : a.nonNegative()                  ? a.hi
                                                         : b.hi};
    return Range::all(c);
  case Binary::Or:
  case Binary::Xor:
    // No bit above the highest bit of either operand can be set: for {0, 5} and {8, 9} the upper
    // bound is 15. Or also keeps at least the larger lower bound, here 8, while Xor can cancel
    // down to 0.
    if (a.nonNegative() && b.nonNegative())
      return Range{op == Binary::Or ? std::max(a.lo, b.lo) : 0,
                   (Int(1) << bitLength(std::max(a.hi, b.hi))) - 1};
    return Range::all(c);
  case Binary::Shl:
  case Binary::Shr: {
    // The limit is the width of the promoted type, so an 8-bit operand may be shifted by up to 31.
    if (b.lo < 0 || b.hi >= c.width)
      return std::nullopt;
    // A right shift moves a value towards 0, or towards -1 if negative, so stretching the interval
    // of `a` to include 0 is enough: {4, 20} gives {0, 20}.
    if (op == Binary::Shr)
      return Range{std::min<Int>(a.lo, 0), std::max<Int>(a.hi, 0)};
    // A signed left operand must be non-negative and the result fit the
    // unsigned type of its width; an unsigned one wraps.
    if (a.lo < 0 || bitLength(a.hi) + b.hi > c.width)
      return c.isSigned ? std::nullopt : std::optional<Range>(Range::all(c));
    // {1, 3} << {0, 4} gives {1, 48}. A signed result may fit the unsigned type and still pass
    // c.max(): 255 << 24 uses 32 bits, so the range becomes the whole type.
    Int top = a.hi << b.hi;
    return top <= c.max() ? Range{a.lo << b.lo, top} : Range::all(c);
  }
  }
  return std::nullopt;
}

struct Val {
  Value value;
  /// Holds the value in the C++ type that computes it: the promoted type for
  /// a result inside an emitc.expression, the value's own type elsewhere.
  Range range;
};

// Builds one function from one stream of choices. body() runs statement(), which records results
// with their ranges in `values`; operand() draws from there, and finalHash() folds the variables
// and a sample of the values into the returned hash. Any added, removed or reordered draw changes
// the function a seed gives. A Generator serves one build(): its values, variables and insertion
// point are not reset afterwards.
class Generator {
public:
  Generator(ModuleOp module, uint64_t seed, const ConstructSet &allowed,
            bool sizeTypes)
      : builder(module.getContext()), loc(builder.getUnknownLoc()),
        choices(seed), allowed(allowed) {
    builder.setInsertionPointToEnd(module.getBody());
    MLIRContext *context = module.getContext();
    // Signedness is explicit in these types because ctypeOf() reads it from them.
    for (unsigned width : {8, 16, 32, 64}) {
      intTypes.push_back(IntegerType::get(context, width, IntegerType::Signed));
      intTypes.push_back(
          IntegerType::get(context, width, IntegerType::Unsigned));
    }
    intTypes.push_back(builder.getIndexType());
    if (sizeTypes)
      llvm::append_values(intTypes, emitc::SizeTType::get(context),
                          emitc::SignedSizeTType::get(context),
                          emitc::PtrDiffTType::get(context));
    // bool stays out of `intTypes`, so anyIntType() never returns it; code that wants a bool asks
    // for `boolType`.
    boolType = builder.getI1Type();
    hashType = IntegerType::get(context, 64, IntegerType::Unsigned);
  }

  RandomFunction build(StringRef name);

private:
  bool allows(Construct c) const { return allowed.test(unsigned(c)); }
  // `list` must not be empty: below(0) returns 0, and list[0] would then read past the end.
  template <typename T> const T &pick(const std::vector<T> &list) {
    return list[choices.below(list.size())];
  }
  uint64_t random64() {
    // Four draws of 16 bits, the first ending in the top bits, because the bound of below() is an
    // unsigned, which cannot hold 2^64.
    uint64_t v = 0;
    for (int i = 0; i < 4; ++i)
      v = v << 16 | choices.below(1u << 16);
    return v;
  }
  Type anyIntType() { return pick(intTypes); }
  /// A value of `c` that edge cases favour; returned as an Int in range.
  Int interesting(CType c);

  Val constant(Type type, Int value);
  /// The attribute of a constant or initial value `value` of `type`.
  Attribute literal(Type type, Int &value);
  Val operand(Type type);
  Val boolOperand();
  Val castTo(Val source, Type type);
  Val mask(Val v, Int bits);

  Value createBinary(Binary op, Type type, Value lhs, Value rhs);
  Val binary(Binary op, Type type);
  Val unary(Construct kind, Type type);
  Val compare();
  Val conditional(Type type);
  Val logical(Construct kind);
  Val expression(Type type);
  /// A tree for the body of an emitc.expression over `leaves`.
  Val expressionTree(Type type, const std::vector<Val> &leaves, unsigned depth);

  void statement(unsigned depth);
  void body(unsigned ops, unsigned depth);
  void declareVariable();
  void assign();
  void ifStatement(unsigned depth);
  void forStatement(unsigned depth);
  void switchStatement(unsigned depth);
  /// Fills `block` before its terminator, then forgets what it defined.
  void nested(Block &block, unsigned depth);
  Val finalHash();

  OpBuilder builder;
  Location loc;
  Choices choices;
  ConstructSet allowed;
  std::vector<Type> intTypes;
  Type boolType, hashType;
  // Values usable at the insertion point, oldest first, so that nested() can drop those of a
  // region by shrinking the list to its former length.
  std::vector<Val> values;
  // Declared at depth 0 only, so each is visible in later regions and in finalHash(). Unlike
  // `values`, this list never shrinks.
  std::vector<Value> variables;
  unsigned nextVariable = 0;
};

// Draws 0 to 5 give fixed values at or near the edges of the type; 6 and 7 give random bits.
Int Generator::interesting(CType c) {
  switch (choices.below(8)) {
  case 0:
    return 0;
  case 1:
    return 1;
  case 2:
    return c.width == 1 ? 0 : 2;
  case 3:
    return c.max();
  case 4:
    // An unsigned minimum would repeat the 0 of the first case, so unsigned types get the value
    // just below their maximum, such as 254 for 8 bits.
    return c.isSigned ? c.min() : c.max() - 1;
  case 5:
    return c.isSigned ? -1 : 3;
  default: {
    // The bits are cut to the width and read as two's complement: for a signed 8-bit type, 240
    // exceeds 127 and becomes 240 - 256 = -16. Width 64 skips the mask, as shifting a uint64_t by
    // 64 is undefined.
    uint64_t bits = random64();
    if (c.width < 64)
      bits &= (uint64_t(1) << c.width) - 1;
    Int v = bits;
    if (c.isSigned && v > c.max())
      v -= Int(1) << c.width;
    return v;
  }
  }
}

// `value` is taken by reference because it may be changed to fit the allowed constants. The caller
// must use the changed value for its range.
Attribute Generator::literal(Type type, Int &value) {
  CType c = ctypeOf(type);
  // Without WideConstant a value stays within plus or minus 2^63 - 1, so the smallest signed
  // 64-bit value is raised by one.
  Int narrowMin = -(Int(1) << 63) + 1, narrowMax = (Int(1) << 63) - 1;
  if (!allows(Construct::WideConstant) && value < narrowMin)
    value = narrowMin;
  // Clears bit 63 rather than clamping: 2^64 - 1 becomes 2^63 - 1, but 2^63 + 5 becomes 5.
  if (!allows(Construct::WideConstant) && value > narrowMax)
    value &= narrowMax;
  // The lowerings into emitc give the size types index values too.
  if (isa<IndexType, emitc::SizeTType, emitc::SignedSizeTType,
          emitc::PtrDiffTType>(type))
    return builder.getIndexAttr(int64_t(value));
  // The conversion keeps the two's complement bits of a negative value, and the last argument
  // tells APInt to read them as signed: -1 in 8 bits is 0xff.
  return IntegerAttr::get(type, APInt(c.width, uint64_t(value), c.isSigned));
}

Val Generator::constant(Type type, Int value) {
  // This must come before the range is built, since literal() may change `value`.
  Attribute attr = literal(type, value);
  Value v = emitc::ConstantOp::create(builder, loc, type, attr);
  // Without BareConstant, users see the constant only through a cast to its own type. uncast()
  // looks through that cast.
  if (!allows(Construct::BareConstant))
    v = emitc::CastOp::create(builder, loc, type, v);
  return {v, {value, value}};
}

Val Generator::castTo(Val source, Type type) {
  Value v = emitc::CastOp::create(builder, loc, type, source.value);
  return {v, convert(source.range, ctypeOf(type))};
}

// Always finds a value. With both lists filled, about 80% of the draws reuse a value of the type,
// 14% cast another one and 6% make a constant. New casts and constants go in at the insertion
// point but are not added to `values`.
Val Generator::operand(Type type) {
  std::vector<Val> same, others;
  for (const Val &v : values)
    (v.value.getType() == type ? same : others).push_back(v);
  if (!same.empty() && choices.chance(80))
    return pick(same);
  if (!others.empty() && choices.chance(70))
    return castTo(pick(others), type);
  return constant(type, interesting(ctypeOf(type)));
}

// compare() takes its operands from operand(), not from here, so the two do not recurse.
Val Generator::boolOperand() {
  if (allows(Construct::Compare) && choices.chance(40))
    return compare();
  return operand(boolType);
}

// Whatever `v` held, the result lies between 0 and the mask, because And is bounded by a
// non-negative operand. And is defined for every input, so evalBinary() has a value to
// dereference. For an int8_t, a mask of 0xff is clipped to 127.
Val Generator::mask(Val v, Int bits) {
  // A mask must stay positive in its type.
  Type type = v.value.getType();
  Val m = constant(type, std::min(bits, ctypeOf(type).max()));
  Value r = createBinary(Binary::And, v.value.getType(), v.value, m.value);
  return {r, *evalBinary(Binary::And, ctypeOf(v.value.getType()).promoted(),
                         v.range, m.range)};
}

// Only creates the operation. The caller must have used evalBinary() to make sure that the
// operands cannot make it undefined.
Value Generator::createBinary(Binary op, Type type, Value lhs, Value rhs) {
  switch (op) {
  case Binary::Add:
    return emitc::AddOp::create(builder, loc, type, lhs, rhs);
  case Binary::Sub:
    return emitc::SubOp::create(builder, loc, type, lhs, rhs);
  case Binary::Mul:
    return emitc::MulOp::create(builder, loc, type, lhs, rhs);
  case Binary::Div:
    return emitc::DivOp::create(builder, loc, type, lhs, rhs);
  case Binary::Rem:
    return emitc::RemOp::create(builder, loc, type, lhs, rhs);
  case Binary::And:
    return emitc::BitwiseAndOp::create(builder, loc, type, lhs, rhs);
  case Binary::Or:
    return emitc::BitwiseOrOp::create(builder, loc, type, lhs, rhs);
  case Binary::Xor:
    return emitc::BitwiseXorOp::create(builder, loc, type, lhs, rhs);
  case Binary::Shl:
    return emitc::BitwiseLeftShiftOp::create(builder, loc, type, lhs, rhs);
  case Binary::Shr:
    return emitc::BitwiseRightShiftOp::create(builder, loc, type, lhs, rhs);
  }
  return {};
}

// What is not listed becomes Shr, so `c` must satisfy isBinary(). statement() ensures that by
// handling the other constructs in its earlier cases.
Binary binaryOf(Construct c) {
  switch (c) {
  case Construct::Add:
    return Binary::Add;
  case Construct::Sub:
    return Binary::Sub;
  case Construct::Mul:
    return Binary::Mul;
  case Construct::Div:
    return Binary::Div;
  case Construct::Rem:
    return Binary::Rem;
  case Construct::BitwiseAnd:
    return Binary::And;
  case Construct::BitwiseOr:
    return Binary::Or;
  case Construct::BitwiseXor:
    return Binary::Xor;
  case Construct::LeftShift:
    return Binary::Shl;
  default:
    return Binary::Shr;
  }
}

// The first test needs every enumerator up to BitwiseXor to be a binary operation; one of another
// kind placed among them would be taken for binary.
bool isBinary(Construct c) {
  return c <= Construct::BitwiseXor || c == Construct::LeftShift ||
         c == Construct::RightShift;
}

// Draws two operands, masks them only if their ranges could make the operation undefined, and then
// computes the range of the result.
Val Generator::binary(Binary op, Type type) {
  // Narrow types compute in int: two int8_t operands cannot overflow in an addition, whatever they
  // hold.
  CType c = ctypeOf(type).promoted();
  // Declarators are evaluated from left to right, unlike call arguments, so the draws of the two
  // operands have a fixed order.
  Val lhs = operand(type), rhs = operand(type);
  if (op == Binary::Shl || op == Binary::Shr) {
    // A shift amount of the left operand's type keeps the comparison of
    // both printings to the shift itself.
    if (!evalBinary(op, c, lhs.range, rhs.range)) {
      // For a signed 32-bit type the amount is at most 15 and the left operand at most 255, so the
      // result needs no more than 8 + 15 = 23 bits. An unsigned type wraps and needs only an
      // amount below its width.
      rhs = mask(rhs, c.isSigned ? c.width / 2 - 1 : c.width - 1);
      if (c.isSigned && !lhs.range.within({8, false}))
        lhs = mask(lhs, 0xff);
    }
  } else if (!evalBinary(op, c, lhs.range, rhs.range)) {
    if (op == Binary::Div || op == Binary::Rem) {
      // Masking gives {0, 15}, and setting the lowest bit makes that {1, 15}. This rules out both
      // 0 and the -1 that overflows with the smallest dividend.
      Val masked = mask(rhs, 0xf);
      Val one = constant(type, 1);
      rhs = {createBinary(Binary::Or, type, masked.value, one.value),
             *evalBinary(Binary::Or, c, masked.range, one.range)};
    } else {
      // Each operand is at most 2047, so even the product, 4190209, fits in an int.
      lhs = mask(lhs, 0x7ff);
      rhs = mask(rhs, 0x7ff);
    }
  }
  std::optional<Range> result = evalBinary(op, c, lhs.range, rhs.range);
  // 3 op 1 is defined for all ten operators, so the range read below is always there.
  if (!result) {
    lhs = constant(type, 3);
    rhs = constant(type, 1);
    result = evalBinary(op, c, lhs.range, rhs.range);
  }
  Value v = createBinary(op, type, lhs.value, rhs.value);
  // The result was computed in the promoted type but is stored in `type`: int8_t 100 + 100 is 200
  // in int, which does not fit, so the range becomes {-128, 127}.
  return {v, convert(*result, ctypeOf(type))};
}

Val Generator::unary(Construct kind, Type type) {
  CType c = ctypeOf(type).promoted();
  Val x = operand(type);
  Value v;
  Range r = x.range;
  switch (kind) {
  case Construct::BitwiseNot:
    // In two's complement ~x is -x - 1, which swaps the ends: {3, 10} becomes {-11, -4}. In an
    // unsigned type it is the maximum minus x.
    v = emitc::BitwiseNotOp::create(builder, loc, type, x.value);
    r = c.isSigned ? Range{-x.range.hi - 1, -x.range.lo - 1}
                   : Range{c.max() - x.range.hi, c.max() - x.range.lo};
    break;
  case Construct::UnaryMinus:
    // Negating the smallest value of a signed type overflows. Masking leaves a value from 0 to
    // 32767, whose negation always fits.
    if (c.isSigned && x.range.contains(c.min()))
      x = mask(x, 0x7fff);
    v = emitc::UnaryMinusOp::create(builder, loc, type, x.value);
    r = c.isSigned ? Range{-x.range.hi, -x.range.lo} : Range::all(c);
    break;
  default:
    v = emitc::UnaryPlusOp::create(builder, loc, type, x.value);
    break;
  }
  return {v, convert(r, ctypeOf(type))};
}

emitc::CmpPredicate randomPredicate(Choices &choices) {
  // three_way needs C++20's <=>.
  return emitc::CmpPredicate(choices.below(6));
}

/// `value` without the casts around it.
Value uncast(Value value) {
  while (auto cast = value.getDefiningOp<emitc::CastOp>())
    value = cast.getSource();
  return value;
}

Val Generator::compare() {
  Type type = choices.chance(15) ? boolType : anyIntType();
  Val lhs = operand(type), rhs = operand(type);
  // A comparison of a value with itself is always true or always false, and
  // g++ says so.
  if (uncast(lhs.value) == uncast(rhs.value))
    rhs = constant(type, interesting(ctypeOf(type)));
  Value v = emitc::CmpOp::create(
      builder, loc, boolType, randomPredicate(choices), lhs.value, rhs.value);
  return {v, {0, 1}};
}

Val Generator::conditional(Type type) {
  Val cond = boolOperand();
  Val a = operand(type), b = operand(type);
  Value v = emitc::ConditionalOp::create(builder, loc, type, cond.value,
                                         a.value, b.value);
  // Either arm may be chosen, so the range spans both: {0, 5} and {-3, 2} give {-3, 5}.
  return {v,
          {std::min(a.range.lo, b.range.lo), std::max(a.range.hi, b.range.hi)}};
}

Val Generator::logical(Construct kind) {
  Val lhs = boolOperand();
  Value v;
  if (kind == Construct::LogicalNot) {
    v = emitc::LogicalNotOp::create(builder, loc, boolType, lhs.value);
  } else {
    Val rhs = boolOperand();
    // The two operation classes differ, and a conditional expression needs one type for both arms,
    // hence getResult() on each.
    v = kind == Construct::LogicalAnd
            ? emitc::LogicalAndOp::create(builder, loc, boolType, lhs.value,
                                          rhs.value)
                  .getResult()
            : emitc::LogicalOrOp::create(builder, loc, boolType, lhs.value,
                                         rhs.value)
                  .getResult();
  }
  return {v, {0, 1}};
}

// Builds operations over `leaves` alone, adding no masks, casts or constants. Ranges stay in the
// promoted type from node to node, since nested C++ does not narrow in between: int8_t 100 + 100
// counts as 200 in the parent's check.
Val Generator::expressionTree(Type type, const std::vector<Val> &leaves,
                              unsigned depth) {
  std::vector<Construct> kinds;
  for (unsigned i = 0; i < numConstructs; ++i) {
    Construct c = Construct(i);
    if (allows(c) && (isBinary(c) || c == Construct::BitwiseNot ||
                      c == Construct::UnaryMinus || c == Construct::UnaryPlus ||
                      c == Construct::Conditional))
      kinds.push_back(c);
  }
  // `leaves` must hold a value of type `t`, because pick() needs a list that is not empty.
  // expression() supplies both types asked for here.
  auto leafOf = [&](Type t) {
    std::vector<Val> matching;
    for (const Val &leaf : leaves)
      if (leaf.value.getType() == t)
        matching.push_back(leaf);
    return pick(matching);
  };
  if (depth == 0 || kinds.empty() || choices.chance(30))
    return leafOf(type);

  CType c = ctypeOf(type).promoted();
  Construct kind = pick(kinds);
  if (isBinary(kind)) {
    Binary op = binaryOf(kind);
    Val lhs = expressionTree(type, leaves, depth - 1);
    Val rhs = expressionTree(type, leaves, depth - 1);
    std::optional<Range> r = evalBinary(op, c, lhs.range, rhs.range);
    // Xor is defined for all operands, so this second call always yields a range, and the subtrees
    // already built are kept.
    if (!r) {
      op = Binary::Xor;
      r = evalBinary(op, c, lhs.range, rhs.range);
    }
    return {createBinary(op, type, lhs.value, rhs.value), *r};
  }
  if (kind == Construct::Conditional) {
    Val cond = leafOf(boolType);
    Val a = expressionTree(type, leaves, depth - 1);
    Val b = expressionTree(type, leaves, depth - 1);
    Value v = emitc::ConditionalOp::create(builder, loc, type, cond.value,
                                           a.value, b.value);
    return {
        v,
        {std::min(a.range.lo, b.range.lo), std::max(a.range.hi, b.range.hi)}};
  }
  Val x = expressionTree(type, leaves, depth - 1);
  // A negation that could overflow fails this test and the next one and ends as BitwiseNot, which
  // is defined even for the smallest value.
  if (kind == Construct::UnaryMinus &&
      !(c.isSigned && x.range.contains(c.min())))
    return {emitc::UnaryMinusOp::create(builder, loc, type, x.value),
            c.isSigned ? Range{-x.range.hi, -x.range.lo} : Range::all(c)};
  if (kind == Construct::UnaryPlus)
    return {emitc::UnaryPlusOp::create(builder, loc, type, x.value), x.range};
  return {emitc::BitwiseNotOp::create(builder, loc, type, x.value),
          c.isSigned ? Range{-x.range.hi - 1, -x.range.lo - 1}
                     : Range{c.max() - x.range.hi, c.max() - x.range.lo}};
}

// Draws the operands first, outside the operation, and then builds a tree over the block arguments
// that stand for them in the body.
Val Generator::expression(Type type) {
  std::vector<Val> defs;
  // Two to four operands of `type`, and after them one bool, so that a conditional in the tree
  // always finds its condition.
  unsigned count = 2 + choices.below(3);
  for (unsigned i = 0; i < count; ++i)
    defs.push_back(operand(type));
  defs.push_back(boolOperand());
  SmallVector<Value> operands;
  for (const Val &def : defs)
    operands.push_back(def.value);
  auto expr = emitc::ExpressionOp::create(builder, loc, type, operands,
                                          /*do_not_inline=*/choices.chance(25));
  Block &block = expr.createBody();
  std::vector<Val> leaves;
  for (auto [def, arg] : llvm::zip(defs, block.getArguments()))
    leaves.push_back({arg, def.range});

  // Returns the insertion point to the enclosing block when the function ends, so later operations
  // do not land in the body.
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToEnd(&block);
  // The body needs one operation at least.
  Val root = expressionTree(type, leaves, 1 + choices.below(3));
  // A tree that is a single leaf comes back as a block argument and has created no operation, so
  // another try leaves nothing behind.
  while (isa<BlockArgument>(root.value))
    root = expressionTree(type, leaves, 1 + choices.below(3));
  emitc::YieldOp::create(builder, loc, root.value);
  // Inlined at its use, the result is not converted to its type first.
  Range converted = convert(root.range, ctypeOf(type));
  // The range covers the result both before and after conversion. For an int8_t root of {200, 200}
  // the converted range is {-128, 127}, and together they give {-128, 200}.
  return {expr.getResult(),
          {std::min(root.range.lo, converted.lo),
           std::max(root.range.hi, converted.hi)}};
}

// The initial value is not kept as a range: later assignments, some in branches or loops, may
// replace it, so loads count as any value of the type.
void Generator::declareVariable() {
  Type type = anyIntType();
  Int init = interesting(ctypeOf(type));
  Attribute attr = literal(type, init);
  auto var = emitc::VariableOp::create(builder, loc,
                                       emitc::LValueType::get(type), attr);
  var->setAttr("name", builder.getStringAttr("x" + Twine(nextVariable++)));
  variables.push_back(var.getResult());
}

// Needs at least one variable; both callers check for that.
void Generator::assign() {
  Value var = pick(variables);
  Type type = cast<emitc::LValueType>(var.getType()).getValueType();
  Val v = operand(type);
  emitc::AssignOp::create(builder, loc, var, v.value);
}

void Generator::nested(Block &block, unsigned depth) {
  OpBuilder::InsertionGuard guard(builder);
  // Some blocks arrive with a terminator and others, such as the new ones of a switch, are empty.
  // A yield is added only where none ends the block.
  if (block.empty() || !block.back().hasTrait<OpTrait::IsTerminator>()) {
    builder.setInsertionPointToEnd(&block);
    emitc::YieldOp::create(builder, loc);
  }
  builder.setInsertionPoint(block.getTerminator());
  size_t valueCount = values.size();
  body(1 + choices.below(4), depth + 1);
  // What a region defines is not visible after it.
  values.resize(valueCount);
}

void Generator::ifStatement(unsigned depth) {
  Val cond = boolOperand();
  bool withElse = choices.chance(50);
  auto op = emitc::IfOp::create(builder, loc, cond.value,
                                /*addThenBlock=*/true, withElse);
  nested(op.getThenRegion().front(), depth);
  if (withElse)
    nested(op.getElseRegion().front(), depth);
}

void Generator::forStatement(unsigned depth) {
  Type type = anyIntType();
  // Equal bounds give a loop that does not run, and the longest runs four times. The highest
  // bound, 2 + 4 = 6, fits every integer type.
  Int lower = choices.below(3), upper = lower + choices.below(5);
  Val lb = constant(type, lower), ub = constant(type, upper),
      step = constant(type, 1 + choices.below(2));
  auto op = emitc::ForOp::create(builder, loc, lb.value, ub.value, step.value);
  // Pushed before nested() so the body can use it. nested() restores the list to its length on
  // entry, which includes this entry, so the pop below removes just the induction variable.
  values.push_back({op.getInductionVar(), {lower, std::max(lower, upper)}});
  nested(*op.getBody(), depth);
  values.pop_back();
}

void Generator::switchStatement(unsigned depth) {
  Type type = pick(intTypes);
  Val arg = operand(type);
  // Half the time the argument is masked to 0 to 3, the span of the possible case labels, so that
  // cases other than the default are likely to run.
  if (allows(Construct::BitwiseAnd) && choices.chance(50))
    arg = mask(arg, 3);
  // A random subset of 0 to 3, ascending and without duplicates. It may be empty, which leaves
  // only the default region.
  llvm::SmallVector<int64_t> cases;
  for (int64_t v = 0; v < 4; ++v)
    if (choices.chance(50))
      cases.push_back(v);
  auto op =
      emitc::SwitchOp::create(builder, loc, arg.value, cases, cases.size());
  nested(op.getDefaultRegion().emplaceBlock(), depth);
  for (Region &region : op.getCaseRegions())
    nested(region.emplaceBlock(), depth);
}

void Generator::statement(unsigned depth) {
  // Rebuilt for each statement, because control flow depends on the depth and on whether a
  // variable exists yet. With the limit of 2, an `if` inside a `for` is possible, but nothing
  // nests in it further.
  std::vector<Construct> kinds;
  for (unsigned i = 0; i < numConstructs; ++i) {
    Construct c = Construct(i);
    bool control =
        c == Construct::If || c == Construct::For || c == Construct::Switch;
    // Control flow needs variables to change.
    if (allows(c) && c != Construct::WideConstant &&
        c != Construct::BareConstant &&
        !(control && (depth >= 2 || variables.empty())))
      kinds.push_back(c);
  }
  // Casts and constants come from operands; opaque calls mix too.
  unsigned plain = 2;
  // The two extra slots stand for the opaque call: with 20 kinds it comes up 2 times in 22, and
  // with none allowed it is the only outcome.
  unsigned roll = choices.below(kinds.size() + plain);
  if (roll >= kinds.size()) {
    Val a = operand(hashType), b = operand(hashType);
    Value v =
        emitc::CallOpaqueOp::create(builder, loc, TypeRange{hashType},
                                    "diff_mix", ValueRange{a.value, b.value})
            .getResult(0);
    // Nothing is known about the result of an opaque call, so it may be any value of the type.
    values.push_back({v, Range::all(ctypeOf(hashType))});
    return;
  }
  Construct kind = kinds[roll];
  // Drawn for every kind, even those that do not use it, so moving this line changes what each
  // seed produces.
  Type type = anyIntType();
  switch (kind) {
  case Construct::Variable:
    // Variables live at function scope, where the final hash reads them all.
    if (depth == 0 && (variables.empty() || choices.chance(40)))
      return declareVariable();
    if (variables.empty())
      return;
    if (choices.chance(50))
      return assign();
    {
      Value var = pick(variables);
      Type valueType = cast<emitc::LValueType>(var.getType()).getValueType();
      // The load copies the variable as it is at this point; later assignments do not change the
      // recorded value.
      Value v = emitc::LoadOp::create(builder, loc, valueType, var);
      values.push_back({v, Range::all(ctypeOf(valueType))});
    }
    return;
  case Construct::If:
    return ifStatement(depth);
  case Construct::For:
    return forStatement(depth);
  case Construct::Switch:
    return switchStatement(depth);
  case Construct::Compare:
    values.push_back(compare());
    return;
  case Construct::Conditional:
    values.push_back(conditional(type));
    return;
  case Construct::LogicalAnd:
  case Construct::LogicalOr:
  case Construct::LogicalNot:
    values.push_back(logical(kind));
    return;
  case Construct::BitwiseNot:
  case Construct::UnaryMinus:
  case Construct::UnaryPlus:
    values.push_back(unary(kind, type));
    return;
  case Construct::Expression:
    values.push_back(expression(type));
    return;
  default:
    values.push_back(binary(binaryOf(kind), type));
    return;
  }
}

// nested() forgets the values of a region, so the closing assignment is the way for its work to
// reach the final hash.
void Generator::body(unsigned ops, unsigned depth) {
  for (unsigned i = 0; i < ops; ++i)
    statement(depth);
  // Inside a region, leave its effect on a variable.
  if (depth > 0 && !variables.empty())
    assign();
}

// Chains diff_mix over all variables in the order of declaration and then up to four random picks
// from `values`, which may repeat.
Val Generator::finalHash() {
  std::vector<Val> observed;
  for (Value var : variables) {
    Type valueType = cast<emitc::LValueType>(var.getType()).getValueType();
    // The range is a filler: only the value and its type are read below.
    observed.push_back(
        {emitc::LoadOp::create(builder, loc, valueType, var), Range{0, 0}});
  }
  // `values` may be empty, and pick() must not be called then.
  for (unsigned i = 0; i < 4 && !values.empty(); ++i)
    observed.push_back(pick(values));
  Val hash = constant(hashType, 0);
  for (const Val &v : observed) {
    Value bits = v.value.getType() == hashType
                     ? v.value
                     : emitc::CastOp::create(builder, loc, hashType, v.value)
                           .getResult();
    hash.value =
        emitc::CallOpaqueOp::create(builder, loc, TypeRange{hashType},
                                    "diff_mix", ValueRange{hash.value, bits})
            .getResult(0);
  }
  return hash;
}

// Creates the function, fills it, and then draws the inputs from the same stream, so the inputs
// also depend on every choice made for the body.
RandomFunction Generator::build(StringRef name) {
  RandomFunction result;
  SmallVector<Type> argTypes;
  unsigned numArgs = 1 + choices.below(4);
  for (unsigned i = 0; i < numArgs; ++i)
    argTypes.push_back(choices.chance(10) ? boolType : anyIntType());
  auto func = emitc::FuncOp::create(
      builder, loc, name, builder.getFunctionType(argTypes, {hashType}));
  Block *entry = func.addEntryBlock();
  builder.setInsertionPointToEnd(entry);
  for (auto [type, arg] : llvm::zip(argTypes, entry->getArguments())) {
    result.argTypes.push_back(ctypeName(type));
    // Callers may pass anything, so arguments start with the full range of their type.
    values.push_back({arg, Range::all(ctypeOf(type))});
  }
  body(4 + choices.below(16), 0);
  emitc::ReturnOp::create(builder, loc, finalHash().value);

  // Each vector holds one number per argument, in order. A negative one is stored as its 64-bit
  // two's complement, so -1 becomes 2^64 - 1.
  for (unsigned vector = 0; vector < 6; ++vector) {
    InputVector input;
    for (Type type : argTypes)
      input.push_back(uint64_t(interesting(ctypeOf(type))));
    result.inputs.push_back(std::move(input));
  }
  return result;
}

} // namespace

std::optional<ConstructSet> parseConstructs(StringRef list) {
  // Empty entries are skipped, so an empty list gives an empty set and "add,,sub" sets two
  // constructs. "all" counts only as the whole list: "add,all" gives std::nullopt, as any unknown
  // name does.
  ConstructSet set;
  if (list == "all")
    return set.set();
  SmallVector<StringRef> names;
  list.split(names, ',', -1, /*KeepEmpty=*/false);
  for (StringRef name : names) {
    // The StringRef on one side makes this compare the text and not the pointers.
    const char *const *found = llvm::find(constructNameTable, name.trim());
    if (found == std::end(constructNameTable))
      return std::nullopt;
    set.set(found - std::begin(constructNameTable));
  }
  return set;
}

std::string constructNames() {
  // The result is itself a list that parseConstructs() accepts, naming every construct.
  return llvm::join(std::begin(constructNameTable),
                    std::end(constructNameTable), ",");
}

RandomFunction buildRandomEmitCFunction(ModuleOp module, StringRef name,
                                        uint64_t seed,
                                        const ConstructSet &allowed,
                                        bool sizeTypes) {
  // A new Generator for each function keeps values and variables of one from leaking into the
  // next.
  return Generator(module, seed, allowed, sizeTypes).build(name);
}

// `op` must be an emitc.func, or the cast fails. Its body is cloned, so the original stays as it
// was, and the copy gets the same signature with arguments named a0, a1 and so on.
void appendAsSystemCFunction(Operation *op, ModuleOp module, StringRef name) {
  auto func = cast<emitc::FuncOp>(op);
  OpBuilder builder(module.getContext());
  builder.setInsertionPointToEnd(module.getBody());
  SmallVector<Attribute> argNames;
  for (unsigned i = 0; i < func.getNumArguments(); ++i)
    argNames.push_back(builder.getStringAttr("a" + Twine(i)));
  auto twin = korvo::systemc::FuncOp::create(
      builder, func.getLoc(), builder.getStringAttr(name),
      TypeAttr::get(func.getFunctionType()), builder.getArrayAttr(argNames),
      UnitAttr());
  IRMapping mapping;
  func.getBody().cloneInto(&twin.getBody(), mapping);
  // The new return is created first because it takes its location and operands from the old one.
  // The walk visits in post-order, which allows the callback to erase the operation it is given.
  twin.getBody().walk([&](emitc::ReturnOp ret) {
    builder.setInsertionPoint(ret);
    korvo::systemc::ReturnOp::create(builder, ret.getLoc(), ret->getOperands());
    ret.erase();
  });
}

} // namespace korvo::difftest
