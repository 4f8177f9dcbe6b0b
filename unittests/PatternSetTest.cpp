//===- PatternSetTest.cpp - Pattern sets and frozen lookup ----------------===//

#include "TestSupport.h"

#include "gtest/gtest.h"

using namespace korvo::ExportSystemC;
using korvo::testing::DiagnosticLog;
using korvo::testing::parse;
using korvo::testing::PrinterHarness;

namespace {

// Tags of the destroyed patterns, in order of destruction. Every TaggedPattern in this file
// appends here, whichever test owns it, so a test that reads the list has to clear it first.
std::vector<std::string> destroyed;

/// Prints its tag for operations named "test.op" whose "accept" attribute
/// lists that tag.
struct TaggedPattern : OpEmissionPatternBase {
  TaggedPattern(mlir::MLIRContext *context, std::string tag)
      : OpEmissionPatternBase("test.op", context), tag(std::move(tag)) {}
  ~TaggedPattern() override { destroyed.push_back(tag); }

  InlineMatch matchInlinable(mlir::Value) override { return {}; }
  bool matchStatement(mlir::Operation *op) override {
    auto accepted = op->getAttrOfType<mlir::StringAttr>("accept");
    // This is a substring test, not a split of the list: "first second" contains both tags, so
    // both patterns accept it. An operation without the attribute gives a null result and is
    // refused.
    return accepted && accepted.getValue().contains(tag);
  }
  void emitInlined(mlir::Value, EmissionPrinter &) override {}
  void emitStatement(mlir::Operation *, EmissionPrinter &printer) override {
    printer << tag;
  }

  std::string tag;
};

struct First : TaggedPattern {
  First(mlir::MLIRContext *context) : TaggedPattern(context, "first") {}
};
struct Second : TaggedPattern {
  Second(mlir::MLIRContext *context) : TaggedPattern(context, "second") {}
};

using OpSet = EmissionPatternSet<OpEmissionPatternBase>;

TEST(PatternSet, AddKeepsListedOrderAndFreezingEmptiesTheSource) {
  mlir::MLIRContext context;
  OpSet set;
  set.add<First, Second>(&context);
  ASSERT_EQ(set.getPatterns().size(), 2u);

  FrozenOpEmissionPatternSet frozen(std::move(set));
  // The moved-from set is read on purpose: freezing must take the patterns out of it, not copy
  // them.
  EXPECT_TRUE(set.getPatterns().empty());

  std::vector<OpEmissionPatternBase *> list =
      frozen.lookup(mlir::OperationName("test.op", &context));
  ASSERT_EQ(list.size(), 2u);
  // The downcast is valid because both registered types derive from TaggedPattern.
  EXPECT_EQ(static_cast<TaggedPattern *>(list[0])->tag, "first");
  EXPECT_EQ(static_cast<TaggedPattern *>(list[1])->tag, "second");
  // A name that no pattern was registered for gives an empty list rather than a failure.
  EXPECT_TRUE(
      frozen.lookup(mlir::OperationName("test.other", &context)).empty());
}

TEST(PatternSet, FirstAcceptingPatternPrints) {
  mlir::MLIRContext context;
  auto module = parse(context, R"mlir(
    "test.op"() {accept = "first second"} : () -> ()
    "test.op"() {accept = "second"} : () -> ()
  )mlir");
  ASSERT_TRUE(module);

  OpSet set;
  set.add<First, Second>(&context);
  PrinterHarness harness(module->getLoc(), std::move(set));
  for (mlir::Operation &op : module->getBody()->getOperations())
    harness.printer.emitOp(&op);
  // Both patterns accept the first operation, yet only the one registered first prints. The second
  // operation is refused by First and falls through to Second, which gives "first" followed by
  // "second".
  EXPECT_EQ(harness.text, "firstsecond");
  EXPECT_FALSE(harness.printer.hasFailed());
}

TEST(PatternSet, CopiesSharePatternsThatDieWithTheLastInRegistrationOrder) {
  mlir::MLIRContext context;
  destroyed.clear();
  {
    OpSet set;
    // The order is the reverse of the other tests. Destruction in reverse registration order would
    // give "first", "second", so the check at the end can tell the two apart.
    set.add<Second, First>(&context);
    FrozenOpEmissionPatternSet original(std::move(set));
    // The emptied source set owns nothing, so destroying it destroys nothing.
    { OpSet moved(std::move(set)); }
    EXPECT_TRUE(destroyed.empty());

    mlir::OperationName name("test.op", &context);
    auto copy = std::make_unique<FrozenOpEmissionPatternSet>(original);
    // The lists hold pointers, so equality means that the copy refers to the very same pattern
    // objects.
    EXPECT_EQ(copy->lookup(name), original.lookup(name));
    {
      FrozenOpEmissionPatternSet last = *copy;
      copy.reset();
      // With the copy reset and the original overwritten by an empty set, `last` is the only
      // remaining owner. Nothing may be destroyed until its scope ends.
      original = FrozenOpEmissionPatternSet();
      EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
  }
}

TEST(PatternSet, OpPatternOfAnotherContextNeverMatches) {
  mlir::MLIRContext patternContext;
  mlir::MLIRContext context;
  DiagnosticLog log(context);
  auto module =
      parse(context, R"mlir("test.op"() {accept = "first"} : () -> ())mlir");
  ASSERT_TRUE(module);

  OpSet set;
  // The name and the "accept" text would both match, so the context is the only difference.
  // Operation names are uniqued per context, which makes the two "test.op" names distinct keys,
  // and the operation ends up as unsupported.
  set.add<First>(&patternContext);
  PrinterHarness harness(module->getLoc(), std::move(set));
  harness.printer.emitOp(&module->getBody()->front());
  EXPECT_EQ(harness.text, "\n<<UNSUPPORTED OPERATION (test.op)>>\n");
  EXPECT_TRUE(harness.printer.hasFailed());
  ASSERT_EQ(log.messages.size(), 1u);
}

} // namespace
