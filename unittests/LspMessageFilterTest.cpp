//===- LspMessageFilterTest.cpp - What reaches MLIR's language server -----===//

#include "MessageFilter.h"

#include "gtest/gtest.h"

#include <vector>

using namespace korvo::lsp;
using llvm::lsp::JSONStreamStyle;

namespace {

// Checks two decisions that concern MLIR's language server: which stream style its command line
// asks for, and which parsed JSON values it must not be given. The first test builds an argument
// vector for each case and compares the resulting style. The second parses each message and
// compares the optional reason for refusing it, where no reason means that the message is passed
// on. The tests share no state.
TEST(LspMessageFilter, StreamStyleFollowsTheServersOptions) {
  struct Case {
    std::vector<const char *> args;
    JSONStreamStyle input;
    bool pretty;
  } cases[] = {
      {{}, JSONStreamStyle::Standard, false},
      {{"-lit-test"}, JSONStreamStyle::Delimited, true},
      {{"--lit-test"}, JSONStreamStyle::Delimited, true},
      {{"--lit-test=false"}, JSONStreamStyle::Standard, false},
      {{"--input-style=delimited"}, JSONStreamStyle::Delimited, false},
      {{"-input-style", "delimited"}, JSONStreamStyle::Delimited, false},
      {{"--input-style=delimited", "--input-style=standard"},
       JSONStreamStyle::Standard,
       false},
      {{"--pretty"}, JSONStreamStyle::Standard, true},
      {{"--pretty=0"}, JSONStreamStyle::Standard, false},
      // The abbreviation wins wherever it stands.
      {{"--lit-test", "--input-style=standard", "--pretty=false"},
       JSONStreamStyle::Delimited,
       true},
      {{"--log=verbose", "delimited", "pretty"},
       JSONStreamStyle::Standard,
       false},
  };
  for (const Case &c : cases) {
    // The program name comes first, as in main, so even the case without arguments has one entry.
    std::vector<const char *> argv = {"korvo-lsp-server"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // A repeated option takes its last value, so delimited followed by standard gives Standard.
    // Words without a dash, such as pretty, change nothing.
    StreamStyle style = getStreamStyle(argv);
    std::string line;
    for (const char *arg : c.args)
      line += std::string(arg) + " ";
    EXPECT_EQ(style.input, c.input) << line;
    EXPECT_EQ(style.pretty, c.pretty) << line;
  }
}

TEST(LspMessageFilter, FindsWhatTheServerWouldStopAt) {
  struct Case {
    const char *message;
    const char *reason; // null: passed on
  } cases[] = {
      {R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})", nullptr},
      {R"({"jsonrpc":"2.0","method":"exit"})", nullptr},
      {R"({"jsonrpc":"2.0","id":4,"result":null})", nullptr},
      {"[1]", "a JSON-RPC message must be an object"},
      {"null", "a JSON-RPC message must be an object"},
      {R"("text")", "a JSON-RPC message must be an object"},
      {R"({"id":1,"method":"shutdown"})",
       R"(a JSON-RPC message must have "jsonrpc": "2.0")"},
      {R"({"jsonrpc":2.0,"id":1,"method":"shutdown"})",
       R"(a JSON-RPC message must have "jsonrpc": "2.0")"},
      {R"({"jsonrpc":"1.0","id":1,"method":"shutdown"})",
       R"(a JSON-RPC message must have "jsonrpc": "2.0")"},
      {R"({"jsonrpc":"2.0","params":{}})",
       R"(a JSON-RPC message must have a "method" or an "id")"},
      {R"({"jsonrpc":"2.0","method":7})",
       R"(a JSON-RPC message must have a "method" or an "id")"},
  };
  for (const Case &c : cases) {
    llvm::Expected<llvm::json::Value> message = llvm::json::parse(c.message);
    // Every message in the table is valid JSON, so stopping here means a mistake in the table and
    // not a refused request.
    ASSERT_TRUE(bool(message)) << c.message;
    // An id without a method is enough, as in a response, but a method that is a number does not
    // count. The version must be a string: the number 2.0 is refused.
    std::optional<std::string> reason = findInvalidRequest(*message);
    // A null pointer must not be turned into a std::string, so the accepted messages are compared
    // with nullopt instead.
    if (c.reason)
      EXPECT_EQ(reason, std::optional<std::string>(c.reason)) << c.message;
    else
      EXPECT_EQ(reason, std::nullopt) << c.message;
  }
}

} // namespace
