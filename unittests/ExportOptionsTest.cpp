//===- ExportOptionsTest.cpp - Caller's patterns, option values, guards ---===//

#include "TestSupport.h"

#include "korvo/Dialect/RegisterDialects.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"
#include "systemc-export/ExportSystemC.h"
#include "systemc-export/IncludeGuard.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"

#include <gtest/gtest.h>

namespace kt = korvo::testing;
namespace es = korvo::ExportSystemC;

namespace {

/// Prints `spelling` as the statement of every operation of class `Op`, or
/// of the unregistered operation named by `name`.
struct StatementPattern : es::OpEmissionPatternBase {
  StatementPattern(llvm::StringRef name, mlir::MLIRContext *context,
                   std::string spelling)
      : OpEmissionPatternBase(name, context), spelling(std::move(spelling)) {}
  // A default match offers no value for inlining, so the operation is printed through
  // emitStatement and emitInlined has nothing to do.
  es::InlineMatch matchInlinable(mlir::Value) override { return {}; }
  // Accepts whatever it is asked about. The operation name handed to the base class is what
  // narrows the pattern to one kind of operation.
  bool matchStatement(mlir::Operation *) override { return true; }
  void emitInlined(mlir::Value, es::EmissionPrinter &) override {}
  void emitStatement(mlir::Operation *, es::EmissionPrinter &printer) override {
    printer << spelling << "\n";
  }
  std::string spelling;
};

// Prints the same spelling for every type of class T, whatever its width or other parameters. Only
// the pointer is kept, so the string must outlive the pattern; the callers pass literals.
template <typename T> struct FixedTypePattern : es::TypeEmissionPattern<T> {
  explicit FixedTypePattern(const char *spelling) : spelling(spelling) {}
  void emitType(T, es::EmissionPrinter &printer) override {
    printer << spelling;
  }
  const char *spelling;
};

// Ignores the attribute's value in the same way: the 1.5f in the expected text is the spelling
// given to the pattern, not the formatted value of the attribute. The spelling must outlive the
// pattern here too.
template <typename A> struct FixedAttrPattern : es::AttrEmissionPattern<A> {
  explicit FixedAttrPattern(const char *spelling) : spelling(spelling) {}
  void emitAttr(A, es::EmissionPrinter &printer) override {
    printer << spelling;
  }
  const char *spelling;
};

// Gives the caller's patterns something to print: two signals that the library could print itself,
// a float and a string among the call arguments, and an operation that no dialect registers.
constexpr const char *design = R"mlir(
emitc.include <"systemc.h">
systemc.module @Top() {
  %s = systemc.signal "s" : !systemc.signal<i32>
  %f = systemc.signal "f" : !systemc.signal<f32>
  systemc.ctor {
    emitc.call_opaque "g"() {args = [1.5 : f32, "text"]} : () -> ()
    "test.op"() : () -> ()
  }
}
)mlir";

/// Patterns before the library's replace its own; patterns after it are asked
/// only where none of its patterns matches.
es::ExportOptions withCallerPatterns() {
  es::ExportOptions options;
  // The type of ops is deduced, so the template keyword is needed for add<...> to be parsed as a
  // template call.
  options.patternsBefore.ops = [](auto &ops, mlir::MLIRContext *context) {
    ops.template add<StatementPattern>(
        korvo::systemc::SignalOp::getOperationName(), context, "before;");
  };
  // The signal pattern here competes with the one in patternsBefore, which is asked first, so its
  // text must not appear in the output.
  options.patternsAfter.ops = [](auto &ops, mlir::MLIRContext *context) {
    ops.template add<StatementPattern>(
        korvo::systemc::SignalOp::getOperationName(), context, "never;");
    // The library has no pattern for this operation, so the search gets as far as the caller's
    // later patterns.
    ops.template add<StatementPattern>("test.op", context, "after;");
  };
  // The signals are printed whole by the operation pattern above, which does not ask for their
  // types. Neither never_t nor float therefore shows up in the expected body.
  options.patternsBefore.types = [](auto &types) {
    types.template add<FixedTypePattern<mlir::IntegerType>>("never_t");
  };
  options.patternsAfter.types = [](auto &types) {
    types.template add<FixedTypePattern<mlir::Float32Type>>("float");
  };
  options.patternsBefore.attrs = [](auto &attrs) {
    attrs.template add<FixedAttrPattern<mlir::StringAttr>>("TEXT");
  };
  // The float attribute reaches this list because nothing earlier takes it. The string attribute
  // is already taken by the TEXT pattern, so its second spelling must stay out of the output.
  options.patternsAfter.attrs = [](auto &attrs) {
    attrs.template add<FixedAttrPattern<mlir::FloatAttr>>("1.5f");
    attrs.template add<FixedAttrPattern<mlir::StringAttr>>("never");
  };
  return options;
}

/// The body of the design above as the caller's patterns print it.
constexpr const char *expectedBody = "#include <systemc.h>\n"
                                     "\n"
                                     "SC_MODULE(Top) {\n"
                                     "  before;\n"
                                     "  before;\n"
                                     "\n"
                                     "  SC_CTOR(Top) {\n"
                                     "    g(1.5f, TEXT);\n"
                                     "    after;\n"
                                     "  }\n"
                                     "};\n";

class ExportOptionsTest : public ::testing::Test {
protected:
  ExportOptionsTest() {
    mlir::DialectRegistry registry;
    korvo::registerKorvoDialects(registry);
    context.appendDialectRegistry(registry);
    // Appending the registry only makes the dialects available. Loading them here means that
    // parsing and building types do not depend on which test runs first.
    context.loadAllAvailableDialects();
  }
  mlir::MLIRContext context;
};

TEST_F(ExportOptionsTest, CallerPatternsGoBeforeOrAfterTheLibrarys) {
  auto module = kt::parse(context, design);
  ASSERT_TRUE(module);
  std::string text;
  llvm::raw_string_ostream os(text);
  es::ExportOptions options = withCallerPatterns();
  // The name goes into both the opening comment and the guard: own.h gives OWN_H.
  options.headerFileName = "own.h";
  ASSERT_TRUE(mlir::succeeded(es::exportSystemC(*module, os, options)));
  EXPECT_EQ(text, std::string("// own.h\n#ifndef OWN_H\n#define OWN_H\n\n") +
                      expectedBody + "\n#endif // OWN_H\n\n");
}

TEST_F(ExportOptionsTest, CallerPatternsReachTheSplitExport) {
  auto module = kt::parse(context, design);
  ASSERT_TRUE(module);
  llvm::SmallString<128> dir;
  // The call returns an error code, so false means success. A unique directory keeps runs at the
  // same time from reading each other's Top.h.
  ASSERT_FALSE(llvm::sys::fs::createUniqueDirectory("export-options", dir));
  es::ExportOptions options = withCallerPatterns();
  // Needed for the prefix on the next line: without standalone headers or compilable,
  // verifyExportOptions refuses a guard prefix even for the split export.
  options.standaloneHeaders = true;
  options.guardPrefix = "MINE_";
  ASSERT_TRUE(mlir::succeeded(es::exportSplitSystemC(*module, dir, options)));
  llvm::SmallString<128> path(dir);
  // The file is named after the module's symbol, so @Top gives Top.h. The prefix is put before the
  // guard made from that name: MINE_ and TOP_H give MINE_TOP_H.
  llvm::sys::path::append(path, "Top.h");
  auto buffer = llvm::MemoryBuffer::getFile(path);
  ASSERT_TRUE(bool(buffer));
  EXPECT_EQ(
      (*buffer)->getBuffer().str(),
      std::string("// Top.h\n#ifndef MINE_TOP_H\n#define MINE_TOP_H\n\n") +
          expectedBody + "\n#endif // MINE_TOP_H\n\n");
  llvm::sys::fs::remove_directories(dir);
}

TEST_F(ExportOptionsTest, DefaultOptionsGiveTheDefaultText) {
  auto module = kt::parse(context, R"mlir(systemc.module @Top() {
  })mlir");
  ASSERT_TRUE(module);
  std::string plain, withOptions;
  llvm::raw_string_ostream plainOs(plain), optionsOs(withOptions);
  ASSERT_TRUE(mlir::succeeded(es::exportSystemC(*module, plainOs)));
  ASSERT_TRUE(mlir::succeeded(
      es::exportSystemC(*module, optionsOs, es::ExportOptions())));
  EXPECT_EQ(plain, withOptions);
  // The 32 characters are 12 for the comment line, 17 for the #ifndef line, both with their line
  // ends, and the first 3 of #define.
  EXPECT_EQ(plain.substr(0, 32), "// stdout.h\n#ifndef STDOUT_H\n#de");
}

// Each row is one combination of values with the message it must give. Compilable counts as asking
// for standalone headers only when split is set: the prefix P_ with compilable passes for the
// split export and is refused for the single header. Standalone headers asked for directly are
// refused without split.
TEST_F(ExportOptionsTest, RefusesValuesNoExportCanUse) {
  struct Case {
    const char *header;
    const char *prefix;
    bool standalone;
    bool compilable;
    bool split;
    const char *error; // Empty when the values are fine.
  } cases[] = {
      {"stdout.h", "", false, false, true, ""},
      {"design.h", "", false, true, false, ""},
      {"stdout.h", "P_", true, false, true, ""},
      {"stdout.h", "P_", false, true, true, ""},
      {"", "", false, false, false,
       "header file name \"\" is not a plain file name"},
      {"a/b.h", "", false, false, false,
       "header file name \"a/b.h\" is not a plain file name"},
      {"a\\b.h", "", false, false, false,
       "header file name \"a\\b.h\" is not a plain file name"},
      {"..", "", false, false, false,
       "header file name \"..\" is not a plain file name"},
      {"design.h", "", false, false, true,
       "a header file name applies only to the single-header export"},
      {"stdout.h", "9P", true, false, true,
       "guard prefix \"9P\" is not a macro name"},
      {"stdout.h", "P-", true, false, true,
       "guard prefix \"P-\" is not a macro name"},
      {"stdout.h", "P_", false, false, true,
       "a guard prefix applies only to standalone split headers"},
      {"stdout.h", "P_", false, true, false,
       "a guard prefix applies only to standalone split headers"},
      {"stdout.h", "", true, false, false,
       "standalone headers apply only to the split export"},
  };
  for (const Case &c : cases) {
    // A log for each case, so that the count below sees only the messages of this one.
    kt::DiagnosticLog log(context);
    es::ExportOptions options;
    options.headerFileName = c.header;
    options.guardPrefix = c.prefix;
    options.standaloneHeaders = c.standalone;
    options.compilable = c.compilable;
    bool ok = mlir::succeeded(es::verifyExportOptions(
        options, c.split, mlir::UnknownLoc::get(&context)));
    // The first character of an empty string is the terminator, so !*c.error is true exactly for
    // the rows that must succeed.
    EXPECT_EQ(ok, !*c.error) << c.header << " " << c.prefix;
    if (*c.error) {
      // An assertion rather than an expectation, because the next line reads the first message and
      // would run past an empty list.
      ASSERT_EQ(log.messages.size(), 1u);
      EXPECT_EQ(log.messages[0], c.error);
    }
  }
}

TEST_F(ExportOptionsTest, CompilableTurnsOnWhatApplies) {
  es::ExportOptions options;
  options.compilable = true;
  for (bool split : {false, true}) {
    // The same options are resolved for both forms, so a difference between the results can come
    // only from the split argument.
    es::ExportOptions resolved = options.resolve(split);
    EXPECT_TRUE(resolved.namedHierarchy);
    EXPECT_TRUE(resolved.inlineFunctions);
    EXPECT_TRUE(resolved.checkDesign);
    EXPECT_TRUE(resolved.evaluateOnce);
    // Standalone headers are refused for the single-header export, so compilable may turn them on
    // only for the split one.
    EXPECT_EQ(resolved.standaloneHeaders, split);
    EXPECT_EQ(resolved.headerFileName, "stdout.h");
  }
  // Resolving for the split export alone turns nothing on; it takes compilable.
  es::ExportOptions plain = es::ExportOptions().resolve(true);
  EXPECT_FALSE(plain.namedHierarchy || plain.inlineFunctions ||
               plain.checkDesign || plain.evaluateOnce ||
               plain.standaloneHeaders);
}

// C++ reserves names with two underscores in a row, and those that start with an underscore and a
// capital. Leading underscores are therefore dropped and runs merged: __x__y.h gives X_Y_H. A name
// that starts with a digit gets H_ in front, so 1st.h gives H_1ST_H, and an empty name gives H_
// alone. The rules also hold across the prefix: PROJ_ with _Top.h gives PROJ_TOP_H, and a prefix
// of just _ disappears.
TEST(PortableIncludeGuard, IsNeverAReservedName) {
  struct Case {
    const char *fileName;
    const char *prefix;
    const char *guard;
  } cases[] = {
      {"stdout.h", "", "STDOUT_H"},
      {"Top.h", "", "TOP_H"},
      {"_helper.h", "", "HELPER_H"},
      {"__x__y.h", "", "X_Y_H"},
      {".h", "", "H"},
      {"..h", "", "H"},
      {"1st.h", "", "H_1ST_H"},
      {"", "", "H_"},
      {"a$b.h", "", "AB_H"},
      {"Top.h", "PROJ_", "PROJ_TOP_H"},
      {"_Top.h", "PROJ_", "PROJ_TOP_H"},
      {"Top.h", "_", "TOP_H"},
      {"dir/top.h", "", "DIR_TOP_H"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(es::getPortableIncludeGuard(c.fileName, c.prefix), c.guard)
        << "file name: " << c.fileName << ", prefix: " << c.prefix;
}

} // namespace
