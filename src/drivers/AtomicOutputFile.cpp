//===- AtomicOutputFile.cpp - Files that appear only when complete --------===//

#include "systemc-export/AtomicOutputFile.h"

#include "llvm/ADT/ScopeExit.h"
#include "llvm/Support/Errc.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Process.h"
#include "llvm/Support/Signals.h"

#include <string>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace korvo::ExportSystemC;
namespace fs = llvm::sys::fs;

static llvm::StringRef getDirectory(llvm::StringRef path) {
  llvm::StringRef directory = llvm::sys::path::parent_path(path);
  return directory.empty() ? "." : directory;
}

/// A file without a name in `directory`, gone with its descriptor unless it
/// is linked; -1 where the system or the file system has none.
static int openUnnamed(llvm::StringRef directory) {
#if defined(__linux__) && defined(O_TMPFILE)
  std::string name = directory.str();
  return ::open(name.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0666);
#else
  (void)directory;
  return -1;
#endif
}

/// Gives the unnamed file `fd` the name `target`, which must not exist.
static std::error_code linkIntoPlace(int fd, llvm::StringRef target) {
#if defined(__linux__) && defined(O_TMPFILE)
  std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string name = target.str();
  if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(),
               AT_SYMLINK_FOLLOW) == 0)
    return {};
  return std::error_code(errno, std::generic_category());
#else
  (void)fd;
  (void)target;
  return llvm::errc::operation_not_supported;
#endif
}

/// Appends what was written to the file `from` to `to`.
static std::error_code copyContents(int from, llvm::raw_ostream &to) {
  std::vector<char> buffer(1 << 16);
  for (uint64_t offset = 0;;) {
    llvm::Expected<size_t> read = fs::readNativeFileSlice(from, buffer, offset);
    if (!read)
      return llvm::errorToErrorCode(read.takeError());
    if (*read == 0)
      return {};
    to.write(buffer.data(), *read);
    offset += *read;
  }
}

/// Ends `stream`, closing its file if it owns it, and returns the first error
/// met while writing or closing. The error is cleared, since a stream
/// destroyed with an error pending aborts the process.
static std::error_code close(std::optional<llvm::raw_fd_ostream> &stream,
                             bool ownsFile = true) {
  if (ownsFile)
    stream->close();
  else
    stream->flush();
  std::error_code error = stream->error();
  stream->clear_error();
  stream.reset();
  return error;
}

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
  bool exists = !fs::status(path, status, /*follow=*/false);
  if (exists) {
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
  llvm::StringRef directory = getDirectory(path);
  // A new file is best written without a name and linked into place: that
  // costs the directory one entry rather than a temporary one and a rename,
  // and a kill leaves nothing behind.
  if (!exists && canLinkUnnamed) {
    unnamedFd = openUnnamed(directory);
    if (unnamedFd >= 0) {
      // Kept open past the stream, to be linked.
      stream.emplace(unnamedFd, /*shouldClose=*/false);
      return {};
    }
  }
  int fd;
  if (std::error_code error = createTemporary(directory, fd))
    return error;
  stream.emplace(fd, /*shouldClose=*/true);
  return {};
}

std::error_code AtomicOutputFile::commit() {
  if (unnamedFd >= 0)
    return commitUnnamed();
  std::error_code error = close(stream);
  if (direct)
    return error;
  if (!error)
    error = fs::rename(temporary, target);
  if (error)
    fs::remove(temporary);
  return error;
}

std::error_code AtomicOutputFile::commitUnnamed() {
  int fd = unnamedFd;
  unnamedFd = -1;
  llvm::scope_exit closeUnnamed(
      [fd] { llvm::sys::Process::SafelyCloseFileDescriptor(fd); });
  if (std::error_code error = close(stream, /*ownsFile=*/false))
    return error;
  std::error_code linkError = linkIntoPlace(fd, target);
  if (!linkError)
    return {};
  // A file that has appeared at the target since is replaced like any
  // other. Any other failure means this system links no such files here.
  if (linkError != std::errc::file_exists)
    canLinkUnnamed = false;
  int copyFd;
  if (std::error_code error = createTemporary(getDirectory(target), copyFd))
    return error;
  stream.emplace(copyFd, /*shouldClose=*/true);
  if (std::error_code error = copyContents(fd, *stream)) {
    discard();
    return error;
  }
  return commit();
}

void AtomicOutputFile::discard() {
  if (!stream)
    return;
  (void)close(stream, /*ownsFile=*/unnamedFd < 0);
  if (unnamedFd >= 0) {
    llvm::sys::Process::SafelyCloseFileDescriptor(unnamedFd);
    unnamedFd = -1;
  } else if (!direct) {
    fs::remove(temporary);
  }
}
