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
  // Found now rather than when the rename fails, after all the writing.
  if (fs::is_directory(path))
    return std::make_error_code(std::errc::is_a_directory);
  target = path;
  llvm::StringRef directory = llvm::sys::path::parent_path(path);
  int fd;
  if (std::error_code error =
          createTemporary(directory.empty() ? "." : directory, fd))
    return error;
  stream.emplace(fd, /*shouldClose=*/true);
  return {};
}

std::error_code AtomicOutputFile::commit() {
  stream->close();
  std::error_code error = stream->error();
  // A stream destroyed with an error pending aborts the process.
  stream->clear_error();
  stream.reset();
  if (!error)
    error = fs::rename(temporary, target);
  if (error)
    fs::remove(temporary);
  return error;
}

void AtomicOutputFile::discard() {
  if (!stream)
    return;
  stream->close();
  stream->clear_error();
  stream.reset();
  fs::remove(temporary);
}
