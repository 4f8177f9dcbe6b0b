//===- PrinterTest.cpp - Dispatch, placeholders and inline emission -------===//

#include "TestSupport.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"

#include "gtest/gtest.h"

#include <limits>

using namespace korvo::ExportSystemC;
using korvo::testing::DiagnosticLog;
using korvo::testing::parse;
using korvo::testing::PrinterHarness;

namespace {

/// Shared shape of the test patterns: a pattern for one unregistered
/// operation name that accepts every such operation as a statement.
struct TestPattern : OpEmissionPatternBase {
  TestPattern(llvm::StringRef name, mlir::MLIRContext *context)
      : OpEmissionPatternBase(name, context) {}
  InlineMatch matchInlinable(mlir::Value) override { return {}; }
  bool matchStatement(mlir::Operation *) override { return true; }
  void emitInlined(mlir::Value, EmissionPrinter &) override {}
  void emitStatement(mlir::Operation *, EmissionPrinter &) override {}
};

/// "r " followed by its first region as a braced body.
struct RegionPattern : TestPattern {
  RegionPattern(mlir::MLIRContext *context)
      : TestPattern("test.region", context) {}
  void emitStatement(mlir::Operation *op, EmissionPrinter &printer) override {
    printer << "r ";
    // The braces, the line breaks and the indentation come from emitRegion; the pattern adds only
    // the prefix. The operation must have at least one region.
    printer.emitRegion(op->getRegion(0));
  }
};

struct LeafPattern : TestPattern {
  LeafPattern(mlir::MLIRContext *context) : TestPattern("test.leaf", context) {}
  void emitStatement(mlir::Operation *, EmissionPrinter &printer) override {
    printer << "leaf;\n";
  }
};

/// An expression whose text and precedence come from its attributes.
struct ExprPattern : TestPattern {
  ExprPattern(mlir::MLIRContext *context) : TestPattern("test.expr", context) {}
  InlineMatch matchInlinable(mlir::Value value) override {
    // Every "test.expr" in a test's source must carry an integer "prec" and a string "text", since
    // both are read without a null check. The integer is cast straight to a Precedence.
    auto prec = value.getDefiningOp()->getAttrOfType<mlir::IntegerAttr>("prec");
    return static_cast<Precedence>(prec.getInt());
  }
  void emitInlined(mlir::Value value, EmissionPrinter &printer) override {
    printer << value.getDefiningOp()
                   ->getAttrOfType<mlir::StringAttr>("text")
                   .getValue();
  }
};

/// Arguments of its body print as "arg" and their number.
struct FuncPattern : TestPattern {
  FuncPattern(mlir::MLIRContext *context) : TestPattern("test.func", context) {}
  InlineMatch matchInlinable(mlir::Value value) override {
    // A block argument has no defining operation, so the pattern of the operation that owns the
    // block answers for it. Results of "test.func" itself are declined.
    if (mlir::isa<mlir::BlockArgument>(value))
      return Precedence::Atom;
    return {};
  }
  void emitInlined(mlir::Value value, EmissionPrinter &printer) override {
    printer << "arg"
            << static_cast<int64_t>(
                   mlir::cast<mlir::BlockArgument>(value).getArgNumber());
  }
  void emitStatement(mlir::Operation *op, EmissionPrinter &printer) override {
    printer.emitRegion(op->getRegion(0));
  }
};

/// "use(" + operand at Postfix + ");\n", then the operand's type.
struct UsePattern : TestPattern {
  UsePattern(mlir::MLIRContext *context) : TestPattern("test.use", context) {}
  void emitStatement(mlir::Operation *op, EmissionPrinter &printer) override {
    printer << "use(";
    // The emitter is used at once, between the two writes, so the operand's text lands inside the
    // call's own parentheses.
    printer.getInlinable(op->getOperand(0))
        .emitWithParensOnLowerPrecedence(Precedence::Postfix);
    printer << ");\n";
  }
};

// Names such as "test.unknown", "test.br" and "test.opaque" are deliberately left out, since the
// tests rely on them having no pattern. No type or attribute patterns are given either.
EmissionPatternSet<OpEmissionPatternBase> testPatterns(mlir::MLIRContext *ctx) {
  EmissionPatternSet<OpEmissionPatternBase> set;
  set.add<RegionPattern, LeafPattern, ExprPattern, FuncPattern, UsePattern>(
      ctx);
  return set;
}

struct PrinterTest : ::testing::Test {
  // Parses `source` and emits each top-level operation in order. Each call replaces the module and
  // the harness, so values taken from an earlier module must not be used afterwards. It returns
  // void because ASSERT_TRUE requires that; results are read through text() and printer().
  void print(llvm::StringRef source) {
    module = parse(context, source);
    ASSERT_TRUE(module);
    harness = std::make_unique<PrinterHarness>(module->getLoc(),
                                               testPatterns(&context));
    for (mlir::Operation &op : module->getBody()->getOperations())
      harness->printer.emitOp(&op);
  }
  // Valid only after print(), which creates the harness.
  EmissionPrinter &printer() { return harness->printer; }
  const std::string &text() { return harness->text; }

  // The context is declared first so that it is destroyed last: the log, the module and the
  // harness's patterns all depend on it.
  mlir::MLIRContext context;
  DiagnosticLog log{context};
  mlir::OwningOpRef<mlir::ModuleOp> module;
  std::unique_ptr<PrinterHarness> harness;
};

TEST_F(PrinterTest, ParenthesesWhenTheExpressionBindsAsLooselyOrLooser) {
  // An empty module emits nothing; the call is needed only to create the harness.
  print("");
  struct Case {
    Precedence own;
    const char *expected;
  } cases[] = {{Precedence::Atom, "x"},
               {Precedence::Postfix, "(x)"},
               {Precedence::Unary, "(x)"}};
  for (const Case &c : cases) {
    // The harness is shared by all cases, so the text of the previous one has to go first.
    harness->text.clear();
    InlineEmitter emitter(
        c.own, [&] { printer() << "x"; }, printer());
    // The limit itself counts as too loose: at Postfix, an Atom prints as "x", while a Postfix
    // expression already prints as "(x)", just like a Unary one.
    emitter.emitWithParensOnLowerPrecedence(Precedence::Postfix, "(", ")");
    EXPECT_EQ(text(), c.expected) << static_cast<int>(c.own);
    EXPECT_EQ(emitter.getPrecedence(), c.own);
  }
}

TEST_F(PrinterTest, IntegerOutput) {
  print("");
  // The minimum has no positive counterpart in int64_t, so printing it by negating and adding a
  // sign would overflow.
  printer() << std::numeric_limits<int64_t>::min() << " " << int64_t(0) << " "
            << int64_t(42);
  EXPECT_EQ(text(), "-9223372036854775808 0 42");
}

TEST_F(PrinterTest, NestedRegionsIndentAndEmptyBodiesCloseAtOnce) {
  print(R"mlir(
    "test.region"() ({
      "test.leaf"() : () -> ()
      "test.region"() ({
        "test.leaf"() : () -> ()
      }) : () -> ()
      "test.region"() ({
      ^bb0:
      }) : () -> ()
      "test.leaf"() : () -> ()
    }) : () -> ()
    "test.leaf"() : () -> ()
  )mlir");
  // Each nesting level adds two spaces, so the inner leaf is indented by four. The region holding
  // only "^bb0:" has one block without operations, and its closing brace follows on the next line
  // at the level of its "r".
  EXPECT_EQ(text(), "r {\n"
                    "  leaf;\n"
                    "  r {\n"
                    "    leaf;\n"
                    "  }\n"
                    "  r {\n"
                    "  }\n"
                    "  leaf;\n"
                    "}\n"
                    "leaf;\n");
  EXPECT_FALSE(printer().hasFailed());
}

TEST_F(PrinterTest, OnlyTheFirstBlockOfARegionIsPrinted) {
  print(R"mlir(
    "test.region"() ({
      "test.leaf"() : () -> ()
      "test.br"() [^bb1] : () -> ()
    ^bb1:
      "test.unknown"() : () -> ()
    }) : () -> ()
  )mlir");
  // "test.br" ends the first block and is visited like any other operation, so it leaves a
  // placeholder. "test.unknown" in the second block leaves neither text nor a message, which shows
  // that the block is skipped.
  EXPECT_EQ(text(),
            "r {\n  leaf;\n\n  <<UNSUPPORTED OPERATION (test.br)>>\n}\n");
  EXPECT_EQ(log.messages, std::vector<std::string>{
                              "no emission pattern found for 'test.br'\n"});
}

TEST_F(PrinterTest, UnsupportedOperationAtTopLevelAndInsideABody) {
  print(R"mlir(
    "test.unknown"() : () -> ()
    "test.region"() ({
      "test.unknown"() : () -> ()
    }) : () -> ()
    "test.leaf"() : () -> ()
  )mlir");
  // An operation placeholder starts and ends with a line break. Inside the body the leading break
  // yields an empty line without indentation, and the placeholder then gets the body's two spaces.
  // Emission carries on after a failure, so the final leaf still prints.
  EXPECT_EQ(text(), "\n<<UNSUPPORTED OPERATION (test.unknown)>>\n"
                    "r {\n"
                    "\n"
                    "  <<UNSUPPORTED OPERATION (test.unknown)>>\n"
                    "}\n"
                    "leaf;\n");
  EXPECT_TRUE(printer().hasFailed());
  // Failures are not merged by name: each of the two visits reports its own.
  ASSERT_EQ(log.messages.size(), 2u);
  EXPECT_EQ(log.messages[0], "no emission pattern found for 'test.unknown'\n");
}

TEST_F(PrinterTest, InlineFailureReportsAtLookupAndWritesPerRun) {
  print(R"mlir(
    %0 = "test.opaque"() : () -> i32 loc("value.mlir":1:1)
    "test.leaf"() : () -> () loc("request.mlir":2:2)
  )mlir");
  mlir::Value value = module->getBody()->front().getResult(0);
  // Printing the module already reported the opaque operation itself.
  ASSERT_EQ(log.messages.size(), 1u);
  // Dropping what print() produced lets the checks below count only what the lookup and the
  // emitter add.
  log.messages.clear();
  harness->text.clear();

  // The lookup reports the failure and still returns a usable emitter. No text appears until that
  // emitter is run.
  InlineEmitter emitter = printer().getInlinable(value);
  EXPECT_TRUE(printer().hasFailed());
  // As an Atom the placeholder never gets parentheses, which is why both runs below give identical
  // text.
  EXPECT_EQ(emitter.getPrecedence(), Precedence::Atom);
  EXPECT_EQ(text(), "");
  ASSERT_EQ(log.messages.size(), 1u);
  // Only the two ends are compared, because the middle is the value as MLIR prints it.
  EXPECT_TRUE(llvm::StringRef(log.messages[0])
                  .starts_with("inlining not supported for value '"));
  EXPECT_TRUE(llvm::StringRef(log.messages[0]).ends_with("'\n"));
  EXPECT_EQ(log.notes,
            std::vector<std::string>{"requested to be inlined here"});

  std::string valueText;
  llvm::raw_string_ostream valueOs(valueText);
  valueOs << value;
  emitter.emit();
  emitter.emitWithParensOnLowerPrecedence(Precedence::Postfix);
  std::string placeholder = "<<INVALID VALUE TO INLINE (" + valueText + ")>>";
  EXPECT_EQ(text(), placeholder + placeholder);
  // Running the emitter twice writes two placeholders but adds no further diagnostics.
  EXPECT_EQ(log.messages.size(), 1u);
}

TEST_F(PrinterTest, OperandsAndBlockArgumentsInline) {
  print(R"mlir(
    %0 = "test.expr"() {prec = 0 : i32, text = "a"} : () -> i32
    %1 = "test.expr"() {prec = 2 : i32, text = "b.c"} : () -> i32
    "test.use"(%0) : (i32) -> ()
    "test.use"(%1) : (i32) -> ()
    "test.func"() ({
    ^bb0(%x: i32, %y: i32):
      "test.use"(%y) : (i32) -> ()
    }) : () -> ()
  )mlir");
  // The "test.expr" operations are visited as statements too, but write nothing there. Precedence
  // 0 prints bare, while 2 is too loose for Postfix and gets an inner pair of parentheses. %y is
  // argument number 1, hence "arg1".
  EXPECT_EQ(text(), "use(a);\nuse((b.c));\n{\n  use(arg1);\n}\n");
  EXPECT_FALSE(printer().hasFailed());
}

TEST_F(PrinterTest, UnsupportedTypeAndAttributeStayInline) {
  print(R"mlir("test.leaf"() : () -> () loc("types.mlir":3:4))mlir");
  harness->text.clear();
  auto f32 = mlir::Float32Type::get(&context);
  printer() << "x ";
  printer().emitType(f32);
  printer() << " ";
  printer().emitAttr(mlir::FloatAttr::get(f32, 1.0));
  printer() << ";";
  // Unlike operation placeholders, these contain no line breaks, so the surrounding text stays on
  // one line.
  EXPECT_EQ(text(), "x <<UNSUPPORTED TYPE (f32)>> "
                    "<<UNSUPPORTED ATTRIBUTE (1.000000e+00 : f32)>>;");
  EXPECT_TRUE(printer().hasFailed());
  EXPECT_EQ(
      log.messages,
      (std::vector<std::string>{
          "no emission pattern found for type 'f32'\n",
          "no emission pattern found for attribute 1.000000e+00 : f32\n"}));
  // Both are reported where the last operation was visited.
  for (mlir::Location loc : log.locations)
    EXPECT_EQ(loc, module->getBody()->front().getLoc());
}

TEST_F(PrinterTest, TypeFailureAfterLookupIsReportedAtTheLookedUpOperation) {
  print(R"mlir(
    %0 = "test.expr"() {prec = 0 : i32, text = "a"} : () -> i32 loc("def.mlir":1:1)
    "test.leaf"() : () -> () loc("leaf.mlir":2:2)
  )mlir");
  // The returned emitter is dropped: the call matters for moving the reporting location to the
  // operation that defines the value. Without it, the type failure would be reported at
  // "test.leaf", which print() visited last.
  printer().getInlinable(module->getBody()->front().getResult(0));
  printer().emitType(mlir::Float32Type::get(&context));
  ASSERT_EQ(log.locations.size(), 1u);
  EXPECT_EQ(log.locations[0], module->getBody()->front().getLoc());
}

TEST_F(PrinterTest, PatternErrors) {
  print(R"mlir("test.leaf"() : () -> ())mlir");
  harness->text.clear();
  mlir::Operation *leaf = &module->getBody()->front();
  // Text streamed into the returned diagnostic reaches only the message, so " here" is absent from
  // the placeholder. The diagnostic is reported when the temporary dies at the end of the
  // statement, before the next error is raised.
  printer().emitError(leaf, "bad op") << " here";
  printer().emitError("bad state");
  EXPECT_EQ(text(), "<<ERROR (bad op)>><<ERROR (bad state)>>");
  EXPECT_TRUE(printer().hasFailed());
  // Passing an operation adds MLIR's "'test.leaf' op " prefix; the overload without one reports
  // the bare message.
  EXPECT_EQ(log.messages, (std::vector<std::string>{
                              "'test.leaf' op bad op here", "bad state"}));
}

} // namespace
