//===- RandomDesign.cpp - Random designs built through the C++ API --------===//

#include "RandomDesign.h"

#include "korvo/Dialect/Comb/CombDialect.h"
#include "korvo/Dialect/Comb/CombOps.h"
#include "korvo/Dialect/HW/HWDialect.h"
#include "korvo/Dialect/HW/HWOps.h"
#include "korvo/Dialect/SystemC/SystemCDialect.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"
#include "korvo/Dialect/SystemC/SystemCTypes.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/STLExtras.h"

#include <functional>
#include <string>
#include <vector>

using namespace mlir;
namespace sc = korvo::systemc;
using korvo::reliability::Choices;
using korvo::reliability::DesignKind;

/// Bytes of the seeded stream held at a time.
static constexpr size_t seededChunk = 4096;

// `seeded` must hold its engine before refill() draws from it, and refill() sets up the provider
// that below() reads through.
Choices::Choices(uint64_t seed) : seeded(std::in_place, seed) { refill(); }

// Replaces the whole stream, including a few unread bytes at its end. The provider only points
// into `stream`, so it has to be made anew each time. Words are stored lowest byte first:
// 0x0807060504030201 becomes 1, 2, 3 up to 8.
void Choices::refill() {
  // Byte by byte, so that a seed gives the same design on any host.
  stream.resize(seededChunk);
  for (size_t i = 0; i < seededChunk; i += 8) {
    uint64_t word = (*seeded)();
    for (size_t byte = 0; byte < 8; ++byte)
      stream[i + byte] = static_cast<uint8_t>(word >> (8 * byte));
  }
  provider.emplace(stream.data(), stream.size());
}

// Returns a number from 0 to bound - 1. A bound of 0 or 1 gives 0 without using any input, so
// callers that index a list must check that it is not empty.
unsigned Choices::below(unsigned bound) {
  if (bound <= 1)
    return 0;
  // A seeded stream is topped up before a draw can run short. Fuzzer input is finite: once it is
  // used up, the provider returns the lower end of the range, so each later draw is 0. The
  // generator's recursions end under such a run of zeros.
  if (seeded && provider->remaining_bytes() < sizeof(unsigned))
    refill();
  return provider->ConsumeIntegralInRange<unsigned>(0, bound - 1);
}

// True for the highest draws: chance(8) needs 92 to 99 out of 0 to 99. Exhausted input draws 0,
// which makes any chance below 100 percent false, so twists and optional nesting stop when the
// input ends.
bool Choices::chance(unsigned percent) {
  return below(100) >= 100 - std::min(percent, 100u);
}

namespace {

/// Values that a body can name, and what a member function can reach.
struct Scope {
  // A nested body gets a copy of its parent's Scope: it can name what came before it, and what it
  // adds is forgotten when it ends. In a design that must compile, this is what keeps a value from
  // being used outside the block that declares it.
  std::vector<Value> plain;    // variables and arguments
  std::vector<Value> readable; // in and inout ports, signals
  std::vector<Value> writable; // out and inout ports, signals
  std::vector<Value> handles;  // member function handles
  // Each entry has an emitc lvalue type. Users cast to it without a check, so nothing else may be
  // added here.
  std::vector<Value> places;   // emitc variables, read by loads
  // Set by module() and inherited by the copies made for nested bodies. A free function's scope
  // leaves it false, which keeps sensitivity statements out of it.
  bool inModule = false;
};

struct FunctionInfo {
  std::string name;
  FunctionType type;
};

struct ModuleInfo {
  std::string name;
  std::vector<std::pair<std::string, Type>> ports;
  // Read when a later module looks for members to declare. It stays false until module() knows
  // whether this one got a constructor.
  bool instantiable;
};

/// No two draws from `choices` are arguments of one call, or operands of one
/// operator other than `&&`, `||`, `?:` and a braced list: C++ leaves their
/// order to the compiler, and a seed must build one design under any
/// compiler. Draws that once shared a call keep the order g++ gave them, so
/// that every seed still builds the design it always built. The lines of
/// nextLoc() follow the same rule.
class Generator {
public:
  Generator(ModuleOp top, Choices &choices, DesignKind kind)
      : context(top.getContext()), builder(context), choices(choices),
        kind(kind), top(top) {
    loc = builder.getUnknownLoc();
  }

  void run();

private:
  bool hostile() const { return kind == DesignKind::Hostile; }
  /// A rare twist, only in hostile designs.
  bool twist(unsigned percent = 8) {
    // The kind is tested first, so a compilable design spends no draw on twists. Swapping the two
    // tests would change the design that each seed builds.
    return hostile() && choices.chance(percent);
  }
  template <typename T> const T &pick(const std::vector<T> &list) {
    // The list must not be empty, since below(0) returns 0 and would index past the end.
    return list[choices.below(list.size())];
  }
  std::string freshName(llvm::StringRef prefix) {
    // One counter serves every prefix, so names differ across kinds too: a module M0 may be
    // followed by its port p1 and then a function f2.
    return (prefix + llvm::Twine(nextName++)).str();
  }
  StringAttr nameAttr(llvm::StringRef prefix);
  StringAttr presentNameAttr(llvm::StringRef prefix);
  // Gives each operation a line of its own in an imaginary file. Where it is called relative to
  // the operands therefore shows in the locations, and moving a call changes the design built from
  // a seed.
  Location nextLoc() {
    return FileLineColLoc::get(context, "design", ++line, 1);
  }

  Type valueType();
  Type hostileType(unsigned depth);
  Type castableType();
  Type emitcIntegerType();
  Value anyValue();
  // Adds the value to the pool that anyValue() draws from, and passes it through so that calls can
  // be wrapped in it. Null is let through but not stored.
  Value remember(Value value) {
    if (value)
      everything.push_back(value);
    return value;
  }

  Value constant(IntegerType type);
  Value expression(Type type, Scope &scope, unsigned depth);
  Value hostileExpression(Scope &scope, unsigned depth);
  unsigned combWidth();
  Type combStorageType(unsigned width, bool writable);
  Value combValue(unsigned width, Scope &scope, unsigned depth);
  Value combOperation(unsigned width, Scope &scope, unsigned depth);
  Value malformedComb(Scope &scope);
  Value emitcOperator(Type type, Scope &scope, unsigned depth);
  std::vector<std::function<Value()>> runtimeOptions(Type type, Scope &scope);
  Value runtimeValue(Type type, Scope &scope);
  Value freshVariable(Type type, Scope &scope);
  Operation *malformedEmitC(Scope &scope);
  void emitcStatement(Scope &scope);
  void statements(Scope &scope, unsigned count);
  void statement(Scope &scope);
  Block *addBlock(Region &region, TypeRange arguments = {});

  void function();
  void module();
  void bind(Value instance, const ModuleInfo &info, Scope &scope,
            Block *moduleBody);
  void mutate();
  void deepChain();
  void deepNest();

  MLIRContext *context;
  OpBuilder builder;
  Choices &choices;
  DesignKind kind;
  ModuleOp top;
  Location loc = UnknownLoc();
  unsigned nextName = 0;
  unsigned line = 0;
  // An entry is added before the function's body is built and is never removed, so calls go to
  // functions whose head already exists.
  std::vector<FunctionInfo> functions;
  std::vector<ModuleInfo> modules;
  std::vector<Value> everything;
  /// How deep emitc statements nest at the insertion point.
  unsigned statementNesting = 0;
};

StringAttr Generator::nameAttr(llvm::StringRef prefix) {
  // Null stands for a missing name attribute. The odd names come from presentNameAttr(), with a
  // second, separate twist.
  if (twist(4))
    return {};
  return presentNameAttr(prefix);
}

/// Never null: arrays and attribute dictionaries must not hold null, or
/// MLIR itself cannot print them.
StringAttr Generator::presentNameAttr(llvm::StringRef prefix) {
  if (twist(4)) {
    // Names that are empty, hold spaces, quotes, a newline or path parts, or are not ASCII. They
    // reach the emitters as C++ identifiers and, in a split export, may matter for file names.
    static const char *odd[] = {"",   "a b", "\"q\"", "x\ny",
                                "..", "/",   "ünï",   "$"};
    return builder.getStringAttr(odd[choices.below(std::size(odd))]);
  }
  return builder.getStringAttr(freshName(prefix));
}

/// The value types of the generated C++: builtin integers, SystemC integers
/// and vectors, and an opaque C type.
Type Generator::valueType() {
  // Nearly every construct gets its types here, so this one twist spreads hostile types through
  // variables, ports, arguments and results.
  if (twist(15))
    return hostileType(2);
  switch (choices.below(11)) {
  case 0:
    return builder.getI1Type();
  case 1: {
    static const unsigned widths[] = {8, 16, 32, 64};
    return builder.getIntegerType(widths[choices.below(4)]);
  }
  case 2: {
    static const unsigned widths[] = {8, 16, 32, 64};
    return builder.getIntegerType(widths[choices.below(4)],
                                  /*isSigned=*/true);
  }
  case 3:
    return builder.getIndexType();
  case 4:
    return sc::UIntType::get(context, 1 + choices.below(64));
  case 5:
    return sc::IntType::get(context, 1 + choices.below(64));
  case 6:
    return choices.chance(50)
               ? Type(sc::BigUIntType::get(context, 1 + choices.below(300)))
               : Type(sc::BigIntType::get(context, 1 + choices.below(300)));
  case 7:
    return choices.chance(50)
               ? Type(sc::BitVectorType::get(context, 1 + choices.below(128)))
               : Type(
                     sc::LogicVectorType::get(context, 1 + choices.below(128)));
  case 8:
    return sc::LogicType::get(context);
  case 9:
    // A type that comb can also store into, at one of the widths combWidth() prefers, which makes
    // conversions between comb and SystemC more frequent.
    return combStorageType(combWidth(), /*writable=*/true);
  default:
    return emitc::OpaqueType::get(context, choices.chance(50) ? "int" : "long");
  }
}

/// Types that no pattern prints, that nest deeply, or that carry odd texts.
Type Generator::hostileType(unsigned depth) {
  // At depth 0 only the first ten cases can be drawn, and none of them recurses. Each wrapper
  // passes depth - 1, so hostileType(2) nests at most two levels around a leaf type.
  switch (choices.below(depth == 0 ? 10 : 16)) {
  case 0: {
    static const unsigned widths[] = {0, 7, 128, 1000, 4096};
    bool isSigned = choices.chance(50);
    unsigned width = widths[choices.below(5)];
    return builder.getIntegerType(width, isSigned);
  }
  case 1:
    return builder.getF32Type();
  case 2:
    return builder.getNoneType();
  case 3:
    return FunctionType::get(context, {}, {});
  case 4: {
    // ~0u is 4294967295 bits, the largest width the parameter can carry. Code that computes
    // constants at a type's width has to stay away from it, which is why expression() checks
    // maxCombWidth.
    static const unsigned widths[] = {0, 1, 65, 4096, ~0u};
    unsigned width = widths[choices.below(5)];
    switch (choices.below(6)) {
    case 0:
      return sc::IntType::get(context, width);
    case 1:
      return sc::UIntType::get(context, width);
    case 2:
      return sc::BigIntType::get(context, width);
    case 3:
      return sc::BigUIntType::get(context, width);
    case 4:
      return sc::BitVectorType::get(context, width);
    default:
      return sc::LogicVectorType::get(context, width);
    }
  }
  case 5:
    switch (choices.below(6)) {
    case 0:
      return sc::IntBaseType::get(context);
    case 1:
      return sc::UIntBaseType::get(context);
    case 2:
      return sc::SignedType::get(context);
    case 3:
      return sc::UnsignedType::get(context);
    case 4:
      return sc::BitVectorBaseType::get(context);
    default:
      return sc::LogicVectorBaseType::get(context);
    }
  case 6: {
    static const char *texts[] = {"", "a\nb", "<<", "\"", "unsigned char*"};
    return emitc::OpaqueType::get(context, texts[choices.below(5)]);
  }
  case 7:
    return sc::ModuleType::get(context, choices.chance(50) ? "" : "No\nSuch");
  case 8:
    return RankedTensorType::get({4}, builder.getI32Type());
  case 9:
    return builder.getIndexType();
  case 10:
    return sc::InputType::get(context, hostileType(depth - 1));
  case 11:
    return sc::SignalType::get(context, hostileType(depth - 1));
  case 12:
    return sc::OutputType::get(context, hostileType(depth - 1));
  case 13:
    return emitc::PointerType::get(hostileType(depth - 1));
  case 14:
    return emitc::LValueType::get(hostileType(depth - 1));
  default: {
    // Result and input are drawn in two statements, because the order of two draws inside one
    // argument list would be left to the compiler.
    Type result = hostileType(depth - 1);
    Type input = hostileType(depth - 1);
    return FunctionType::get(context, {input}, {result});
  }
  }
}

Type Generator::castableType() {
  static const unsigned widths[] = {1, 8, 16, 32, 64};
  if (choices.chance(20))
    return emitc::OpaqueType::get(context, "int");
  // No si1: emitc's logical operators, which give i1, take no other bool.
  unsigned width = widths[choices.below(5)];
  return builder.getIntegerType(width, width > 1 && choices.chance(30));
}

/// An index or an integer of C++'s widths from 8 bits, signless or signed.
Type Generator::emitcIntegerType() {
  if (choices.chance(20))
    return builder.getIndexType();
  bool isSigned = choices.chance(40);
  // The shift yields 8, 16, 32 or 64: 8u << 0 up to 8u << 3.
  return builder.getIntegerType(8u << choices.below(4), isSigned);
}

/// The builtin types emitc's operators take.
static bool isEmitCArithmetic(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type))
    return llvm::is_contained({1u, 8u, 16u, 32u, 64u}, integer.getWidth()) &&
           !integer.isUnsigned();
  return isa<IndexType>(type);
}

// Differs from isEmitCArithmetic() at one point: opaque types can be cast to but not computed
// with, while index is the other way round.
static bool isCastable(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type))
    return llvm::is_contained({1u, 8u, 16u, 32u, 64u}, integer.getWidth()) &&
           !integer.isUnsigned();
  return isa<emitc::OpaqueType>(type);
}

/// The widest comb value a design computes with.
static constexpr unsigned maxCombWidth = 4096;

/// Any value built so far, wherever it lives; a constant before the first.
Value Generator::anyValue() {
  // constant() remembers what it makes, so the pool is not empty afterwards. The value drawn may
  // sit in another block or function or have any type, so the caller's IR may break dominance and
  // typing rules.
  if (everything.empty())
    return constant(builder.getI32Type());
  return pick(everything);
}

Value Generator::constant(IntegerType type) {
  unsigned width = type.getWidth();
  llvm::APInt value(width, 0);
  // Favours the corner values. At 8 bits these are 0, 255 and 128; the default case draws below
  // 1000 and truncates, so 300 becomes 44.
  switch (choices.below(4)) {
  case 0:
    break;
  case 1:
    value = llvm::APInt::getAllOnes(width);
    break;
  case 2:
    value = width > 1 ? llvm::APInt::getSignedMinValue(width)
                      : llvm::APInt(width, 1);
    break;
  default:
    value = llvm::APInt(width, choices.below(1000), /*isSigned=*/false,
                        /*implicitTrunc=*/true);
  }
  return remember(korvo::hw::ConstantOp::create(
      builder, nextLoc(), builder.getIntegerAttr(type, value)));
}

/// A value of exactly `type`, built at the insertion point from what the
/// scope offers; a fresh variable when nothing else fits.
Value Generator::expression(Type type, Scope &scope, unsigned depth) {
  if (twist(6))
    return hostileExpression(scope, depth);
  if (twist(4))
    return anyValue();

  // The options are closures, so listing one builds nothing and only the chosen one adds
  // operations. With direct calls, every rejected alternative would leave its operations in the
  // design.
  std::vector<std::function<Value()>> options = runtimeOptions(type, scope);
  if (auto integer = dyn_cast<IntegerType>(type))
    options.push_back([this, integer] { return constant(integer); });
  // Everything in this block may call expression() or combValue() again. At depth 0 it is skipped,
  // leaving values in scope, reads, loads, constants and fresh variables, none of which recurse.
  if (depth > 0) {
    for (const FunctionInfo &function : functions) {
      FunctionType fnType = function.type;
      // A call can stand for the value only if it yields exactly one result of this very type.
      // Functions without a result are called from statement().
      if (fnType.getNumResults() != 1 || fnType.getResult(0) != type)
        continue;
      std::string name = function.name;
      options.push_back([this, fnType, name, &scope, depth] {
        std::vector<Value> args;
        // Arguments are built before the call because operations are inserted in the order they
        // are created, and an operand has to be defined above its use.
        for (Type input : fnType.getInputs())
          args.push_back(expression(input, scope, depth - 1));
        return remember(sc::CallOp::create(builder, nextLoc(),
                                           fnType.getResults(), name, args)
                            ->getResult(0));
      });
    }
    if (isEmitCArithmetic(type))
      options.push_back([this, type, &scope, depth] {
        return emitcOperator(type, scope, depth - 1);
      });
    if (isCastable(type))
      options.push_back([this, type, &scope, depth] {
        // The source may be any castable type, including the target type itself, so casts that
        // change nothing occur as well.
        Value source = expression(castableType(), scope, depth - 1);
        return remember(
            emitc::CastOp::create(builder, nextLoc(), type, source));
      });
    // comb computes at the width of what holds the result, up to widths
    // whose constants stay small (hostile types reach 2^32 - 1 bits).
    if (korvo::comb::isCombInteger(type) &&
        type.getIntOrFloatBitWidth() <= maxCombWidth)
      options.push_back([this, type, &scope, depth] {
        return combValue(type.getIntOrFloatBitWidth(), scope, depth);
      });
    // A width of 0 rules the type out. For the others, a comb value of that width is built and
    // converted, so the result has exactly the type asked for.
    unsigned width = korvo::comb::getStorageWidth(type, /*writable=*/true);
    if (width != 0 && width <= maxCombWidth)
      options.push_back([this, type, width, &scope, depth] {
        Value value = combValue(width, scope, depth);
        return remember(
            korvo::comb::ToSystemCOp::create(builder, nextLoc(), type, value));
      });
  }
  // With no options the test stops before chance(), so no draw is spent. Otherwise one time in
  // twenty a new variable is made even though something fits, which keeps the scope growing.
  if (options.empty() || choices.chance(5))
    return freshVariable(type, scope);
  return options[choices.below(options.size())]();
}

/// Expressions of the constructs the compilable designs leave out, with
/// arbitrary operands and types.
Value Generator::hostileExpression(Scope &scope, unsigned depth) {
  // Nests 40 percent of the time while depth lasts and otherwise takes any earlier value.
  // Exhausted input makes the chance false, so this falls back to anyValue() and ends.
  auto operand = [&]() -> Value {
    if (depth > 0 && choices.chance(40))
      return hostileExpression(scope, depth - 1);
    return anyValue();
  };
  // Taken before the operands are built, so the outer operation has a lower line than the
  // operations it uses.
  Location at = nextLoc();
  switch (choices.below(14)) {
  case 12: {
    Operation *op = malformedEmitC(scope);
    // A malformed operation may have no result. The caller still needs a value, so an operand
    // stands in for it.
    return op->getNumResults() ? op->getResult(0) : operand();
  }
  case 13:
    return malformedComb(scope);
  case 0: {
    // Kinds beyond dot and arrow reach the emitter's error path.
    auto kindAttr = builder.getI32IntegerAttr(choices.below(4));
    // One time in ten the access kind is left out altogether, a second error case next to the
    // kinds that are out of range.
    IntegerAttr accessKind = choices.chance(90) ? kindAttr : IntegerAttr();
    StringAttr member = nameAttr("m");
    Value object = operand();
    Type type = valueType();
    return remember(sc::MemberAccessOp::create(builder, at, type, object,
                                               member, accessKind));
  }
  case 1: {
    Type pointer = choices.chance(70)
                       ? Type(emitc::PointerType::get(valueType()))
                       : hostileType(1);
    std::vector<Value> args;
    for (unsigned i = 0, e = choices.below(3); i < e; ++i)
      args.push_back(operand());
    return remember(sc::NewOp::create(builder, at, pointer, args));
  }
  case 2: {
    // Index entries name operands, possibly ones that do not exist.
    std::vector<Value> operands;
    for (unsigned i = 0, e = choices.below(3); i < e; ++i)
      operands.push_back(operand());
    std::vector<Attribute> args;
    for (unsigned i = 0, e = choices.below(4); i < e; ++i) {
      switch (choices.below(5)) {
      case 0:
        // Draws -1 to 3, while the call has at most two operands. Index 0 or 1 may name one, and
        // -1, 2 and 3 lie outside the list in every case.
        args.push_back(
            builder.getIndexAttr(static_cast<int64_t>(choices.below(5)) - 1));
        break;
      case 1:
        args.push_back(builder.getI32IntegerAttr(42));
        break;
      case 2:
        args.push_back(builder.getF32FloatAttr(1.5));
        break;
      case 3:
        args.push_back(emitc::OpaqueAttr::get(context, "OPAQUE"));
        break;
      default:
        args.push_back(builder.getStringAttr("s"));
      }
    }
    Type resultType = valueType();
    std::vector<Type> results(choices.below(3), resultType);
    // The generic state takes operands, results and attributes one by one, so a required attribute
    // can be left out here, which a typed create() would not allow.
    OperationState state(at, emitc::CallOpaqueOp::getOperationName());
    state.addOperands(operands);
    state.addTypes(results);
    state.addAttribute("callee", builder.getStringAttr(freshName("c")));
    if (choices.chance(60))
      state.addAttribute("args", builder.getArrayAttr(args));
    if (choices.chance(15))
      state.addAttribute("template_args", builder.getArrayAttr({}));
    Operation *call = builder.create(state);
    for (Value result : call->getResults())
      remember(result);
    return call->getNumResults() ? call->getResult(0) : operand();
  }
  case 3: {
    Value source = operand();
    return remember(emitc::CastOp::create(builder, at, valueType(), source));
  }
  case 4: {
    Value source = operand();
    return remember(emitc::AddressOfOp::create(
        builder, at, emitc::PointerType::get(valueType()), source));
  }
  case 5: {
    Value source = operand();
    return remember(emitc::DereferenceOp::create(
        builder, at, emitc::LValueType::get(valueType()), source));
  }
  case 6: {
    Attribute value;
    switch (choices.below(4)) {
    case 0:
      value = builder.getI32IntegerAttr(7);
      break;
    case 1:
      value = builder.getF64FloatAttr(0.25);
      break;
    case 2:
      value = emitc::OpaqueAttr::get(context, "NULL");
      break;
    default:
      value = builder.getStringAttr("str");
    }
    OperationState state(at, emitc::ConstantOp::getOperationName());
    state.addTypes(valueType());
    if (choices.chance(90))
      state.addAttribute("value", value);
    return remember(builder.create(state)->getResult(0));
  }
  case 7: {
    OperationState state(at, emitc::VariableOp::getOperationName());
    state.addTypes(emitc::LValueType::get(valueType()));
    if (choices.chance(60))
      state.addAttribute("value", builder.getI32IntegerAttr(3));
    if (choices.chance(70))
      state.addAttribute("name", choices.chance(80)
                                     ? Attribute(presentNameAttr("e"))
                                     : builder.getI32IntegerAttr(1));
    return remember(builder.create(state)->getResult(0));
  }
  case 8: {
    // No dialect defines this operation, so the context has to allow unregistered dialects before
    // a hostile design is built.
    OperationState state(at, "test.unknown");
    state.addOperands(operand());
    state.addTypes(valueType());
    for (unsigned i = 0, e = choices.below(2); i < e; ++i)
      addBlock(*state.addRegion());
    return remember(builder.create(state)->getResult(0));
  }
  case 9: {
    // A call whose callee names nothing, or something that is not a function.
    std::vector<Value> args;
    for (unsigned i = 0, e = choices.below(3); i < e; ++i)
      args.push_back(operand());
    OperationState state(at, sc::CallOp::getOperationName());
    state.addOperands(args);
    state.addTypes(valueType());
    // The callee is missing, names nothing, or is "M0". Names are numbered from 0, so M0 is a real
    // module when the first thing built is a module, and a call then resolves to a symbol that is
    // not a function.
    if (choices.chance(85))
      state.addAttribute(
          "callee", FlatSymbolRefAttr::get(context, choices.chance(50)
                                                        ? freshName("nowhere")
                                                        : std::string("M0")));
    return remember(builder.create(state)->getResult(0));
  }
  case 10: {
    std::vector<Value> args;
    for (unsigned i = 0, e = choices.below(2); i < e; ++i)
      args.push_back(operand());
    Value callee = operand();
    return remember(
        sc::CallIndirectOp::create(builder, at, valueType(), callee, args)
            ->getResult(0));
  }
  default: {
    Value channel = operand();
    return remember(
        sc::SignalReadOp::create(builder, at, valueType(), channel));
  }
  }
}

/// An emitc operator whose result has `type`, over operands built from the
/// scope.
Value Generator::emitcOperator(Type type, Scope &scope, unsigned depth) {
  Location at = nextLoc();
  auto operand = [&](Type of) { return expression(of, scope, depth); };
  if (choices.chance(15)) {
    Value condition = operand(builder.getI1Type());
    // Two declarators in one declaration are evaluated left to right, so the draws keep a fixed
    // order. As two arguments of create() they would not.
    Value whenTrue = operand(type), whenFalse = operand(type);
    return remember(emitc::ConditionalOp::create(builder, at, type, condition,
                                                 whenTrue, whenFalse));
  }
  // A one-bit result comes from a comparison or a logical operator. Both paths return, so the
  // arithmetic below never runs on i1.
  if (type.isInteger(1)) {
    if (choices.chance(50)) {
      Type compared = emitcIntegerType();
      auto predicate =
          static_cast<emitc::CmpPredicate>(choices.below(6)); // eq to ge
      Value lhs = operand(compared), rhs = operand(compared);
      return remember(
          emitc::CmpOp::create(builder, at, type, predicate, lhs, rhs));
    }
    static const char *logical[] = {"emitc.logical_and", "emitc.logical_or",
                                    "emitc.logical_not"};
    llvm::StringRef name = logical[choices.below(3)];
    OperationState state(at, name);
    state.addOperands(operand(type));
    // The negation takes one operand, the other two take a second.
    if (name != "emitc.logical_not")
      state.addOperands(operand(type));
    state.addTypes(type);
    return remember(builder.create(state)->getResult(0));
  }
  static const char *arithmetic[] = {"emitc.add",
                                     "emitc.sub",
                                     "emitc.mul",
                                     "emitc.div",
                                     "emitc.rem",
                                     "emitc.bitwise_and",
                                     "emitc.bitwise_or",
                                     "emitc.bitwise_xor",
                                     "emitc.bitwise_left_shift",
                                     "emitc.bitwise_right_shift",
                                     "emitc.bitwise_not",
                                     "emitc.unary_minus",
                                     "emitc.unary_plus"};
  // The position in the table decides the operand rules: 0 to 4 are add to rem, 5 to 7 the bitwise
  // pairs, 8 and 9 the shifts, 10 to 12 unary. Reordering the table means changing every
  // comparison with `kind` below.
  unsigned kind = choices.below(std::size(arithmetic));
  // Arithmetic, division, shift amounts and negation are undefined for some
  // values. In a design that must compile their operands are values that
  // C++ cannot know while compiling, or g++ would find the undefined
  // constant expressions and warn.
  bool undefinedSomewhere = kind <= 4 || kind == 11;
  // Hostile designs skip the precaution. In a compilable one a left shift (8) takes any expression
  // on the left but a runtime value as its amount, and a unary minus (11) takes a runtime value as
  // its only operand.
  auto checked = [&](bool risky) {
    return risky && !hostile() ? runtimeValue(type, scope) : operand(type);
  };
  OperationState state(at, arithmetic[kind]);
  state.addOperands(checked(undefinedSomewhere));
  if (kind < 10)
    state.addOperands(checked(undefinedSomewhere || kind >= 8));
  state.addTypes(type);
  return remember(builder.create(state)->getResult(0));
}

/// Ways to a value of `type` that only the running program knows: an
/// argument, a variable, a channel read or a load.
std::vector<std::function<Value()>> Generator::runtimeOptions(Type type,
                                                              Scope &scope) {
  // Each option yields a single value with no further expression inside, so this needs no depth.
  // The list is empty when nothing in scope has exactly this type, and callers have to handle
  // that.
  std::vector<std::function<Value()>> options;
  for (Value value : scope.plain)
    if (value.getType() == type)
      options.push_back([value] { return value; });
  // Ports and signals are compared by the type they carry, so a read from a port of an 8-bit type
  // fits where that 8-bit type is wanted.
  for (Value channel : scope.readable)
    if (sc::getChannelBaseTypeOrSelf(channel.getType()) == type)
      options.push_back([this, channel] {
        return remember(sc::SignalReadOp::create(builder, nextLoc(), channel));
      });
  for (Value place : scope.places)
    if (cast<emitc::LValueType>(place.getType()).getValueType() == type)
      options.push_back([this, place, type] {
        return remember(emitc::LoadOp::create(builder, nextLoc(), type, place));
      });
  return options;
}

/// One of the runtime options, or a fresh variable when there is none.
Value Generator::runtimeValue(Type type, Scope &scope) {
  std::vector<std::function<Value()>> options = runtimeOptions(type, scope);
  if (!options.empty())
    return pick(options)();
  // The variable has no initial value, so its use is still something the C++ compiler cannot fold
  // into a constant.
  return freshVariable(type, scope);
}

// Declares a variable without an initial value and adds it to the scope, so later expressions of
// the same type can reuse it. This makes it a last resort that works for any type, hostile ones
// included.
Value Generator::freshVariable(Type type, Scope &scope) {
  Value variable = remember(
      sc::VariableOp::create(builder, nextLoc(), type, nameAttr("v"), {}));
  scope.plain.push_back(variable);
  return variable;
}

/// An emitc operation with arbitrary operands, results, regions and
/// attributes, as unverified IR may hold it.
Operation *Generator::malformedEmitC(Scope &scope) {
  static const char *names[] = {
      "emitc.if",      "emitc.for",          "emitc.do",
      "emitc.switch",  "emitc.expression",   "emitc.return",
      "emitc.yield",   "emitc.load",         "emitc.assign",
      "emitc.call",    "emitc.func",         "emitc.declare_func",
      "emitc.global",  "emitc.get_global",   "emitc.verbatim",
      "emitc.member",  "emitc.subscript",    "emitc.conditional",
      "emitc.cmp",     "emitc.add",          "emitc.logical_not",
      "emitc.literal", "emitc.member_of_ptr"};
  // The generic state is filled without regard to the chosen name, so the operand, result and
  // region counts below rarely match what the operation defines.
  OperationState state(nextLoc(), names[choices.below(std::size(names))]);
  for (unsigned i = 0, e = choices.below(4); i < e; ++i)
    state.addOperands(anyValue());
  for (unsigned i = 0, e = choices.below(3); i < e; ++i)
    state.addTypes(valueType());
  // The attribute is drawn apart from the operation's name, so an emitc.for may carry cases, or an
  // emitc.call a predicate and no callee.
  switch (choices.below(5)) {
  case 0:
    state.addAttribute(
        "value", builder.getStringAttr(choices.chance(50) ? "{} {{ {}" : "{"));
    break;
  case 1:
    state.addAttribute("cases", builder.getDenseI64ArrayAttr({1, -1}));
    break;
  case 2:
    state.addAttribute("callee", FlatSymbolRefAttr::get(context, "nowhere"));
    break;
  case 3:
    state.addAttribute(
        "predicate",
        builder.getI64IntegerAttr(static_cast<int64_t>(choices.below(9))));
    break;
  default:
    break;
  }
  std::vector<Region *> regions;
  for (unsigned i = 0, e = choices.below(4); i < e; ++i)
    regions.push_back(state.addRegion());
  Operation *op = builder.create(state);
  // Results join the pool before the regions are filled, so an operation inside can end up using a
  // result of the operation that encloses it.
  for (Value result : op->getResults())
    remember(result);
  for (Region &region : op->getRegions()) {
    // Some regions stay without a block, which code calling front() on a region has to expect.
    if (choices.chance(30))
      continue;
    TypeRange arguments;
    Type argument = valueType();
    // A TypeRange only views its source. `argument` is therefore a local that outlives the
    // addBlock() call, and its type is drawn whether or not the block gets an argument.
    if (choices.chance(30))
      arguments = argument;
    Block *block = addBlock(region, arguments);
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(block);
    Scope inner = scope;
    // Shares the counter with emitcStatement(), so well-formed and malformed statements together
    // stay within three levels.
    if (statementNesting < 3) {
      ++statementNesting;
      statements(inner, choices.below(3));
      --statementNesting;
    }
    // The other blocks end without a terminator, or stay empty if no statement was built either.
    if (choices.chance(60)) {
      OperationState yield(nextLoc(), emitc::YieldOp::getOperationName());
      if (choices.chance(40))
        yield.addOperands(anyValue());
      builder.create(yield);
    }
  }
  return op;
}

/// Variables, assignments, if and for of emitc, well-typed.
void Generator::emitcStatement(Scope &scope) {
  Location at = nextLoc();
  switch (choices.below(4)) {
  case 0: {
    // The new place starts with a constant from 0 to 99 and joins scope.places, from where
    // assignments and loads pick it up.
    Type type = emitcIntegerType();
    auto variable = emitc::VariableOp::create(
        builder, at, emitc::LValueType::get(type),
        builder.getIntegerAttr(type, choices.below(100)));
    variable->setAttr("name", presentNameAttr("e"));
    scope.places.push_back(remember(variable));
    return;
  }
  case 1: {
    // Nothing to assign to yet, so no operation is built. The count given to statements() is thus
    // a number of attempts, not of operations.
    if (scope.places.empty())
      return;
    Value place = pick(scope.places);
    Type type = cast<emitc::LValueType>(place.getType()).getValueType();
    // The expression's operations are created while the arguments are evaluated, so they stand
    // above the assignment that uses them.
    emitc::AssignOp::create(builder, at, place, expression(type, scope, 2));
    return;
  }
  default:
    break;
  }
  // Past three levels neither if nor for is built. Each body asks for up to three more statements,
  // so without a limit the design could grow very deep.
  if (statementNesting >= 3)
    return;
  ++statementNesting;
  // Fills a region that already has a block with a terminator, inserting in front of it; calling
  // this first would fail. A for loop's block argument, its counter, becomes a plain value in the
  // copied scope, and the guard returns the builder to the outer block.
  auto nested = [&](Region &region) {
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPoint(region.front().getTerminator());
    Scope inner = scope;
    if (!region.front().args_empty())
      inner.plain.push_back(remember(region.front().getArgument(0)));
    statements(inner, 1 + choices.below(3));
  };
  if (choices.chance(50)) {
    bool withElse = choices.chance(50);
    // The condition is built in the enclosing block, before the if exists. The terminators are
    // added right after it, since nested() inserts in front of them.
    auto ifOp = emitc::IfOp::create(builder, at,
                                    expression(builder.getI1Type(), scope, 2),
                                    /*addThenBlock=*/true, withElse);
    emitc::IfOp::ensureTerminator(ifOp.getThenRegion(), builder, at);
    nested(ifOp.getThenRegion());
    if (withElse) {
      emitc::IfOp::ensureTerminator(ifOp.getElseRegion(), builder, at);
      nested(ifOp.getElseRegion());
    }
  } else {
    auto bound = [&](int64_t value) {
      return remember(emitc::ConstantOp::create(builder, nextLoc(),
                                                builder.getIndexType(),
                                                builder.getIndexAttr(value)));
    };
    // The loop counts from 0 to at most 3 in steps of 1, so it ends after three rounds at most,
    // and an upper bound of 0 gives a body that never runs.
    Value lower = bound(0), upper = bound(choices.below(4)), step = bound(1);
    auto forOp = emitc::ForOp::create(builder, at, lower, upper, step);
    nested(forOp.getRegion());
  }
  --statementNesting;
}

// The region takes ownership of the block. The insertion point does not move, so callers place the
// builder themselves. Arguments enter the pool of all values but not a scope, which is up to the
// caller.
Block *Generator::addBlock(Region &region, TypeRange arguments) {
  Block *block = new Block();
  region.push_back(block);
  for (Type type : arguments)
    remember(block->addArgument(type, nextLoc()));
  return block;
}

void Generator::statements(Scope &scope, unsigned count) {
  for (unsigned i = 0; i < count; ++i)
    statement(scope);
}

void Generator::statement(Scope &scope) {
  Location at = nextLoc();
  // Compilable designs draw from the first eight cases; the higher ones build IR that need not be
  // valid.
  switch (choices.below(hostile() ? 11 : 8)) {
  case 0: {
    Type type = valueType();
    // The initial value is built before the variable joins the scope, so a well-formed declaration
    // cannot refer to itself.
    Value init = choices.chance(70) ? expression(type, scope, 2) : Value();
    scope.plain.push_back(remember(
        sc::VariableOp::create(builder, at, type, nameAttr("v"), init)));
    return;
  }
  case 1: {
    std::vector<Value> variables;
    // `plain` also holds function arguments and loop counters. Only results of the SystemC
    // variable operation are taken as targets for an assignment.
    for (Value value : scope.plain)
      if (value.getDefiningOp<sc::VariableOp>())
        variables.push_back(value);
    if (variables.empty())
      return;
    Value dest = pick(variables);
    sc::AssignOp::create(builder, at, dest,
                         expression(dest.getType(), scope, 2));
    return;
  }
  case 2: {
    if (scope.writable.empty())
      return;
    Value dest = pick(scope.writable);
    // The value has the type the channel carries, not the channel's own type.
    sc::SignalWriteOp::create(
        builder, at, dest,
        expression(sc::getChannelBaseTypeOrSelf(dest.getType()), scope, 2));
    return;
  }
  case 3: {
    if (functions.empty())
      return;
    const FunctionInfo &function = pick(functions);
    FunctionType type = function.type;
    std::string name = function.name;
    std::vector<Value> args;
    for (Type input : type.getInputs())
      args.push_back(expression(input, scope, 1));
    // Called as a statement, with any number of results. They go into the pool of all values but
    // not into the scope, so a well-formed expression does not refer to them.
    for (Value result :
         sc::CallOp::create(builder, at, type.getResults(), name, args)
             ->getResults())
      remember(result);
    return;
  }
  case 4: {
    if (scope.handles.empty())
      return;
    // Member functions take no arguments and return nothing, so a handle from the scope is all
    // that is needed.
    sc::CallIndirectOp::create(builder, at, TypeRange(), pick(scope.handles),
                               ValueRange());
    return;
  }
  case 5: {
    // Values of any other kind are written at their uses only; this one is
    // written where it stands.
    if (!scope.inModule || !hostile())
      return;
    sc::SensitiveOp::create(builder, at, ValueRange{anyValue()});
    return;
  }
  case 6:
  case 7:
    emitcStatement(scope);
    return;
  case 8: {
    Value value = hostileExpression(scope, 3);
    if (choices.chance(50))
      sc::DeleteOp::create(builder, at, value);
    return;
  }
  case 9: {
    std::vector<Value> values;
    for (unsigned i = 0, e = choices.below(3); i < e; ++i)
      if (Value value = anyValue())
        values.push_back(value);
    // May land in the middle of a block or return values that do not match the function's type.
    sc::ReturnOp::create(builder, at, values);
    return;
  }
  case 10:
    malformedEmitC(scope);
    return;
  default: {
    OperationState state(at, "test.statement");
    if (Value value = anyValue())
      state.addOperands(value);
    builder.create(state);
    return;
  }
  }
}

/// Widths up to 200 bits, half of them where the printing changes: one
/// bit, the edges of 64-bit arithmetic, and the next power of two.
unsigned Generator::combWidth() {
  static const unsigned edges[] = {1, 63, 64, 65, 128};
  if (choices.chance(50))
    return edges[choices.below(std::size(edges))];
  return 1 + choices.below(200);
}

/// A SystemC type that holds `width` bits for comb: read from it, or
/// written into it when `writable`.
Type Generator::combStorageType(unsigned width, bool writable) {
  std::vector<Type> types = {sc::BigUIntType::get(context, width),
                             sc::BigIntType::get(context, width),
                             sc::BitVectorType::get(context, width)};
  // SystemC's native integers hold at most 64 bits; the other types take any width. A width of 1
  // with `writable` set offers all seven candidates, and 65 bits without it only the first three.
  if (width <= 64) {
    types.push_back(sc::UIntType::get(context, width));
    types.push_back(sc::IntType::get(context, width));
  }
  if (writable)
    types.push_back(sc::LogicVectorType::get(context, width));
  if (width == 1)
    types.push_back(sc::LogicType::get(context));
  return pick(types);
}

/// A `width`-bit comb value: a constant, a SystemC value converted, a
/// builtin value of that width, or a comb operation.
Value Generator::combValue(unsigned width, Scope &scope, unsigned depth) {
  if (twist(4))
    return malformedComb(scope);
  IntegerType type = builder.getIntegerType(width);
  // At depth 0 only the three leaf cases remain; the others go on to combOperation() with one
  // level less.
  switch (choices.below(depth == 0 ? 3 : 6)) {
  case 0:
    return constant(type);
  case 1: {
    // Depth 0 keeps expression() from building another comb value for the operand, so the
    // conversion reads from something in scope, a fresh variable or, in hostile designs, a twist.
    Value stored =
        expression(combStorageType(width, /*writable=*/false), scope, 0);
    return remember(
        korvo::comb::FromSystemCOp::create(builder, nextLoc(), type, stored));
  }
  case 2:
    // Only the widths of C++'s integers are types of their own.
    if (llvm::is_contained({1u, 8u, 16u, 32u, 64u}, width))
      return expression(type, scope, 0);
    return constant(type);
  default:
    return combOperation(width, scope, depth - 1);
  }
}

/// Every comb operation whose result is `width` bits wide, over operands
/// of the widths it allows.
Value Generator::combOperation(unsigned width, Scope &scope, unsigned depth) {
  Location at = nextLoc();
  auto operand = [&](unsigned of) { return combValue(of, scope, depth); };
  // The thirteen binary operations draw twice as often.
  unsigned kinds = width == 1 ? 9 : 7;
  switch (choices.below(kinds)) {
  case 0:
  case 1: {
    Value lhs = operand(width), rhs = operand(width);
    static const char *names[] = {
        "comb.add",  "comb.sub",  "comb.mul", "comb.divu", "comb.divs",
        "comb.modu", "comb.mods", "comb.and", "comb.or",   "comb.xor",
        "comb.shl",  "comb.shru", "comb.shrs"};
    OperationState state(at, names[choices.below(std::size(names))]);
    state.addOperands({lhs, rhs});
    // Both operands were asked for at `width` bits, so the type of the left one serves as the
    // result type. A twist in combValue() may break this, but only in hostile designs.
    state.addTypes(lhs.getType());
    return remember(builder.create(state)->getResult(0));
  }
  case 2: {
    Value condition = operand(1);
    Value whenTrue = operand(width), whenFalse = operand(width);
    return remember(korvo::comb::MuxOp::create(builder, at, condition, whenTrue,
                                               whenFalse));
  }
  case 3: {
    // Cut the width into up to four pieces, the first the highest bits.
    std::vector<unsigned> cuts = {0, width};
    for (unsigned i = 0, e = choices.below(4); i < e && width > 1; ++i)
      cuts.push_back(1 + choices.below(width - 1));
    // Sorting and removing duplicates leaves no empty piece. For 8 bits, cuts 3, 5 and 3 become 0,
    // 3, 5, 8, and the loop from the top gives pieces of 3, 2 and 3 bits. Without cuts there is
    // one piece of the full width.
    llvm::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<Value> pieces;
    for (size_t i = cuts.size() - 1; i > 0; --i)
      pieces.push_back(operand(cuts[i] - cuts[i - 1]));
    return remember(korvo::comb::ConcatOp::create(
        builder, at, builder.getIntegerType(width), pieces));
  }
  case 4: {
    unsigned inputWidth = width + choices.below(70);
    Value input = operand(inputWidth);
    // The highest low bit allowed is inputWidth - width, so the slice stays inside the input.
    // Taking 8 bits out of 12 allows 0 to 4, and 4 selects bits 4 to 11.
    return remember(korvo::comb::ExtractOp::create(
        builder, at, builder.getIntegerType(width), input,
        choices.below(inputWidth - width + 1)));
  }
  case 5: {
    // The input has to divide the width evenly: 12 bits can be made from 1, 2, 3, 4, 6 or 12.
    // Since 1 divides everything the list is never empty, and the full width means a single copy.
    std::vector<unsigned> divisors;
    for (unsigned d = 1; d <= width; ++d)
      if (width % d == 0)
        divisors.push_back(d);
    Value input = operand(pick(divisors));
    return remember(korvo::comb::ReplicateOp::create(
        builder, at, builder.getIntegerType(width), input));
  }
  case 6:
    // Through SystemC storage and back.
    if (depth > 0) {
      // The storage is read back at once, so it has to be one of the types comb can read from,
      // hence writable is false. The round trip must keep all `width` bits.
      Type storage = combStorageType(width, /*writable=*/false);
      Value value = operand(width);
      Value stored = remember(
          korvo::comb::ToSystemCOp::create(builder, at, storage, value));
      return remember(korvo::comb::FromSystemCOp::create(
          builder, nextLoc(), builder.getIntegerType(width), stored));
    }
    return operand(width);
  case 7: {
    // The operands' width is drawn on its own, as the result is one bit whatever was compared.
    // Both sides have to share it.
    unsigned compared = combWidth();
    Value lhs = operand(compared), rhs = operand(compared);
    auto predicate = static_cast<korvo::comb::ICmpPredicate>(choices.below(10));
    return remember(
        korvo::comb::ICmpOp::create(builder, at, predicate, lhs, rhs));
  }
  default:
    return remember(
        korvo::comb::ParityOp::create(builder, at, operand(combWidth())));
  }
}

/// comb operations that break its rules, as unverified IR may hold them:
/// operands of other widths or of no integer type, extracts outside their
/// input, a concat of nothing, replications the input does not divide,
/// conversions of the wrong width, predicates and bit positions missing or
/// out of range.
Value Generator::malformedComb(Scope &scope) {
  static const char *names[] = {
      "comb.add",       "comb.sub",       "comb.mul",    "comb.divu",
      "comb.divs",      "comb.modu",      "comb.mods",   "comb.and",
      "comb.or",        "comb.xor",       "comb.shl",    "comb.shru",
      "comb.shrs",      "comb.icmp",      "comb.mux",    "comb.concat",
      "comb.extract",   "comb.replicate", "comb.parity", "comb.from_systemc",
      "comb.to_systemc"};
  OperationState state(nextLoc(), names[choices.below(std::size(names))]);
  for (unsigned i = 0, e = choices.below(4); i < e; ++i)
    state.addOperands(choices.chance(70) ? combValue(combWidth(), scope, 0)
                                         : anyValue());
  // Nine times out of ten there is one result; otherwise none, one or two.
  for (unsigned i = 0, e = choices.chance(90) ? 1 : choices.below(3); i < e;
       ++i)
    state.addTypes(choices.chance(80)
                       ? Type(builder.getIntegerType(combWidth()))
                       : valueType());
  if (choices.chance(80))
    state.addAttribute("predicate",
                       builder.getI64IntegerAttr(choices.below(12)));
  // Covers -20 to 279, so both negative positions and ones beyond most inputs occur.
  if (choices.chance(80))
    state.addAttribute("lowBit",
                       builder.getI32IntegerAttr(
                           static_cast<int32_t>(choices.below(300)) - 20));
  Operation *op = builder.create(state);
  for (Value result : op->getResults())
    remember(result);
  return op->getNumResults() ? op->getResult(0) : anyValue();
}

void Generator::function() {
  std::string name = freshName("f");
  std::vector<Type> inputs;
  for (unsigned i = 0, e = choices.below(4); i < e; ++i)
    inputs.push_back(valueType());
  std::vector<Type> results;
  if (choices.chance(60))
    results.push_back(valueType());
  // A second result, which the body does not supply: the final return carries only the first.
  if (twist())
    results.push_back(valueType());
  FunctionType type = FunctionType::get(context, inputs, results);

  bool definition = !choices.chance(20);
  std::vector<Attribute> names;
  // A definition needs one name per input. A bare declaration may go without any, and half of them
  // do.
  if (definition || choices.chance(50))
    for (size_t i = 0; i < inputs.size(); ++i)
      names.push_back(presentNameAttr("a"));
  // A name too few here, and below an entry that is not a string: code that walks names and inputs
  // together meets lists of unequal length or of the wrong kind.
  if (twist() && !names.empty())
    names.pop_back();
  if (twist())
    names.push_back(builder.getI32IntegerAttr(0));

  UnitAttr externC = choices.chance(25) ? builder.getUnitAttr() : UnitAttr();
  ArrayAttr argNames = twist(3) ? ArrayAttr() : builder.getArrayAttr(names);
  TypeAttr typeAttr = twist(3) ? TypeAttr() : TypeAttr::get(type);
  auto func =
      sc::FuncOp::create(builder, nextLoc(), builder.getStringAttr(name),
                         typeAttr, argNames, externC);
  // A function may call itself: its name is known from its head on.
  functions.push_back({name, type});
  if (!definition)
    return;

  OpBuilder::InsertionGuard guard(builder);
  // A twisted body has no arguments although the function type lists inputs.
  Block *body =
      addBlock(func.getBody(), twist() ? TypeRange() : TypeRange(inputs));
  builder.setInsertionPointToEnd(body);
  Scope scope;
  // The scope is filled from the block and not from `inputs`, so it stays right when a twist has
  // left the arguments out.
  for (BlockArgument arg : body->getArguments())
    scope.plain.push_back(arg);
  statements(scope, choices.below(6));
  if (!results.empty()) {
    // The value's locations come before the return's.
    Value value = expression(results.front(), scope, 2);
    // Only the first result is returned. A function without results gets an explicit empty return
    // some of the time.
    sc::ReturnOp::create(builder, nextLoc(), value);
  } else if (choices.chance(30)) {
    sc::ReturnOp::create(builder, nextLoc(), ValueRange());
  }
}

void Generator::bind(Value instance, const ModuleInfo &info, Scope &scope,
                     Block *moduleBody) {
  for (const auto &[portName, portType] : info.ports) {
    // Leaves about a third of the ports unbound, so partly connected instances occur too.
    if (!choices.chance(70))
      continue;
    Type base = sc::getChannelBaseTypeOrSelf(portType);
    bool childIn = isa<sc::InputType>(portType);
    // Signals suit every port; a parent port suits a child port of its
    // direction, and any parent port suits a child input.
    std::vector<Value> channels;
    // Signals and inout ports are in both lists, so they can be entered twice and are then picked
    // more often than a port of one direction.
    for (Value channel : scope.readable)
      if (sc::getChannelBaseTypeOrSelf(channel.getType()) == base &&
          (childIn || !isa<sc::InputType>(channel.getType())))
        channels.push_back(channel);
    for (Value channel : scope.writable)
      if (sc::getChannelBaseTypeOrSelf(channel.getType()) == base &&
          !isa<sc::InputType>(channel.getType()))
        channels.push_back(channel);
    Value channel;
    if (twist())
      channel = anyValue();
    else if (!channels.empty())
      channel = pick(channels);
    else {
      OpBuilder::InsertionGuard guard(builder);
      // The builder stands inside the constructor at this point, but a signal is a member and
      // belongs to the module's body. The guard puts the insertion point back for the bind that
      // follows.
      builder.setInsertionPointToStart(moduleBody);
      channel = remember(sc::SignalOp::create(
          builder, nextLoc(), sc::SignalType::get(context, base),
          builder.getStringAttr(freshName("s")), UnitAttr()));
      // The caller's own scope is extended, so later bindings and the member functions, whose
      // bodies are built afterwards, can use the new signal.
      scope.readable.push_back(channel);
      scope.writable.push_back(channel);
    }
    sc::BindPortOp::create(builder, nextLoc(), instance, channel,
                           twist() ? StringAttr()
                                   : builder.getStringAttr(portName));
  }
}

void Generator::module() {
  std::string name = freshName("M");
  ModuleInfo info{name, {}, false};
  std::vector<Attribute> portNames;
  std::vector<Type> portTypes;
  for (unsigned i = 0, e = choices.below(5); i < e; ++i) {
    Type base = valueType();
    Type type;
    switch (choices.below(3)) {
    case 0:
      type = sc::InputType::get(context, base);
      break;
    case 1:
      type = sc::OutputType::get(context, base);
      break;
    default:
      type = sc::InOutType::get(context, base);
    }
    if (twist())
      type = hostileType(2);
    // The same name goes into the attribute and into `info`, where bind() looks it up. A twist
    // below may shorten the attribute, but `info` keeps every port.
    std::string portName = freshName("p");
    portNames.push_back(builder.getStringAttr(portName));
    portTypes.push_back(type);
    info.ports.push_back({portName, type});
  }
  if (twist() && !portNames.empty())
    portNames.pop_back();
  if (twist())
    portNames.push_back(builder.getI64IntegerAttr(5));

  auto moduleOp = sc::SCModuleOp::create(
      builder, nextLoc(), builder.getStringAttr(name),
      twist(3) ? ArrayAttr() : builder.getArrayAttr(portNames));
  Block *body = addBlock(moduleOp.getBody(), portTypes);
  if (twist(3))
    addBlock(moduleOp.getBody());

  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToEnd(body);
  Scope scope;
  scope.inModule = true;
  for (BlockArgument port : body->getArguments()) {
    // An inout port passes both tests and can be read as well as written. A port whose type a
    // twist replaced may pass neither and is then reached only through anyValue().
    if (isa<sc::InputType, sc::InOutType>(port.getType()))
      scope.readable.push_back(port);
    if (isa<sc::OutputType, sc::InOutType>(port.getType()))
      scope.writable.push_back(port);
  }

  for (unsigned i = 0, e = choices.below(4); i < e; ++i) {
    Type type = sc::SignalType::get(context, valueType());
    if (twist())
      type = hostileType(2);
    UnitAttr named = choices.chance(50) ? builder.getUnitAttr() : UnitAttr();
    StringAttr signalName = nameAttr("s");
    Value signal = remember(
        sc::SignalOp::create(builder, nextLoc(), type, signalName, named));
    // Added even when a twist gave it a type that is no signal, so reads and writes of odd values
    // follow from it.
    scope.readable.push_back(signal);
    scope.writable.push_back(signal);
  }

  // Only a module without a constructor can be a member: C++ default-
  // constructs it, while SC_CTOR declares a constructor that takes a name.
  std::vector<std::pair<Value, ModuleInfo>> instances;
  std::vector<ModuleInfo> candidates;
  // `modules` receives this module only at the end, so it cannot contain itself. Hostile designs
  // also take modules that C++ could not default-construct.
  for (const ModuleInfo &other : modules)
    if (other.instantiable || hostile())
      candidates.push_back(other);
  // Without candidates the count is 0 and no number is drawn, which also keeps pick() away from an
  // empty list.
  for (unsigned i = 0, e = candidates.empty() ? 0 : choices.below(3); i < e;
       ++i) {
    const ModuleInfo &other = pick(candidates);
    Value instance = remember(sc::InstanceDeclOp::create(
        builder, nextLoc(), sc::ModuleType::get(context, other.name),
        nameAttr("u")));
    instances.push_back({instance, other});
  }

  // The functions are declared first and filled at the end. The constructor can register their
  // handles, and each body can call any of them and use the signals that bind() adds in between.
  std::vector<sc::SCFuncOp> members;
  for (unsigned i = 0, e = choices.below(4); i < e; ++i) {
    auto member = sc::SCFuncOp::create(
        builder, nextLoc(), FunctionType::get(context, {}, {}), nameAttr("h"));
    if (!twist(3))
      addBlock(member.getBody());
    members.push_back(member);
    scope.handles.push_back(remember(member.getHandle()));
  }

  // Registering processes and binding ports can happen only in a constructor, so having members or
  // instances forces one.
  bool hasCtor = !members.empty() || !instances.empty() || choices.chance(40);
  if (hasCtor) {
    auto ctor = sc::CtorOp::create(builder, nextLoc());
    OpBuilder::InsertionGuard ctorGuard(builder);
    builder.setInsertionPointToEnd(addBlock(ctor.getBody()));
    for (Value handle : scope.handles) {
      // Some functions are not registered and remain plain member functions, reachable through
      // calls alone.
      if (!choices.chance(80))
        continue;
      if (choices.chance(50))
        sc::MethodOp::create(builder, nextLoc(), handle);
      else
        sc::ThreadOp::create(builder, nextLoc(), handle);
      // In SystemC a sensitivity list applies to the process registered last, so it has to follow
      // directly. The list may be empty.
      std::vector<Value> sensitivities;
      for (unsigned i = 0, e = choices.below(4); i < e; ++i) {
        std::vector<Value> channels = scope.readable;
        llvm::append_range(channels, scope.writable);
        if (!channels.empty())
          sensitivities.push_back(pick(channels));
      }
      if (twist())
        sensitivities.push_back(anyValue());
      sc::SensitiveOp::create(builder, nextLoc(), sensitivities);
    }
    for (auto &[instance, other] : instances)
      bind(instance, other, scope, body);
    // Works on the module's own scope and not on a copy, so values made in the constructor can be
    // named in the destructor and member functions below.
    if (hostile())
      statements(scope, choices.below(3));
  }

  if (choices.chance(15)) {
    auto destructor = sc::DestructorOp::create(builder, nextLoc());
    OpBuilder::InsertionGuard dtorGuard(builder);
    builder.setInsertionPointToEnd(addBlock(destructor.getBody()));
    Scope inner = scope;
    statements(inner, choices.below(3));
  }

  for (sc::SCFuncOp member : members) {
    Region &region = member.getBody();
    // A twist left this function without a body, so it remains a declaration.
    if (region.empty())
      continue;
    OpBuilder::InsertionGuard memberGuard(builder);
    builder.setInsertionPointToEnd(&region.front());
    Scope inner = scope;
    statements(inner, choices.below(6));
  }

  // Set before the push, which stores a copy: later modules see the final answer.
  info.instantiable = !hasCtor;
  modules.push_back(info);
}

/// Rewires what was built, keeping the IR memory-safe: operands swapped for
/// any value (cycles included), dropped or added, operations moved to other
/// blocks, attributes dropped or replaced.
void Generator::mutate() {
  std::vector<Operation *> ops;
  // The operations are collected before anything changes, because moving them during the walk
  // would disturb it. Nothing below erases an operation, so the pointers stay valid. The top
  // module is left out and cannot itself be moved or altered.
  top.walk([&](Operation *op) {
    if (op != top.getOperation())
      ops.push_back(op);
  });
  if (ops.empty())
    return;
  for (unsigned i = 0, e = choices.below(6); i < e; ++i) {
    Operation *op = pick(ops);
    switch (choices.below(7)) {
    case 0:
      // The value may be the operation's own result or come from a later one, so following
      // operands can lead round in a circle.
      if (op->getNumOperands() != 0)
        if (Value value = anyValue())
          op->setOperand(choices.below(op->getNumOperands()), value);
      break;
    case 5:
      // Operand counts that the definition does not allow.
      if (op->getNumOperands() != 0)
        op->eraseOperand(choices.below(op->getNumOperands()));
      break;
    case 6:
      if (Value value = anyValue())
        op->insertOperands(op->getNumOperands(), value);
      break;
    case 1: {
      // An operation that feeds itself, directly or through its operand.
      if (op->getNumOperands() != 0 && op->getNumResults() != 0)
        op->setOperand(0, op->getResult(0));
      break;
    }
    case 2: {
      Operation *other = pick(ops);
      // An operation cannot be moved in front of itself or into its own regions: that would cut it
      // off from the module and make a loop of parents.
      if (other != op && !op->isAncestor(other))
        op->moveBefore(other);
      break;
    }
    case 3: {
      ArrayRef<NamedAttribute> attrs = op->getAttrDictionary().getValue();
      // Any attribute may go, including ones the operation requires.
      if (!attrs.empty())
        op->removeAttr(attrs[choices.below(attrs.size())].getName());
      break;
    }
    default: {
      static const char *names[] = {"name",     "sym_name", "portNames",
                                    "argNames", "callee",   "value"};
      Attribute value =
          choices.chance(50)
              ? Attribute(builder.getI32IntegerAttr(9))
              : Attribute(builder.getArrayAttr({builder.getUnitAttr()}));
      // Puts an integer or an array in place of what is usually a string, symbol or list, so the
      // reader's type assumption fails. The name need not belong to the operation at all.
      op->setAttr(names[choices.below(std::size(names))], value);
    }
    }
  }
}

/// A long use-def chain, for the printer's nesting limit.
void Generator::deepChain() {
  // Between 100 and 3099 accesses, each taking the one before as its object. They are built in a
  // loop, so the depth burdens the code that prints the chain and not this function.
  Value value = constant(builder.getI32Type());
  for (unsigned i = 0, e = 100 + choices.below(3000); i < e; ++i)
    value =
        sc::MemberAccessOp::create(builder, nextLoc(), builder.getI32Type(),
                                   value, "next", sc::MemberAccessKind::Dot);
  remember(value);
}

/// Nested bodies: a module in a constructor in a module, and so on.
void Generator::deepNest() {
  OpBuilder::InsertionGuard guard(builder);
  for (unsigned i = 0, e = 10 + choices.below(200); i < e; ++i) {
    Operation *op;
    // Even levels are modules and odd ones constructors, 10 to 209 in all. The builder moves into
    // each new block, so the next operation lands inside the last; the guard brings it back to
    // where it started.
    if (i % 2 == 0)
      op = sc::SCModuleOp::create(builder, nextLoc(),
                                  builder.getStringAttr(freshName("N")),
                                  builder.getArrayAttr({}));
    else
      op = sc::CtorOp::create(builder, nextLoc());
    builder.setInsertionPointToEnd(addBlock(op->getRegion(0)));
  }
}

void Generator::run() {
  // The dialects have to be loaded before the first of their operations or types is created in
  // this context.
  context->loadDialect<korvo::hw::HWDialect, korvo::comb::CombDialect,
                       sc::SystemCDialect, emitc::EmitCDialect>();
  builder.setInsertionPointToEnd(top.getBody());
  emitc::IncludeOp::create(builder, nextLoc(), "systemc.h",
                           /*is_standard_include=*/true);
  if (twist())
    emitc::IncludeOp::create(builder, nextLoc(), "odd\"name>",
                             choices.chance(50));

  // One to six functions and modules, in draw order. Calls and instances refer back to what is
  // already built, so the first one can at most call itself.
  for (unsigned i = 0, e = 1 + choices.below(6); i < e; ++i) {
    if (choices.chance(40))
      function();
    else
      module();
  }
  if (!hostile())
    return;
  if (choices.chance(10))
    deepChain();
  if (choices.chance(10))
    deepNest();
  if (choices.chance(50)) {
    // Statements at the top level, outside any function or module, with an empty scope. Earlier
    // guards have returned the builder to the end of the top block.
    Scope scope;
    statements(scope, choices.below(4));
  }
  // Runs last because the building steps rely on the shape of what they made, such as blocks with
  // terminators and places of lvalue type, and mutations break such assumptions.
  mutate();
}

} // namespace

// The generator lives for this one call, so names and lines start from zero each time. With the
// same choices and kind, the same design is built into `module`, which the caller goes on owning.
void korvo::reliability::buildRandomDesign(ModuleOp module, Choices &choices,
                                           DesignKind kind) {
  Generator(module, choices, kind).run();
}
