//===- ClientChannel.h - The one writer to the editor -----------*- C++ -*-===//
//
// The server's messages and the filter's own replies reach the editor over
// one stream; whole messages only, one at a time.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_LSP_SERVER_CLIENTCHANNEL_H
#define KORVO_LSP_SERVER_CLIENTCHANNEL_H

#include "llvm/Support/JSON.h"
#include "llvm/Support/LSP/Transport.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdio>
#include <mutex>

namespace korvo {
namespace lsp {

class ClientChannel {
public:
  /// Writes to `fd`, which the channel closes; replies are pretty-printed
  /// when `pretty`, as the server prints its own.
  ClientChannel(int fd, bool pretty);

  /// Copies every message the server writes to `server` until it ends.
  void relay(std::FILE *server);

  /// Answers a message that is no JSON-RPC request with an Invalid Request
  /// error, under `id` (null when the message had none).
  void replyInvalidRequest(llvm::json::Value id, llvm::StringRef reason);

private:
  std::mutex lock;
  llvm::raw_fd_ostream out;
  /// Only formats and writes replies: it never reads.
  llvm::lsp::JSONTransport replies;
};

} // namespace lsp
} // namespace korvo

#endif // KORVO_LSP_SERVER_CLIENTCHANNEL_H
