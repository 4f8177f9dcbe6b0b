//===- SystemCEmitterTest.cpp - SystemC patterns on unverified IR ---------===//
//
// IR that a C++ caller can build but the verifier rejects must still export
// without crashing: a diagnostic, a placeholder, the rest of the text, and
// failure.
//
//===----------------------------------------------------------------------===//

#include "TestSupport.h"

#include "systemc-export/ExportSystemC.h"

#include "korvo/Dialect/HW/HWOps.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

#include <string>

using korvo::testing::DiagnosticLog;

namespace {

// Exports modules through exportSystemC and compares the returned status, the text and the
// diagnostics with expectations. The fixture holds one context with the needed dialects loaded;
// parsing, verification and export all go through it. The table-driven test parses each source
// without verification, confirms that the verifier rejects it, then exports it and checks the
// three results. The other test builds a large valid module as text and checks that every use of a
// port or argument prints the right name.
struct Exported {
  bool failed = true;
  std::string text;
  std::vector<std::string> errors;
};

class SystemCEmitterTest : public ::testing::Test {
protected:
  // Parsing needs these dialects loaded first: the context starts without them, and unregistered
  // operations are not allowed here, so an operation of an unloaded dialect would be a parse
  // error.
  SystemCEmitterTest() {
    context.loadDialect<korvo::systemc::SystemCDialect, korvo::hw::HWDialect,
                        mlir::emitc::EmitCDialect>();
  }

  // Only the verifier run is skipped. A syntax error still gives a null module, so callers check
  // the result before using it. Several top-level operations are wrapped in an implicit module.
  mlir::OwningOpRef<mlir::ModuleOp> parseUnverified(llvm::StringRef source) {
    mlir::ParserConfig config(&context, /*verifyAfterParse=*/false);
    return mlir::parseSourceString<mlir::ModuleOp>(source, config);
  }

  /// Whether the verifier accepts `module`, without reporting its errors.
  bool verifies(mlir::ModuleOp module) {
    // Returning success marks a diagnostic as handled, so it goes neither to an outer handler nor
    // to stderr. The handler is removed when this method returns and cannot swallow errors of a
    // later export.
    mlir::ScopedDiagnosticHandler silence(
        &context, [](mlir::Diagnostic &) { return mlir::success(); });
    return mlir::succeeded(mlir::verify(module));
  }

  Exported exportModule(mlir::ModuleOp module) {
    // The log lives for this one call, so messages from parsing, verification or an earlier export
    // are not counted. It records diagnostics of every severity, which means that a warning would
    // also end up in the errors.
    DiagnosticLog log(context);
    Exported result;
    llvm::raw_string_ostream os(result.text);
    result.failed =
        mlir::failed(korvo::ExportSystemC::exportSystemC(module, os));
    result.errors = log.messages;
    return result;
  }

  // Created anew for each test, but shared by all table entries within one. It outlives the
  // modules, which are locals of the test bodies and must be destroyed before it.
  mlir::MLIRContext context;
};

struct UnverifiedCase {
  const char *name;
  const char *source;
  /// Text that must appear in the output.
  const char *text;
  /// Every error reported, in order; none when the export succeeds.
  std::vector<std::string> errors;
};

// Sources use the generic operation form, which can spell out properties and regions that
// contradict each other. In the first entry portNames holds one name for two block arguments: port
// 0 prints as a, while port 1 has no name and prints a placeholder at its declaration and again at
// its use.
const UnverifiedCase unverifiedCases[] = {
    {"more ports than port names",
     R"mlir(
"systemc.module"() <{portNames = ["a"], sym_name = "M"}> ({
^bb0(%a: !systemc.in<i1>, %b: !systemc.in<i1>):
  "systemc.ctor"() ({
    "systemc.sensitive"(%a, %b) : (!systemc.in<i1>, !systemc.in<i1>) -> ()
  }) : () -> ()
}) : () -> ()
)mlir",
     "SC_MODULE(M) {\n"
     "  sc_in<bool> a;\n"
     "  sc_in<bool> <<ERROR (has no name for port 1)>>;\n"
     "\n"
     "  SC_CTOR(M) {\n"
     "    sensitive << a << <<ERROR (has no name for port 1)>>;\n"
     "  }\n"
     "};\n",
     // The same problem of the same operation is reported once.
     {"'systemc.module' op has no name for port 1"}},

    {"port name that is not a string",
     R"mlir(
"systemc.module"() <{portNames = [1], sym_name = "M"}> ({
^bb0(%a: !systemc.in<i1>):
}) : () -> ()
)mlir",
     "  sc_in<bool> <<ERROR (has no name for port 0)>>;\n",
     {"'systemc.module' op has no name for port 0"}},

    {"constructor outside any module",
     R"mlir(
"systemc.ctor"() ({
^bb0:
}) : () -> ()
)mlir",
     "\nSC_CTOR(<<ERROR (has no enclosing 'systemc.module')>>) {\n}\n",
     {"'systemc.ctor' op has no enclosing 'systemc.module'"}},

    {"destructor outside any module",
     R"mlir(
"systemc.cpp.destructor"() ({
^bb0:
}) : () -> ()
)mlir",
     "\n~<<ERROR (has no enclosing 'systemc.module')>>() override {\n}\n",
     {"'systemc.cpp.destructor' op has no enclosing 'systemc.module'"}},

    {"module body without a block",
     R"mlir(
"systemc.module"() <{portNames = [], sym_name = "M"}> ({
}) : () -> ()
)mlir",
     "\nSC_MODULE(M) {\n  <<ERROR (has no body block)>>\n};\n",
     {"'systemc.module' op has no body block"}},

    {"module without a region",
     R"mlir(
"systemc.module"() <{portNames = [], sym_name = "M"}> : () -> ()
)mlir",
     "\nSC_MODULE(M) {\n  <<ERROR (has no body block)>>\n};\n",
     {"'systemc.module' op has no body block"}},

    {"member bodies without a block",
     R"mlir(
"systemc.module"() <{portNames = [], sym_name = "M"}> ({
  "systemc.ctor"() ({
  }) : () -> ()
  %f = "systemc.func"() <{name = "f"}> ({
  }) : () -> (() -> ())
  "systemc.cpp.destructor"() : () -> ()
}) : () -> ()
)mlir",
     "SC_MODULE(M) {\n"
     "\n"
     "  SC_CTOR(M) <<ERROR (has no body block)>>\n"
     "\n"
     "  void f() <<ERROR (has no body block)>>\n"
     "\n"
     "  ~M() override <<ERROR (has no body block)>>\n"
     "};\n",
     {"'systemc.ctor' op has no body block",
      "'systemc.func' op has no body block",
      "'systemc.cpp.destructor' op has no body block"}},

    {"function without a region",
     R"mlir(
"systemc.cpp.func"() <{argNames = [], function_type = () -> (), sym_name = "f"}> : () -> ()
)mlir",
     "\nvoid f()<<ERROR (has no body region)>>\n",
     {"'systemc.cpp.func' op has no body region"}},

    {"object creation whose result is not a pointer",
     R"mlir(
"systemc.cpp.func"() <{argNames = ["a"], function_type = (i32) -> (), sym_name = "f"}> ({
^bb0(%a: i32):
  %p = "systemc.cpp.new"(%a) : (i32) -> i32
  "systemc.cpp.delete"(%p) : (i32) -> ()
}) : () -> ()
)mlir",
     "  delete (new <<ERROR (result is not an '!emitc.ptr' type)>>(a));\n",
     {"'systemc.cpp.new' op result is not an '!emitc.ptr' type"}},

    {"member access of an unknown kind",
     R"mlir(
"systemc.cpp.func"() <{argNames = [], function_type = () -> i32, sym_name = "f"}> ({
  %obj = "systemc.cpp.variable"() <{name = "obj"}> : () -> !systemc.module<"Top">
  %x = "systemc.cpp.member_access"(%obj) <{accessKind = 2 : i32, memberName = "x"}> : (!systemc.module<"Top">) -> i32
  "systemc.cpp.return"(%x) : (i32) -> ()
}) : () -> ()
)mlir",
     "  Top obj;\n"
     "  return obj<<ERROR (member access kind not implemented)>>x;\n"
     "}\n",
     {"'systemc.cpp.member_access' op member access kind not implemented"}},

    {"definition with fewer names than inputs",
     R"mlir(
"systemc.cpp.func"() <{argNames = ["a"], function_type = (i32, i1) -> (), sym_name = "f"}> ({
^bb0(%a: i32, %b: i1):
  "systemc.cpp.call"(%a, %b) <{callee = @f}> : (i32, i1) -> ()
}) : () -> ()
)mlir",
     "\nvoid f(uint32_t a) {\n  f(a, );\n}\n",
     {}},

    {"argument name that is not a string",
     R"mlir(
"systemc.cpp.func"() <{argNames = [1], function_type = (i32) -> (), sym_name = "f"}> ({
^bb0(%a: i32):
  "systemc.cpp.call"(%a) <{callee = @f}> : (i32) -> ()
}) : () -> ()
)mlir",
     "\nvoid f(uint32_t <<ERROR (has no name for argument 0)>>) {\n"
     "  f(<<ERROR (has no name for argument 0)>>);\n"
     "}\n",
     {"'systemc.cpp.func' op has no name for argument 0"}},
};

TEST_F(SystemCEmitterTest, UnverifiedIR) {
  for (const UnverifiedCase &testCase : unverifiedCases) {
    // All entries run inside one test, so the trace is what tells which entry a failure belongs
    // to.
    SCOPED_TRACE(testCase.name);
    mlir::OwningOpRef<mlir::ModuleOp> module = parseUnverified(testCase.source);
    ASSERT_TRUE(module);
    // Guards the table itself: an entry that the verifier accepts would no longer exercise
    // unverified IR.
    EXPECT_FALSE(verifies(*module));

    Exported result = exportModule(*module);
    // A substring match, so an entry may give just the part it cares about; a leading newline in
    // its text pins the start of a line.
    EXPECT_NE(result.text.find(testCase.text), std::string::npos)
        << result.text;
    // Emission goes on to the end of the file.
    EXPECT_NE(result.text.find("#endif // STDOUT_H"), std::string::npos);
    // Rejected IR need not fail to export. The entry with one name for two inputs lists no errors,
    // so its export must succeed and print the call as f(a, ).
    EXPECT_EQ(result.failed, !testCase.errors.empty());
    // Compares the whole list, so a repeated, missing or reordered diagnostic fails too.
    EXPECT_EQ(result.errors, testCase.errors);
  }
}

/// Ports and arguments are named through their own argument number; each is
/// used once, in reverse order, so a wrong index shows.
TEST_F(SystemCEmitterTest, ManyPortsAndArguments) {
  // With an even count no index equals its reverse: i = 9999 - i has no whole solution, so every
  // use differs from the declaration at the same position.
  constexpr int count = 10000;
  std::string ports, portUses, portTypes, args, argUses, argTypes;
  std::string expectedPorts, expectedSensitivity = "sensitive << ",
                             expectedParams, expectedCall = "  g(";
  for (int i = 0; i < count; ++i) {
    std::string name = std::to_string(i);
    std::string reverse = std::to_string(count - 1 - i);
    const char *sep = i == 0 ? "" : ", ";
    // The parentheses make the inner sum a std::string first; sep + "%p" alone would add two
    // pointers and not compile.
    ports += sep + ("%p" + name) + ": !systemc.in<i1>";
    portUses += sep + ("%p" + reverse);
    portTypes += sep + std::string("!systemc.in<i1>");
    args += sep + ("%a" + name) + ": i32";
    argUses += sep + ("%a" + reverse);
    argTypes += sep + std::string("i32");
    expectedPorts += "  sc_in<bool> p" + name + ";\n";
    // The prefix already ends in "<< ", so the first name follows it directly. The result starts
    // with sensitive << p9999 << p9998 and ends with p0.
    expectedSensitivity += (i == 0 ? "p" : " << p") + reverse;
    expectedParams += sep + ("uint32_t a" + name);
    expectedCall += sep + ("a" + reverse);
  }
  // With a count of 2, the sensitivity operands would be %p1, %p0 and the call @g(%a1, %a0). @g is
  // declared by its types alone, without a body, so that @f has a callee.
  std::string source =
      "systemc.module @M(" + ports + ") {\n  systemc.ctor {\n" +
      "    systemc.sensitive " + portUses + " : " + portTypes + "\n  }\n}\n" +
      "systemc.cpp.func @g(" + argTypes + ")\n" + "systemc.cpp.func @f(" +
      args + ") {\n  systemc.cpp.call @g(" + argUses + ") : (" + argTypes +
      ") -> ()\n}\n";
  // Verification stays on here, unlike in the table test, so a null module can also mean that the
  // generated source is invalid.
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceString<mlir::ModuleOp>(source, &context);
  ASSERT_TRUE(module);

  Exported result = exportModule(*module);
  EXPECT_FALSE(result.failed);
  EXPECT_NE(result.text.find("SC_MODULE(M) {\n" + expectedPorts),
            std::string::npos);
  // The indentation and the closing semicolon enclose the full list, so an extra or missing name
  // breaks the match.
  EXPECT_NE(result.text.find("    " + expectedSensitivity + ";\n"),
            std::string::npos);
  EXPECT_NE(result.text.find("void f(" + expectedParams + ") {\n" +
                             expectedCall + ");\n}\n"),
            std::string::npos);
}

} // namespace
