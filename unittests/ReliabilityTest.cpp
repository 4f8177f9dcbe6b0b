//===- ReliabilityTest.cpp - Deep, explosive and unverified inputs --------===//
//
// Inputs whose nesting or expansion would otherwise take the printer's
// recursion beyond any stack or its output beyond any size, and IR that
// skipped the verifier, which the patterns must not read past.
//
//===----------------------------------------------------------------------===//

#include "../fuzz/RandomDesign.h"
#include "TestSupport.h"

#include "systemc-export/ExportSystemC.h"

#include "korvo/Dialect/RegisterDialects.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"

#include "gtest/gtest.h"

#include <functional>
#include <string>

using namespace mlir;
namespace sc = korvo::systemc;
using korvo::ExportSystemC::EmissionPrinter;
using korvo::testing::DiagnosticLog;

namespace {

class ReliabilityTest : public ::testing::Test {
protected:
  ReliabilityTest() {
    DialectRegistry registry;
    korvo::registerKorvoDialects(registry);
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
  }

  struct Exported {
    bool failed;
    std::string text;
    std::vector<std::string> errors;
  };

  /// An empty module, with `builder` inserting at the end of its body.
  OwningOpRef<ModuleOp> emptyModule(OpBuilder &builder) {
    OwningOpRef<ModuleOp> module = ModuleOp::create(builder.getUnknownLoc());
    builder.setInsertionPointToEnd(module->getBody());
    return module;
  }

  Exported exportModule(ModuleOp module) {
    DiagnosticLog log(context);
    Exported result;
    llvm::raw_string_ostream os(result.text);
    result.failed = failed(korvo::ExportSystemC::exportSystemC(module, os));
    result.errors = log.messages;
    return result;
  }

  /// A module holding `void f(uint32_t a) { return <chain>; }`, the chain
  /// being `length` operations that each take the previous value.
  OwningOpRef<ModuleOp>
  chainModule(unsigned length,
              const std::function<Value(OpBuilder &, Value)> &link) {
    OpBuilder builder(&context);
    Location loc = builder.getUnknownLoc();
    OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    Type i32 = builder.getI32Type();
    auto func = sc::FuncOp::create(builder, loc, "f",
                                   builder.getFunctionType({i32}, {i32}),
                                   builder.getStrArrayAttr({"a"}));
    Block *body = builder.createBlock(&func.getBody(), {}, {i32}, {loc});
    Value value = body->getArgument(0);
    for (unsigned i = 0; i < length; ++i)
      value = link(builder, value);
    sc::ReturnOp::create(builder, loc, value);
    return module;
  }

  /// `depth` definitions nested in each other's bodies, the innermost
  /// returning.
  OwningOpRef<ModuleOp> nestedModule(unsigned depth) {
    OpBuilder builder(&context);
    Location loc = builder.getUnknownLoc();
    OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    for (unsigned i = 0; i < depth; ++i) {
      auto func = sc::FuncOp::create(builder, loc, "f" + std::to_string(i),
                                     builder.getFunctionType({}, {}),
                                     builder.getStrArrayAttr({}));
      builder.createBlock(&func.getBody());
    }
    sc::ReturnOp::create(builder, loc, ValueRange());
    return module;
  }

  MLIRContext context;
};

const std::string tooDeep = "nesting deeper than " +
                            std::to_string(EmissionPrinter::maxNestingDepth) +
                            " levels cannot be emitted";

Value memberAccess(OpBuilder &builder, Value object) {
  return sc::MemberAccessOp::create(builder, builder.getUnknownLoc(),
                                    object.getType(), object, "m",
                                    sc::MemberAccessKind::Dot);
}

/// Long chains of casts, member accesses and calls feeding calls: at the
/// limit, far deeper than the caller's stack would take, they print in full;
/// beyond it they stop at the limit with one diagnostic, one placeholder and
/// the complete frame.
TEST_F(ReliabilityTest, ExpressionChains) {
  std::vector<std::pair<const char *, std::function<Value(OpBuilder &, Value)>>>
      links = {
          {"member access", memberAccess},
          {"cast",
           [](OpBuilder &builder, Value value) -> Value {
             return emitc::CastOp::create(builder, builder.getUnknownLoc(),
                                          value.getType(), value);
           }},
          {"call",
           [](OpBuilder &builder, Value value) -> Value {
             return sc::CallOp::create(builder, builder.getUnknownLoc(),
                                       value.getType(), "f", value)
                 ->getResult(0);
           }},
          {"opaque call",
           [](OpBuilder &builder, Value value) -> Value {
             return emitc::CallOpaqueOp::create(builder,
                                                builder.getUnknownLoc(),
                                                value.getType(), "g", value)
                 ->getResult(0);
           }},
      };
  for (auto &[name, link] : links) {
    SCOPED_TRACE(name);
    // The module, the function, the return statement and the argument take
    // one level each, every link one more.
    unsigned fits = EmissionPrinter::maxNestingDepth - 4;
    Exported atLimit = exportModule(*chainModule(fits, link));
    EXPECT_FALSE(atLimit.failed);
    EXPECT_TRUE(atLimit.errors.empty());
    EXPECT_EQ(atLimit.text.find("<<"), std::string::npos);

    Exported beyond = exportModule(*chainModule(fits + 100, link));
    EXPECT_TRUE(beyond.failed);
    EXPECT_EQ(beyond.errors, std::vector<std::string>{tooDeep});
    // A link that prints a type may meet the limit there first.
    std::string rest = beyond.text;
    llvm::StringRef placeholder = "<<ERROR (nested too deeply)>>";
    size_t count = 0;
    for (size_t at; (at = rest.find(placeholder)) != std::string::npos; ++count)
      rest.erase(at, placeholder.size());
    EXPECT_GE(count, 1u);
    EXPECT_LE(count, 2u);
    EXPECT_EQ(rest.find("<<"), std::string::npos);
    EXPECT_TRUE(llvm::StringRef(beyond.text)
                    .ends_with(";\n}\n\n#endif // STDOUT_H\n\n"));
  }

  // The text at the limit is the chain itself, parenthesised at each level.
  Exported small = exportModule(*chainModule(3, memberAccess));
  EXPECT_NE(small.text.find("  return ((a.m).m).m;\n"), std::string::npos);
}

/// Bodies nested deeper than MLIR's parser reads from a file print with
/// their indentation. (Their text grows with the square of the depth, so the
/// limit itself is shown with expressions.)
TEST_F(ReliabilityTest, NestedBodies) {
  constexpr unsigned depth = 5000;
  Exported deep = exportModule(*nestedModule(depth));
  EXPECT_FALSE(deep.failed);
  EXPECT_TRUE(deep.errors.empty());
  EXPECT_NE(deep.text.find("\n" + std::string(2 * (depth - 1), ' ') + "void f" +
                           std::to_string(depth - 1) + "() {\n" +
                           std::string(2 * depth, ' ') + "return;\n"),
            std::string::npos);
  EXPECT_EQ(deep.text.find("<<"), std::string::npos);
}

/// The same deep inputs read from text: MLIR's parser and verifier take the
/// flat chain and the 1,000 nested bodies on the default stack, and both
/// print in full.
TEST_F(ReliabilityTest, DeepInputsFromText) {
  std::string chain = "systemc.cpp.func @f(%v0: i32) -> i32 {\n";
  for (int i = 0; i < 100000; ++i)
    chain += "  %v" + std::to_string(i + 1) + " = emitc.cast %v" +
             std::to_string(i) + " : i32 to i32\n";
  chain += "  systemc.cpp.return %v100000 : i32\n}\n";
  OwningOpRef<ModuleOp> flat = parseSourceString<ModuleOp>(chain, &context);
  ASSERT_TRUE(flat);
  Exported fromChain = exportModule(*flat);
  EXPECT_FALSE(fromChain.failed);
  EXPECT_TRUE(fromChain.errors.empty());
  EXPECT_NE(fromChain.text.find("  return (uint32_t) ((uint32_t) ("),
            std::string::npos);
  EXPECT_EQ(fromChain.text.find("<<"), std::string::npos);

  // Nested symbols need symbol tables around them: modules in modules.
  std::string nest;
  for (int i = 0; i < 1000; ++i)
    nest += "module {\n";
  nest += "systemc.cpp.func @f() {\nsystemc.cpp.return\n}\n";
  for (int i = 0; i < 1000; ++i)
    nest += "}\n";
  OwningOpRef<ModuleOp> nested = parseSourceString<ModuleOp>(nest, &context);
  ASSERT_TRUE(nested);
  Exported fromNest = exportModule(*nested);
  EXPECT_FALSE(fromNest.failed);
  EXPECT_TRUE(fromNest.errors.empty());
  EXPECT_NE(fromNest.text.find("\nvoid f() {\n  return;\n}\n"),
            std::string::npos);
}

/// Each value used twice by the next doubles the text: 64 of them would
/// print 2^64 times. The budget stops the expansion, reports it once, and
/// the file is complete.
TEST_F(ReliabilityTest, ExponentialExpansion) {
  OwningOpRef<ModuleOp> module =
      chainModule(64, [](OpBuilder &builder, Value value) -> Value {
        return emitc::CallOpaqueOp::create(builder, builder.getUnknownLoc(),
                                           value.getType(), "g",
                                           ValueRange{value, value})
            ->getResult(0);
      });
  Exported result = exportModule(*module);
  EXPECT_TRUE(result.failed);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0],
            "inline expressions expand too often: values that are used "
            "several times are printed at each use");
  EXPECT_NE(result.text.find("<<ERROR (expression too large)>>"),
            std::string::npos);
  EXPECT_LT(result.text.size(), size_t(256) << 20);
  EXPECT_TRUE(llvm::StringRef(result.text).ends_with("#endif // STDOUT_H\n\n"));

  // Modest sharing stays within the budget and prints in full: 2^10 uses.
  Exported shared = exportModule(
      *chainModule(10, [](OpBuilder &builder, Value value) -> Value {
        return emitc::CallOpaqueOp::create(builder, builder.getUnknownLoc(),
                                           value.getType(), "g",
                                           ValueRange{value, value})
            ->getResult(0);
      }));
  EXPECT_FALSE(shared.failed);
  EXPECT_EQ(llvm::StringRef(shared.text).count("a"), 1024u + 1u);
}

/// Null types and attributes, which only unverified IR holds, take the
/// printer's fallback instead of a pattern lookup.
TEST_F(ReliabilityTest, NullTypeAndAttribute) {
  korvo::testing::PrinterHarness harness(UnknownLoc::get(&context));
  DiagnosticLog log(context);
  harness.printer.emitType(Type());
  harness.printer.emitAttr(Attribute());
  EXPECT_TRUE(harness.printer.hasFailed());
  EXPECT_EQ(harness.text, "<<UNSUPPORTED TYPE (<<NULL TYPE>>)>>"
                          "<<UNSUPPORTED ATTRIBUTE (<<NULL ATTRIBUTE>>)>>");
  EXPECT_EQ(log.messages.size(), 2u);
}

/// Required attributes that IR built without the verifier lacks: each
/// missing one stands as a placeholder where its text would be, and the
/// export fails instead of reading through a null attribute. Found by the
/// structure-aware fuzzer.
TEST_F(ReliabilityTest, MissingRequiredAttributes) {
  struct Case {
    const char *name;
    std::function<void(OpBuilder &, Location)> build;
    std::vector<std::string> texts;
  };
  auto missing = [](llvm::StringRef attr) {
    return ("<<ERROR (requires attribute '" + attr + "')>>").str();
  };
  Type i32 = IntegerType::get(&context, 32);
  Type signalType = sc::SignalType::get(&context, i32);
  std::vector<Case> cases = {
      {"module and member names",
       [&](OpBuilder &b, Location loc) {
         auto module = sc::SCModuleOp::create(b, loc, StringAttr(),
                                              b.getStrArrayAttr({}));
         b.createBlock(&module.getBody());
         Value signal =
             sc::SignalOp::create(b, loc, signalType, StringAttr(), nullptr);
         auto func = sc::SCFuncOp::create(b, loc, b.getFunctionType({}, {}),
                                          StringAttr());
         Value instance = sc::InstanceDeclOp::create(
             b, loc, sc::ModuleType::get(&context, "Sub"), StringAttr());
         auto ctor = sc::CtorOp::create(b, loc);
         b.createBlock(&ctor.getBody());
         sc::MethodOp::create(b, loc, func.getHandle());
         sc::BindPortOp::create(b, loc, instance, signal, StringAttr());
         b.createBlock(&func.getBody());
         Value var =
             sc::VariableOp::create(b, loc, i32, StringAttr(),
                                    sc::SignalReadOp::create(b, loc, signal));
         sc::SignalWriteOp::create(b, loc, signal, var);
       },
       {"SC_MODULE(" + missing("sym_name") + ") {",
        "sc_signal<uint32_t> " + missing("name") + ";",
        "SC_CTOR(" + missing("sym_name") + ") {",
        "SC_METHOD(" + missing("name") + ");",
        missing("name") + "." + missing("portName") + "(" + missing("name") +
            ");",
        "void " + missing("name") + "() {",
        "uint32_t " + missing("name") + " = " + missing("name") + ".read();",
        missing("name") + ".write(" + missing("name") + ");"}},
      {"function and call",
       [&](OpBuilder &b, Location loc) {
         auto func = sc::FuncOp::create(b, loc, StringAttr(), TypeAttr(),
                                        ArrayAttr(), nullptr);
         b.createBlock(&func.getBody());
         Value call =
             sc::CallOp::create(b, loc, i32, "g", ValueRange())->getResult(0);
         call.getDefiningOp()->removeAttr("callee");
         Value member = sc::MemberAccessOp::create(b, loc, i32, call,
                                                   StringAttr(), IntegerAttr());
         sc::ReturnOp::create(b, loc, member);
       },
       {"<<ERROR (requires a function type)>>void " + missing("sym_name") +
            "(" + missing("argNames") + ") {",
        "return (" + missing("callee") + "())" + missing("accessKind") +
            missing("memberName") + ";"}},
      {"emitc and hw",
       [&](OpBuilder &b, Location loc) {
         emitc::IncludeOp::create(b, loc, StringAttr(), b.getUnitAttr());
         OperationState call(loc, emitc::CallOpaqueOp::getOperationName());
         b.create(call);
         auto func = sc::FuncOp::create(
             b, loc, "f", b.getFunctionType({}, {i32}), b.getStrArrayAttr({}));
         b.createBlock(&func.getBody());
         OperationState constant(loc, "hw.constant");
         constant.addTypes(i32);
         sc::ReturnOp::create(b, loc, b.create(constant)->getResult(0));
       },
       {"#include <" + missing("include") + ">", missing("callee") + "();",
        "return <<UNSUPPORTED ATTRIBUTE (<<NULL ATTRIBUTE>>)>>;"}},
  };
  for (const Case &testCase : cases) {
    SCOPED_TRACE(testCase.name);
    OpBuilder builder(&context);
    Location loc = builder.getUnknownLoc();
    OwningOpRef<ModuleOp> module = emptyModule(builder);
    testCase.build(builder, loc);
    Exported result = exportModule(*module);
    EXPECT_TRUE(result.failed);
    for (const std::string &text : testCase.texts)
      EXPECT_NE(result.text.find(text), std::string::npos) << text << "\nin\n"
                                                           << result.text;
    EXPECT_TRUE(
        llvm::StringRef(result.text).ends_with("#endif // STDOUT_H\n\n"));
  }
}

/// emitc operations in shapes the verifier rejects: each is reported at the
/// operation and stands as a placeholder.
TEST_F(ReliabilityTest, MalformedEmitCOperations) {
  struct Case {
    const char *name;
    /// Builds into the body of `void f(uint32_t v1)`.
    std::function<void(OpBuilder &, Location, Value)> build;
    std::string text;
  };
  Type i32 = IntegerType::get(&context, 32);
  auto generic = [](OpBuilder &b, Location loc, llvm::StringRef name,
                    ValueRange operands, TypeRange results,
                    unsigned regions = 0) {
    OperationState state(loc, name);
    state.addOperands(operands);
    state.addTypes(results);
    for (unsigned i = 0; i < regions; ++i)
      state.addRegion();
    return b.create(state);
  };
  std::vector<Case> cases = {
      {"assign with one operand",
       [&](OpBuilder &b, Location loc, Value arg) {
         generic(b, loc, "emitc.assign", arg, {});
       },
       "<<ERROR (does not have 2 operands)>>"},
      {"for without a body",
       [&](OpBuilder &b, Location loc, Value arg) {
         generic(b, loc, "emitc.for", {arg, arg, arg}, {}, 1);
       },
       "<<ERROR (has no body with an induction variable)>>"},
      {"switch with fewer regions than cases",
       [&](OpBuilder &b, Location loc, Value arg) {
         Operation *op = generic(b, loc, "emitc.switch", arg, {}, 1);
         op->setAttr("cases", b.getDenseI64ArrayAttr({1, 2}));
       },
       "<<ERROR (needs one region per case and a default region)>>"},
      {"do without a condition",
       [&](OpBuilder &b, Location loc, Value) {
         Operation *op = generic(b, loc, "emitc.do", {}, {}, 2);
         OpBuilder::InsertionGuard guard(b);
         b.createBlock(&op->getRegion(0));
         b.createBlock(&op->getRegion(1));
       },
       "<<ERROR (has no condition that yields a value)>>"},
      {"if without an else region",
       [&](OpBuilder &b, Location loc, Value arg) {
         generic(b, loc, "emitc.if", arg, {}, 1);
       },
       "<<ERROR (does not have a then and an else region)>>"},
      {"expression that yields nothing",
       [&](OpBuilder &b, Location loc, Value arg) {
         Operation *op = generic(b, loc, "emitc.expression", {}, i32, 1);
         {
           OpBuilder::InsertionGuard guard(b);
           b.createBlock(&op->getRegion(0));
         }
         emitc::ReturnOp::create(b, loc, op->getResult(0));
       },
       "return <<ERROR (yields no value)>>;"},
      {"comparison without a predicate and operator with three operands",
       [&](OpBuilder &b, Location loc, Value arg) {
         Value cmp =
             generic(b, loc, "emitc.cmp", {arg, arg}, i32)->getResult(0);
         Value add =
             generic(b, loc, "emitc.add", {arg, arg, arg}, i32)->getResult(0);
         emitc::CallOpaqueOp::create(b, loc, TypeRange(), "use",
                                     ValueRange{cmp, add});
       },
       "use(<<ERROR (requires attribute 'predicate')>>, <<INVALID VALUE TO "
       "INLINE ("},
      {"call with two results",
       [&](OpBuilder &b, Location loc, Value arg) {
         Operation *op = generic(b, loc, "emitc.call", arg, {i32, i32});
         op->setAttr("callee", FlatSymbolRefAttr::get(&context, "f"));
       },
       "<<ERROR (returns more than one value)>>"},
      {"return outside a function",
       [&](OpBuilder &b, Location loc, Value) {
         OpBuilder::InsertionGuard guard(b);
         b.setInsertionPointAfter(b.getBlock()->getParentOp());
         generic(b, loc, "emitc.return", {}, {});
       },
       "}\n<<ERROR (must stand inside a function body)>>\n"},
      {"function inside a function",
       [&](OpBuilder &b, Location loc, Value) {
         auto inner =
             emitc::FuncOp::create(b, loc, "g", b.getFunctionType({}, {}));
         OpBuilder::InsertionGuard guard(b);
         b.createBlock(&inner.getBody());
         emitc::ReturnOp::create(b, loc, Value());
       },
       "<<ERROR (cannot stand inside a function)>>"},
      {"declaration of nothing and verbatim text with a stray brace",
       [&](OpBuilder &b, Location loc, Value arg) {
         Operation *declare = generic(b, loc, "emitc.declare_func", {}, {});
         declare->setAttr("sym_name",
                          FlatSymbolRefAttr::get(&context, "nowhere"));
         emitc::VerbatimOp::create(b, loc, b.getStringAttr("a {x} {}"), arg);
         emitc::VerbatimOp::create(b, loc, b.getStringAttr("{} {}"), arg);
       },
       "<<ERROR (does not name an 'emitc.func')>>\n  a <<ERROR (has an "
       "unescaped '{' in its format string)>>\n  v1 <<ERROR (has more "
       "placeholders than arguments)>>\n"},
  };
  for (const Case &testCase : cases) {
    SCOPED_TRACE(testCase.name);
    OpBuilder builder(&context);
    Location loc = builder.getUnknownLoc();
    OwningOpRef<ModuleOp> module = emptyModule(builder);
    auto func = emitc::FuncOp::create(builder, loc, "f",
                                      builder.getFunctionType(i32, {}));
    Block *body = builder.createBlock(&func.getBody(), {}, i32, loc);
    testCase.build(builder, loc, body->getArgument(0));
    Exported result = exportModule(*module);
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.errors.empty());
    EXPECT_NE(result.text.find(testCase.text), std::string::npos)
        << testCase.text << "\nin\n"
        << result.text;
  }
}

/// Operations with more or fewer operands or results than their
/// definition allows, which only generic construction or an unverified parse
/// produces: the patterns would read past them, so the printer reports them
/// instead.
TEST_F(ReliabilityTest, OperationsThatDoNotFitTheirDefinition) {
  OpBuilder b(&context);
  Location loc = b.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  b.setInsertionPointToEnd(module->getBody());
  Type i32 = b.getI32Type();
  auto func = sc::FuncOp::create(b, loc, "f", b.getFunctionType({}, {i32}),
                                 b.getStrArrayAttr({}));
  b.createBlock(&func.getBody());
  // A read without its channel, returned.
  OperationState read(loc, sc::SignalReadOp::getOperationName());
  read.addTypes(i32);
  Value value = b.create(read)->getResult(0);
  // A write with one operand, a signal without its result.
  OperationState write(loc, sc::SignalWriteOp::getOperationName());
  write.addOperands(value);
  b.create(write);
  OperationState signal(loc, sc::SignalOp::getOperationName());
  signal.addAttribute("name", b.getStringAttr("s"));
  b.create(signal);
  sc::ReturnOp::create(b, loc, value);

  Exported result = exportModule(*module);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{
                "'systemc.signal.read' has 0 operands and 1 results, which "
                "its definition does not allow",
                "'systemc.signal.write' has 1 operands and 0 results, which "
                "its definition does not allow",
                "'systemc.signal' has 0 operands and 0 results, which its "
                "definition does not allow",
                "inlining not supported for value '%0 = "
                "\"systemc.signal.read\"() : () -> i32'\n"}));
  EXPECT_NE(result.text.find("  <<ERROR (operation does not match its "
                             "definition)>>\n"),
            std::string::npos);
  EXPECT_NE(result.text.find("  return <<INVALID VALUE TO INLINE ("),
            std::string::npos);
}

/// An operand dropped after construction (null) is reported like any other
/// misfit, as a statement and as an expression, and never read.
TEST_F(ReliabilityTest, DroppedOperands) {
  OpBuilder b(&context);
  Location loc = b.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  b.setInsertionPointToEnd(module->getBody());
  Type i32 = b.getI32Type();
  auto func = sc::FuncOp::create(b, loc, "f", b.getFunctionType({i32}, {i32}),
                                 b.getStrArrayAttr({"a"}));
  Block *body = b.createBlock(&func.getBody(), {}, {i32}, {loc});
  Value a = body->getArgument(0);
  auto cast = emitc::CastOp::create(b, loc, i32, a);
  auto call =
      emitc::CallOpaqueOp::create(b, loc, TypeRange(), "g", ValueRange{a});
  sc::ReturnOp::create(b, loc, cast.getResult());
  cast->getOpOperand(0).drop();
  call->getOpOperand(0).drop();

  Exported result = exportModule(*module);
  EXPECT_TRUE(result.failed);
  ASSERT_EQ(result.errors.size(), 3u);
  EXPECT_EQ(result.errors[0], "'emitc.cast' has a missing operand");
  EXPECT_EQ(result.errors[1], "'emitc.call_opaque' has a missing operand");
  EXPECT_EQ(result.errors[2].rfind("inlining not supported for value", 0), 0u);
  EXPECT_NE(result.text.find("  <<ERROR (operation does not match its "
                             "definition)>>\n"),
            std::string::npos);
  EXPECT_NE(result.text.find("  return <<INVALID VALUE TO INLINE ("),
            std::string::npos);
}

/// A split export that fails deep inside a design nested 10,000 modules deep
/// reports the failure without printing the design, which would take more
/// stack than the export did.
TEST_F(ReliabilityTest, DeepSplitFailure) {
  OpBuilder b(&context);
  Location loc = b.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  b.setInsertionPointToEnd(module->getBody());
  auto top = ModuleOp::create(b, loc, StringRef("Top"));
  b.setInsertionPointToEnd(top.getBody());
  for (int i = 0; i < 10000; ++i) {
    auto inner = ModuleOp::create(b, loc);
    b.setInsertionPointToEnd(inner.getBody());
  }
  b.create(OperationState(loc, "test.unknown"));
  context.allowUnregisteredDialects();

  // Standalone headers look through the whole symbol for references.
  for (bool standalone : {false, true}) {
    korvo::ExportSystemC::ExportOptions options;
    options.standaloneHeaders = standalone;
    llvm::SmallString<128> dir;
    ASSERT_FALSE(llvm::sys::fs::createUniqueDirectory("korvo-deep", dir));
    DiagnosticLog log(context);
    EXPECT_TRUE(failed(
        korvo::ExportSystemC::exportSplitSystemC(*module, dir, options)));
    llvm::sys::fs::remove_directories(dir);
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[1].rfind("failed to emit to file", 0), 0u);
    EXPECT_TRUE(log.notes.empty());
  }
}

/// Exports `module` into memory, then split into a temporary directory, as
/// the structure-aware fuzzer does; true when the first export failed.
/// Beyond that only a crash or a sanitizer report fails, and
/// `afterSingleExport` runs in between.
bool exportBothWays(
    ModuleOp module, llvm::function_ref<void()> afterSingleExport = [] {}) {
  std::string text;
  llvm::raw_string_ostream os(text);
  bool failed = mlir::failed(korvo::ExportSystemC::exportSystemC(module, os));
  EXPECT_TRUE(llvm::StringRef(text).ends_with("#endif // STDOUT_H\n\n"));
  afterSingleExport();
  llvm::SmallString<128> dir;
  EXPECT_FALSE(llvm::sys::fs::createUniqueDirectory("korvo-hostile", dir));
  (void)korvo::ExportSystemC::exportSplitSystemC(module, dir);
  llvm::sys::fs::remove_directories(dir);
  return failed;
}

/// Designs that made the structure-aware fuzzer fail, kept as unverified IR
/// in fuzz/regressions/build. Each lists every error its export draws, in
/// order, as `// ERROR LINE: message`.
TEST(HostileDesigns, KeptDesignsExportWithTheirErrors) {
  llvm::SmallString<128> dir(llvm::sys::path::parent_path(__FILE__));
  llvm::sys::path::append(dir, "..", "fuzz", "regressions", "build");
  std::error_code error;
  unsigned replayed = 0;
  for (llvm::sys::fs::directory_iterator it(dir, error), end;
       !error && it != end; it.increment(error)) {
    if (llvm::sys::path::extension(it->path()) != ".mlir")
      continue;
    SCOPED_TRACE(it->path());
    auto buffer = llvm::MemoryBuffer::getFile(it->path());
    ASSERT_TRUE(buffer);
    std::vector<std::string> expected;
    llvm::SmallVector<llvm::StringRef> lines;
    (*buffer)->getBuffer().split(lines, '\n');
    for (llvm::StringRef line : lines)
      if (line.consume_front("// ERROR "))
        expected.push_back(line.str());

    MLIRContext context;
    DialectRegistry registry;
    korvo::registerKorvoDialects(registry);
    context.appendDialectRegistry(registry);
    context.allowUnregisteredDialects();
    std::vector<std::string> errors;
    bool collecting = true;
    ScopedDiagnosticHandler collect(&context, [&](Diagnostic &diag) {
      if (collecting && diag.getSeverity() == DiagnosticSeverity::Error) {
        auto loc = dyn_cast<FileLineColLoc>(diag.getLocation());
        std::string message = llvm::StringRef(diag.str()).rtrim().str();
        std::replace(message.begin(), message.end(), '\n', ' ');
        errors.push_back(
            (llvm::Twine(loc ? loc.getLine() : 0) + ": " + message).str());
      }
      return success();
    });
    ParserConfig config(&context, /*verifyAfterParse=*/false);
    OwningOpRef<ModuleOp> module =
        parseSourceFile<ModuleOp>(it->path().c_str(), config);
    ASSERT_TRUE(module) << llvm::join(errors, "\n");
    EXPECT_TRUE(exportBothWays(*module, [&] { collecting = false; }));
    EXPECT_EQ(errors, expected);
    ++replayed;
  }
  EXPECT_EQ(replayed, 4u) << "regression designs missing in "
                          << dir.str().str();
}

/// A seeded set of further hostile designs.
TEST(HostileDesigns, SeededDesignsExportWithoutCrashing) {
  for (unsigned seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    MLIRContext context;
    context.allowUnregisteredDialects();
    ScopedDiagnosticHandler swallow(&context,
                                    [](Diagnostic &) { return success(); });
    OwningOpRef<ModuleOp> module = ModuleOp::create(UnknownLoc::get(&context));
    korvo::reliability::Choices choices(seed);
    korvo::reliability::buildRandomDesign(
        *module, choices, korvo::reliability::DesignKind::Hostile);
    (void)verify(*module);
    (void)exportBothWays(*module);
  }
}

} // namespace
