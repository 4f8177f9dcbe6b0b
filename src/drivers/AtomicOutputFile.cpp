//===- AtomicOutputFile.cpp - Files that appear only when complete --------===//

#include "systemc-export/AtomicOutputFile.h"

#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Signals.h"

using namespace korvo::ExportSystemC;
namespace fs = llvm::sys::fs;

AtomicOutputFile::~AtomicOutputFile() {
  discard();
  forgetTemporary();
}

void AtomicOutputFile::forgetTemporary() {
  if (temporary.empty())
    return;
  llvm::sys::DontRemoveFileOnSignal(temporary);
  temporary.clear();
}

std::error_code AtomicOutputFile::createTemporary(llvm::StringRef directory,
                                                  int &fd) {
  // The name of the last file renamed into place is free again: reusing it
  // keeps the process-wide list of files to remove on a signal short.
  if (!temporary.empty() &&
      llvm::sys::path::parent_path(temporary) == directory &&
      !fs::openFileForWrite(temporary, fd, fs::CD_CreateNew))
    return {};
  forgetTemporary();
  llvm::SmallString<128> model(directory);
  llvm::sys::path::append(model, ".korvo-%%%%%%%%.tmp");
  if (std::error_code error = fs::createUniqueFile(model, fd, temporary)) {
    temporary.clear();
    return error;
  }
  llvm::sys::RemoveFileOnSignal(temporary);
  return {};
}

std::error_code AtomicOutputFile::open(llvm::StringRef path) {
  discard();
  target = path;
  direct = false;
  fs::file_status status;
  if (!fs::status(path, status, /*follow=*/false)) {
    // Found now rather than when the rename fails, after all the writing.
    if (status.type() == fs::file_type::directory_file)
      return std::make_error_code(std::errc::is_a_directory);
    // A device or a pipe (/dev/null, /dev/stdout) is written to, never
    // replaced: it has no partial text to fear.
    if (status.type() != fs::file_type::regular_file &&
        status.type() != fs::file_type::symlink_file) {
      std::error_code error;
      stream.emplace(path, error, fs::OF_None);
      if (error)
        stream.reset();
      direct = !error;
      return error;
    }
  }
  llvm::StringRef directory = llvm::sys::path::parent_path(path);
  int fd;
  if (std::error_code error =
          createTemporary(directory.empty() ? "." : directory, fd))
    return error;
  stream.emplace(fd, /*shouldClose=*/true);
  return {};
}

/// Closes `stream` and returns the first error met while writing or closing
/// it. The error is cleared, since a stream destroyed with an error pending
/// aborts the process.
static std::error_code close(std::optional<llvm::raw_fd_ostream> &stream) {
  stream->close();
  std::error_code error = stream->error();
  stream->clear_error();
  stream.reset();
  return error;
}

std::error_code AtomicOutputFile::commit() {
  std::error_code error = close(stream);
  if (direct)
    return error;
  if (!error)
    error = fs::rename(temporary, target);
  if (error)
    fs::remove(temporary);
  return error;
}

void AtomicOutputFile::discard() {
  if (!stream)
    return;
  (void)close(stream);
  if (!direct)
    fs::remove(temporary);
}
