//===- CombReliabilityTest.cpp - Comb IR the verifier never saw -----------===//
//
// The comb patterns decide a value's C++ form by looking at the operations
// that produce its operands. Unverified IR may give those producers any
// shape, close them into cycles or chain them without end; the export must
// still finish, report and never read past what is there.
//
//===----------------------------------------------------------------------===//

#include "TestSupport.h"

#include "systemc-export/ExportSystemC.h"

#include "korvo/Dialect/Comb/CombOps.h"
#include "korvo/Dialect/HW/HWOps.h"
#include "korvo/Dialect/RegisterDialects.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/IR/Builders.h"

#include "gtest/gtest.h"

#include <string>

using namespace mlir;
namespace sc = korvo::systemc;
namespace comb = korvo::comb;
using korvo::testing::DiagnosticLog;

namespace {

class CombReliabilityTest : public ::testing::Test {
protected:
  CombReliabilityTest() : builder(&context) {
    DialectRegistry registry;
    korvo::registerKorvoDialects(registry);
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
    loc = builder.getUnknownLoc();
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
  }

  /// Starts `uint32_t f(uint32_t a)` and returns its argument.
  Value beginFunction() {
    Type i32 = builder.getI32Type();
    auto func = sc::FuncOp::create(builder, loc, "f",
                                   builder.getFunctionType({i32}, {i32}),
                                   builder.getStrArrayAttr({"a"}));
    return builder.createBlock(&func.getBody(), {}, {i32}, {loc})
        ->getArgument(0);
  }

  /// Starts the body of a module's method `f`.
  void beginMethod() {
    auto func = sc::SCFuncOp::create(builder, loc, "f");
    if (func.getBody().empty())
      builder.createBlock(&func.getBody());
    builder.setInsertionPointToEnd(&func.getBody().front());
  }

  /// An operation built without the verifier's help.
  Value raw(StringRef name, ValueRange operands, Type result,
            ArrayRef<NamedAttribute> attrs = {}) {
    OperationState state(loc, name);
    state.addOperands(operands);
    state.addTypes(result);
    state.addAttributes(attrs);
    return builder.create(state)->getResult(0);
  }

  struct Exported {
    bool failed;
    std::string text;
    std::vector<std::string> errors;
  };

  Exported exportModule() {
    DiagnosticLog log(context);
    Exported result;
    llvm::raw_string_ostream os(result.text);
    result.failed = failed(korvo::ExportSystemC::exportSystemC(*module, os));
    result.errors = log.messages;
    return result;
  }

  MLIRContext context;
  OpBuilder builder;
  Location loc = UnknownLoc::get(&context);
  OwningOpRef<ModuleOp> module;
};

bool contains(const std::string &text, StringRef part) {
  return text.find(part.str()) != std::string::npos;
}

/// A chain of single-operand concatenations, which print their operand
/// unchanged, prints in full at 100,000 and stops at the nesting limit beyond
/// it; a chain of 100,000 sums, each using the previous one twice, stops at
/// the expansion budget. Each failure is one error, in a complete frame.
TEST_F(CombReliabilityTest, LongChains) {
  using korvo::ExportSystemC::EmissionPrinter;
  struct Case {
    bool passThrough;
    unsigned length;
    const char *error;
  } cases[] = {
      {true, 100000, nullptr},
      {true, EmissionPrinter::maxNestingDepth + 100, "nesting deeper than"},
      {false, 100000, "expand too often"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    Value value = beginFunction();
    for (unsigned i = 0; i < c.length; ++i)
      value = c.passThrough
                  ? comb::ConcatOp::create(builder, loc, ValueRange{value})
                        .getResult()
                  : comb::AddOp::create(builder, loc, value, value).getResult();
    sc::ReturnOp::create(builder, loc, value);
    Exported result = exportModule();
    EXPECT_TRUE(contains(result.text, "#endif // STDOUT_H"));
    if (!c.error) {
      EXPECT_FALSE(result.failed);
      EXPECT_TRUE(result.errors.empty());
      EXPECT_FALSE(contains(result.text, "<<"));
      continue;
    }
    EXPECT_TRUE(result.failed);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_TRUE(contains(result.errors[0], c.error)) << result.errors[0];
  }
}

/// A module body is a graph region, so its values may use one another in a
/// cycle; pass-throughs in a cycle must not be followed for ever.
TEST_F(CombReliabilityTest, Cycles) {
  Type i12 = builder.getIntegerType(12);
  auto scModule =
      sc::SCModuleOp::create(builder, loc, "M", builder.getArrayAttr({}));
  builder.createBlock(&scModule.getBody());
  Value placeholder = raw("test.placeholder", {}, i12);
  Value first = raw("comb.concat", placeholder, i12);
  Value second =
      raw("comb.extract", first, i12,
          {builder.getNamedAttr("lowBit", builder.getI32IntegerAttr(0))});
  placeholder.replaceAllUsesWith(second);
  placeholder.getDefiningOp()->erase();
  Value added = comb::AddOp::create(builder, loc, second, first);
  auto to = comb::ToSystemCOp::create(builder, loc,
                                      sc::UIntType::get(&context, 12), added);
  auto signal = sc::SignalOp::create(
      builder, loc,
      sc::SignalType::get(&context, sc::UIntType::get(&context, 12)), "s",
      false);
  beginMethod();
  sc::SignalWriteOp::create(builder, loc, signal, to);

  Exported result = exportModule();
  EXPECT_TRUE(result.failed);
  EXPECT_FALSE(result.errors.empty());
  EXPECT_TRUE(contains(result.text, "s.write("));
}

/// A pass-through that is its own operand nests to the printer's limit;
/// each level finds the cycle at once instead of walking it to the step
/// limit, which took the structure-aware fuzzer past its timeout.
TEST_F(CombReliabilityTest, PassThroughOfItself) {
  Type i16 = builder.getIntegerType(16);
  auto scModule = sc::SCModuleOp::create(builder, loc, "M",
                                         builder.getStrArrayAttr({"out"}));
  Value out = builder
                  .createBlock(&scModule.getBody(), {},
                               {sc::OutputType::get(&context, i16)}, {loc})
                  ->getArgument(0);
  Value placeholder = raw("test.placeholder", {}, i16);
  Value concat = raw("comb.concat", placeholder, i16);
  placeholder.replaceAllUsesWith(concat);
  placeholder.getDefiningOp()->erase();
  beginMethod();
  sc::SignalWriteOp::create(builder, loc, out, concat);

  Exported result = exportModule();
  EXPECT_TRUE(result.failed);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_TRUE(contains(result.errors[0], "nesting deeper than"))
      << result.errors[0];
  EXPECT_TRUE(contains(result.text, "out.write("));
  EXPECT_TRUE(contains(result.text, "#endif // STDOUT_H"));
}

/// Wrong types, missing attributes and missing operands are reported where
/// they stand; the rest of the function is still written.
TEST_F(CombReliabilityTest, UnverifiedOperations) {
  Value a = beginFunction();
  Type i32 = builder.getI32Type();
  Value floats = raw("comb.add", {a, a}, builder.getF32Type());
  Value fromFloats =
      raw("comb.extract", floats, i32,
          {builder.getNamedAttr("lowBit", builder.getI32IntegerAttr(0))});
  Value noLowBit = raw("comb.extract", a, i32);
  Value noPredicate = raw("comb.icmp", {a, a}, builder.getI1Type());
  Value empty = raw("comb.concat", {}, i32);
  Value notStorage = raw("comb.from_systemc", a, i32);
  Value intoIndex = raw("comb.to_systemc", a, builder.getIndexType());
  Value misfit = raw("comb.mux", {a}, i32);
  sc::VariableOp::create(builder, loc, i32, "v", notStorage);
  sc::VariableOp::create(builder, loc, builder.getIndexType(), "w", intoIndex);
  Value mux = comb::MuxOp::create(builder, loc, noPredicate, empty, misfit);
  Value sum = comb::XorOp::create(
      builder, loc, comb::XorOp::create(builder, loc, mux, fromFloats),
      noLowBit);
  sc::ReturnOp::create(builder, loc, sum);

  Exported result = exportModule();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{
                "'comb.mux' has 1 operands and 1 results, which its definition "
                "does not allow",
                "'comb.from_systemc' op cannot read this type as an integer",
                "'comb.to_systemc' op cannot write an integer into this type",
                "'comb.icmp' op requires attribute 'predicate'",
                "'comb.concat' op needs an operand",
                "inlining not supported for value '%7 = \"comb.mux\"(%arg0) : "
                "(i32) -> i32'\n",
                "'comb.extract' op operands and results must be integers of at "
                "least 1 bit",
                "'comb.extract' op requires attribute 'lowBit'"}));
  EXPECT_TRUE(contains(result.text,
                       "<<ERROR (cannot read this type as an integer)>>;"));
  EXPECT_TRUE(contains(result.text, "return "));
}

/// Operands made by unregistered operations, which have no dialect, in the
/// places that ask which dialect made an operand. Found by the
/// structure-aware fuzzer.
TEST_F(CombReliabilityTest, OperandsOfUnregisteredOperations) {
  context.allowUnregisteredDialects();
  Value a = beginFunction();
  Type i32 = builder.getI32Type();
  Value unknown = raw("test.unknown", {}, i32);
  Value condition = raw("test.condition", {}, builder.getI1Type());
  Value mux = comb::MuxOp::create(builder, loc, condition, unknown, a);
  Value sum = comb::AddOp::create(builder, loc, mux, unknown);
  sc::ReturnOp::create(builder, loc, sum);

  Exported result = exportModule();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(
      result.errors,
      (std::vector<std::string>{
          "no emission pattern found for 'test.unknown'\n",
          "no emission pattern found for 'test.condition'\n",
          "inlining not supported for value '%1 = \"test.condition\"() : "
          "() -> i1'\n",
          "inlining not supported for value '%0 = \"test.unknown\"() : () "
          "-> i32'\n"}));
  EXPECT_TRUE(contains(result.text, "return "));
}

} // namespace
