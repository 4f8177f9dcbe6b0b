//===- MessageFilter.h - What reaches MLIR's language server ----*- C++ -*-===//
//
// MLIR's transport stops the server at the first message that is valid JSON
// but not a JSON-RPC message, such as `[1]`. The filter reads the editor's
// messages first, answers those itself and passes on the rest unchanged.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_LSP_SERVER_MESSAGEFILTER_H
#define KORVO_LSP_SERVER_MESSAGEFILTER_H

#include "llvm/ADT/ArrayRef.h"
#include "llvm/Support/JSON.h"
#include "llvm/Support/LSP/Transport.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdio>
#include <optional>
#include <string>

namespace korvo {
namespace lsp {

class ClientChannel;

/// How the server reads and writes, as its command line sets it.
struct StreamStyle {
  llvm::lsp::JSONStreamStyle input = llvm::lsp::JSONStreamStyle::Standard;
  bool pretty = false;
};

/// The style that `-input-style`, `-pretty` and `-lit-test` in `args` select.
StreamStyle getStreamStyle(llvm::ArrayRef<const char *> args);

/// Why the server would stop at `message` instead of handling it, or nothing
/// for a message it handles.
std::optional<std::string> findInvalidRequest(const llvm::json::Value &message);

/// Reads messages from `client` until it ends or sends `exit`, writes the
/// valid ones to `server` and answers the others on `channel`.
void filterMessages(std::FILE *client, StreamStyle style,
                    llvm::raw_ostream &server, ClientChannel &channel);

} // namespace lsp
} // namespace korvo

#endif // KORVO_LSP_SERVER_MESSAGEFILTER_H
