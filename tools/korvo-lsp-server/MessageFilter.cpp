//===- MessageFilter.cpp - What reaches MLIR's language server ------------===//

#include "MessageFilter.h"
#include "ClientChannel.h"

#include "llvm/ADT/StringRef.h"

using namespace korvo::lsp;
using llvm::StringRef;
using llvm::lsp::JSONStreamStyle;

// Stands between the editor and the server, passing on each message or answering it. The command
// line is read first, because the filter must split its input and frame its output in the style
// the server expects. filterMessages() then handles one message at a time: findInvalidRequest()
// decides whether it is answered on the channel or sent on by forward().
StreamStyle korvo::lsp::getStreamStyle(llvm::ArrayRef<const char *> args) {
  StreamStyle style;
  bool litTest = false;
  auto isTrue = [](StringRef value) {
    return value.empty() || value == "true" || value == "TRUE" ||
           value == "True" || value == "1";
  };
  for (size_t i = 1; i < args.size(); ++i) {
    StringRef arg = args[i];
    // One dash or two are accepted; an argument without any is not an option.
    if (!arg.consume_front("-"))
      continue;
    arg.consume_front("-");
    auto [name, value] = arg.split('=');
    if (name == "input-style") {
      // The value may follow as an argument of its own, as in `-input-style delimited`; advancing
      // `i` keeps it from being read as an option.
      if (!arg.contains('=') && i + 1 < args.size())
        value = args[++i];
      if (value == "delimited")
        style.input = JSONStreamStyle::Delimited;
      else if (value == "standard")
        style.input = JSONStreamStyle::Standard;
    } else if (name == "pretty") {
      style.pretty = isTrue(value);
    } else if (name == "lit-test") {
      litTest = isTrue(value);
    }
  }
  // As in the server: the abbreviation wins over the options it stands for.
  if (litTest) {
    style.input = JSONStreamStyle::Delimited;
    style.pretty = true;
  }
  return style;
}

std::optional<std::string>
korvo::lsp::findInvalidRequest(const llvm::json::Value &message) {
  const llvm::json::Object *object = message.getAsObject();
  if (!object)
    return std::string("a JSON-RPC message must be an object");
  // A missing or non-string member yields no value, which also compares unequal.
  if (object->getString("jsonrpc") != StringRef("2.0"))
    return std::string("a JSON-RPC message must have \"jsonrpc\": \"2.0\"");
  // A response carries an id but no method, so either one is enough.
  if (!object->getString("method") && !object->get("id"))
    return std::string("a JSON-RPC message must have a \"method\" or an "
                       "\"id\"");
  return std::nullopt;
}

/// The notification after which the server reads nothing more.
static bool isExit(const llvm::json::Value &message) {
  const llvm::json::Object *object = message.getAsObject();
  // With an id it would be a request, which does not end the session.
  return object && !object->get("id") &&
         object->getString("method") == StringRef("exit");
}

static void forward(StringRef message, JSONStreamStyle style,
                    llvm::raw_ostream &server) {
  if (style == JSONStreamStyle::Delimited)
    server << message << "\n// -----\n";
  else
    server << "Content-Length: " << message.size() << "\r\n\r\n" << message;
  // The server may be waiting for this very message, so it must not stay in the buffer.
  server.flush();
}

void korvo::lsp::filterMessages(std::FILE *client, StreamStyle style,
                                llvm::raw_ostream &server,
                                ClientChannel &channel) {
  llvm::lsp::JSONTransportInputOverFile input(client, style.input);
  std::string message;
  while (!input.isEndOfInput() && !input.hasError()) {
    if (llvm::failed(input.readMessage(message)))
      continue;
    llvm::Expected<llvm::json::Value> parsed = llvm::json::parse(message);
    if (!parsed) {
      // The server reports text that is no JSON and goes on.
      llvm::consumeError(parsed.takeError());
      forward(message, style.input, server);
      continue;
    }
    if (std::optional<std::string> reason = findInvalidRequest(*parsed)) {
      const llvm::json::Object *object = parsed->getAsObject();
      // Only an object can carry an id; `[1]` is answered under null.
      const llvm::json::Value *id = object ? object->get("id") : nullptr;
      channel.replyInvalidRequest(id ? *id : llvm::json::Value(nullptr),
                                  *reason);
      continue;
    }
    forward(message, style.input, server);
    // The exit message has already been forwarded; returning lets the caller close the server's
    // input.
    if (isExit(*parsed))
      return;
  }
}
