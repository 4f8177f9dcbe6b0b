//===- PrinterWriteOrderTest.cpp - Gathered writes keep the stream's text -===//
//
// The printer gathers what patterns write and hands it to the stream in
// runs. The text must stay exactly what writing each part straight to the
// stream gives: the same indentation, the same blank lines, the same order
// where patterns also write to the stream themselves.
//
//===----------------------------------------------------------------------===//

#include "TestSupport.h"

#include "systemc-export/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"

#include "gtest/gtest.h"

#include <random>

using namespace korvo::ExportSystemC;
using korvo::testing::DiagnosticLog;
using korvo::testing::parse;
using korvo::testing::PrinterHarness;

namespace {

struct Step {
  enum Kind {
    /// Write `text` through the printer.
    Printer,
    /// Write `text` to the stream the printer hands out.
    Stream,
    /// Print the first operand, whose pattern writes through the printer.
    InlineThroughPrinter,
    /// Print the second operand, whose pattern writes to the stream.
    InlineThroughStream,
    /// Print the operation's body.
    Body,
  } kind;
  std::string text;
};
using Script = std::vector<Step>;

struct NoStatement : OpEmissionPatternBase {
  using OpEmissionPatternBase::OpEmissionPatternBase;
  InlineMatch matchInlinable(mlir::Value) override { return Precedence::Atom; }
  bool matchStatement(mlir::Operation *) override { return true; }
  void emitStatement(mlir::Operation *, EmissionPrinter &) override {}
};

struct PrinterExpr : NoStatement {
  PrinterExpr(mlir::MLIRContext *context)
      : NoStatement("test.printer_expr", context) {}
  void emitInlined(mlir::Value, EmissionPrinter &printer) override {
    printer << "p"
            << " \n";
  }
};

struct StreamExpr : NoStatement {
  StreamExpr(mlir::MLIRContext *context)
      : NoStatement("test.stream_expr", context) {}
  void emitInlined(mlir::Value, EmissionPrinter &printer) override {
    printer << " ";
    printer.getOstream() << "\n";
    printer << "s";
  }
};

/// Runs the test's script on each `test.script` operation.
struct ScriptPattern : NoStatement {
  ScriptPattern(const Script *script, mlir::MLIRContext *context)
      : NoStatement("test.script", context), script(script) {}
  void emitInlined(mlir::Value, EmissionPrinter &) override {}
  void emitStatement(mlir::Operation *op, EmissionPrinter &printer) override {
    for (const Step &step : *script) {
      switch (step.kind) {
      case Step::Printer:
        printer << step.text;
        break;
      case Step::Stream:
        printer.getOstream() << step.text;
        break;
      case Step::InlineThroughPrinter:
        printer.getInlinable(op->getOperand(0)).emit();
        break;
      case Step::InlineThroughStream:
        printer.getInlinable(op->getOperand(1)).emit();
        break;
      case Step::Body:
        printer.emitRegion(op->getRegion(0));
        break;
      }
    }
  }
  const Script *script;
};

/// The text of `script` run on the outer operation, with every part written
/// to the stream on its own.
void writeEachPart(const Script &script, mlir::raw_indented_ostream &os,
                   bool nested = false) {
  for (const Step &step : script) {
    switch (step.kind) {
    case Step::Printer:
    case Step::Stream:
      os << step.text;
      break;
    case Step::InlineThroughPrinter:
      os << "p"
         << " \n";
      break;
    case Step::InlineThroughStream:
      os << " "
         << "\n"
         << "s";
      break;
    case Step::Body:
      os << "{\n";
      os.indent();
      if (!nested)
        writeEachPart(script, os, /*nested=*/true);
      os.unindent();
      os << "}\n";
      break;
    }
  }
}

std::string expectedText(const Script &script) {
  std::string text;
  llvm::raw_string_ostream stringOs(text);
  mlir::raw_indented_ostream os(stringOs);
  writeEachPart(script, os);
  return text;
}

std::string describe(const Script &script) {
  static const char *kinds[] = {"printer", "stream", "inline-printer",
                                "inline-stream", "body"};
  std::string text;
  llvm::raw_string_ostream os(text);
  for (const Step &step : script) {
    os << kinds[step.kind];
    if (step.kind <= Step::Stream)
      os << " \"" << llvm::StringRef(step.text).substr(0, 20) << "\"";
    os << "; ";
  }
  return text;
}

struct PrinterWriteOrderTest : ::testing::Test {
  PrinterWriteOrderTest() {
    module = parse(context, R"mlir(
      %p = "test.printer_expr"() : () -> i32
      %s = "test.stream_expr"() : () -> i32
      "test.script"(%p, %s) ({
        "test.script"(%p, %s) ({
        ^bb0:
        }) : (i32, i32) -> ()
      }) : (i32, i32) -> ()
    )mlir");
  }

  std::string print(const Script &script) {
    EmissionPatternSet<OpEmissionPatternBase> patterns;
    patterns.add<PrinterExpr, StreamExpr>(&context);
    patterns.add<ScriptPattern>(&script, &context);
    PrinterHarness harness(module->getLoc(), std::move(patterns));
    harness.printer.emitOp(&module->getBody()->back());
    return harness.text;
  }

  mlir::MLIRContext context;
  DiagnosticLog log{context};
  mlir::OwningOpRef<mlir::ModuleOp> module;
};

TEST_F(PrinterWriteOrderTest, RandomScriptsGiveTheTextOfSeparateWrites) {
  // Parts that start, end, continue or break lines, blank or not, and two
  // long enough that a run is handed over before the line ends.
  const std::string parts[] = {"",
                               " ",
                               "\t",
                               "x",
                               "\n",
                               " \n",
                               "x\n",
                               "\n ",
                               "\nx",
                               ";\n",
                               "  \n  ",
                               "\nx\n ",
                               std::string(700, 'y') + "\n" +
                                   std::string(700, ' '),
                               std::string(1500, ' ')};
  std::mt19937 random(20261222);
  auto pick = [&](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };
  for (int run = 0; run < 3000; ++run) {
    Script script;
    size_t length = 1 + pick(12);
    for (size_t i = 0; i < length; ++i) {
      size_t roll = pick(20);
      Step::Kind kind = roll < 13   ? Step::Printer
                        : roll < 15 ? Step::Stream
                        : roll < 17 ? Step::Body
                        : roll < 19 ? Step::InlineThroughPrinter
                                    : Step::InlineThroughStream;
      script.push_back({kind, kind <= Step::Stream
                                  ? parts[pick(std::size(parts))]
                                  : std::string()});
    }
    ASSERT_EQ(print(script), expectedText(script)) << describe(script);
  }
  EXPECT_TRUE(log.messages.empty());
}

TEST_F(PrinterWriteOrderTest, TextIsInTheStreamWhenControlReturns) {
  // The caller of emitOp and a pattern that asked for the stream see every
  // earlier part already written.
  Script script = {{Step::Printer, "a "},
                   {Step::Body, ""},
                   {Step::Stream, "b\n"},
                   {Step::Printer, "c;\n"}};
  EXPECT_EQ(print(script), "a {\n"
                           "  a {\n"
                           "  }\n"
                           "  b\n"
                           "  c;\n"
                           "}\n"
                           "b\n"
                           "c;\n");
}

/// A diagnostic handler that writes into the export's own stream, as MLIR's
/// default one does when both use standard error, finds everything printed
/// before the diagnostic already there.
TEST(PrinterDiagnosticOrder, TextPrecedesEachDiagnostic) {
  struct Case {
    const char *source;
    const char *expected;
  } cases[] = {
      {R"mlir(
        %x = "test.unknown"() : () -> i32
        emitc.call_opaque "a"(%x) : (i32) -> ()
      )mlir",
       "a([D]<<INVALID VALUE TO INLINE (%0 = \"test.unknown\"() : () -> "
       "i32)>>);\n"},
      {R"mlir(
        %v = "emitc.variable"() <{value = #emitc.opaque<"1">}> {name = "v"}
            : () -> !emitc.lvalue<f32>
      )mlir",
       "#define STDOUT_H\n\n[D]<<UNSUPPORTED TYPE (f32)>> v = 1;\n"},
      {R"mlir(
        emitc.call_opaque "b"() : () -> ()
        "test.unknown"() : () -> ()
      )mlir",
       "b();\n[D]\n<<UNSUPPORTED OPERATION (test.unknown)>>\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.source);
    mlir::MLIRContext context;
    context.loadDialect<mlir::emitc::EmitCDialect>();
    mlir::OwningOpRef<mlir::ModuleOp> module = parse(context, c.source);
    ASSERT_TRUE(module);
    std::string text;
    llvm::raw_string_ostream os(text);
    mlir::ScopedDiagnosticHandler handler(&context, [&](mlir::Diagnostic &) {
      os << "[D]";
      return mlir::success();
    });
    EXPECT_TRUE(llvm::failed(exportSystemC(*module, os)));
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
}

} // namespace
