//===- korvo-lsp-server.cpp - Language server for korvo IR ----------------===//
//
// Gives an editor diagnostics, hover and go-to-definition on design files
// that mix the systemc, hw, comb, emitc and builtin dialects.
//
// MLIR's server parses a document on the thread that runs it, and its parser
// recurses once per level of nesting, so it runs on a large stack of its own.
// Its input and output pass through pipes: a filter answers messages that would
// stop it (MessageFilter.h), and the server's own messages are relayed whole so
// that the two never interleave.
//
//===----------------------------------------------------------------------===//

#include "ClientChannel.h"
#include "MessageFilter.h"

#include "korvo/Dialect/RegisterDialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-lsp-server/MlirLspServerMain.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/ProgramStack.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Support/thread.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace korvo::lsp;

/// Holds about 800,000 nested attributes; only the pages a parse touches are
/// ever mapped.
static constexpr unsigned kServerStackBytes = 1u << 30;

/// Options that make the server print to standard output and exit at once,
/// before a relay could pass the text on.
static bool printsAndExits(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    llvm::StringRef arg(argv[i]);
    if (!arg.consume_front("-"))
      continue;
    arg.consume_front("-");
    if (arg.starts_with("help") || arg == "version")
      return true;
  }
  return false;
}

static int runServer(int argc, char **argv) {
  mlir::DialectRegistry registry;
  korvo::registerKorvoDialects(registry);
  return mlir::failed(mlir::MlirLspServerMain(argc, argv, registry)) ? 1 : 0;
}

/// Moves `fd` out of the way and makes `replacement` take its number.
static int displace(int fd, int replacement) {
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (moved < 0 || dup2(replacement, fd) < 0)
    return -1;
  close(replacement);
  return moved;
}

int main(int argc, char **argv) {
  if (printsAndExits(argc, argv))
    return runServer(argc, argv);

  int toServer[2], fromServer[2];
  if (pipe2(toServer, O_CLOEXEC) != 0 || pipe2(fromServer, O_CLOEXEC) != 0) {
    std::perror("korvo-lsp-server: pipe");
    return 1;
  }
  // The server reads standard input and writes standard output.
  int clientIn = displace(STDIN_FILENO, toServer[0]);
  int clientOut = displace(STDOUT_FILENO, fromServer[1]);
  if (clientIn < 0 || clientOut < 0) {
    std::perror("korvo-lsp-server: dup");
    return 1;
  }

  StreamStyle style = getStreamStyle(llvm::ArrayRef(argv, argc));
  ClientChannel channel(clientOut, style.pretty);
  llvm::thread filter([&] {
    // Closing `server` when this ends ends the server's input.
    llvm::raw_fd_ostream server(toServer[1], /*shouldClose=*/true);
    if (std::FILE *client = fdopen(clientIn, "r")) {
      filterMessages(client, style, server, channel);
      std::fclose(client);
    }
  });
  llvm::thread relay([&] {
    if (std::FILE *server = fdopen(fromServer[0], "r")) {
      channel.relay(server);
      std::fclose(server);
    }
  });

  int status = 0;
  llvm::runOnNewStack(kServerStackBytes,
                      [&] { status = runServer(argc, argv); });
  // Ends the relay's input; anything printed later goes to the editor.
  llvm::outs().flush();
  dup2(clientOut, STDOUT_FILENO);
  relay.join();
  filter.join();
  return status;
}
