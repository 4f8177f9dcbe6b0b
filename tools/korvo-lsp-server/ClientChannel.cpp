//===- ClientChannel.cpp - The one writer to the editor -------------------===//

#include "ClientChannel.h"

#include "llvm/Support/LSP/Protocol.h"

using namespace korvo::lsp;
using llvm::lsp::JSONStreamStyle;

// Sends the editor messages copied from the server and replies made here, over one descriptor.
// relay() and replyInvalidRequest() may run on different threads, so each holds the same lock for
// a whole message, header and body together.
ClientChannel::ClientChannel(int fd, bool pretty)
    : out(fd, /*shouldClose=*/true),
      replies(/*In=*/nullptr, out, JSONStreamStyle::Standard, pretty) {}

void ClientChannel::relay(std::FILE *server) {
  // The server frames its messages the standard way whatever it reads.
  llvm::lsp::JSONTransportInputOverFile frames(server,
                                               JSONStreamStyle::Standard);
  std::string message;
  while (!frames.isEndOfInput() && !frames.hasError()) {
    if (llvm::failed(frames.readMessage(message)))
      continue;
    // Taken only after the read, so that waiting for the server never holds up a reply.
    std::lock_guard<std::mutex> guard(lock);
    out << "Content-Length: " << message.size() << "\r\n\r\n" << message;
    out.flush();
  }
}

void ClientChannel::replyInvalidRequest(llvm::json::Value id,
                                        llvm::StringRef reason) {
  std::lock_guard<std::mutex> guard(lock);
  replies.reply(std::move(id),
                llvm::make_error<llvm::lsp::LSPError>(
                    reason.str(), llvm::lsp::ErrorCode::InvalidRequest));
}
