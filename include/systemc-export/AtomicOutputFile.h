//===- AtomicOutputFile.h - Files that appear only when complete -*- C++
//-*-===//
//
// An output written to a temporary file beside its target and renamed over
// the target only once it is complete. A failure, a crash or a kill never
// leaves a partial target, never truncates a file that is being read (the
// input itself, say) and never writes through a symbolic link: the rename
// replaces the link. A target that is neither a file nor a link (a device
// such as /dev/null, a pipe) is written to directly instead of replaced.
//
// Where the target does not exist yet and the system allows it (Linux), the
// temporary file has no name at all and is linked to the target when
// complete: cheaper for the file system, and nothing to remove after a kill.
// Otherwise one temporary name serves every file written through the same
// object into the same directory, so that many files cost one registration
// for removal on a signal, not one each.
//
//===----------------------------------------------------------------------===//

#ifndef SYSTEMC_EXPORT_ATOMICOUTPUTFILE_H
#define SYSTEMC_EXPORT_ATOMICOUTPUTFILE_H

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

#include <optional>
#include <system_error>

namespace korvo {
namespace ExportSystemC {

class AtomicOutputFile {
public:
  AtomicOutputFile() = default;
  AtomicOutputFile(const AtomicOutputFile &) = delete;
  AtomicOutputFile &operator=(const AtomicOutputFile &) = delete;
  /// Discards a file that was not committed.
  ~AtomicOutputFile();

  /// Starts a file that is to replace `target`, discarding one that was
  /// started and not committed. Its text goes to `os()`.
  std::error_code open(llvm::StringRef target);
  llvm::raw_fd_ostream &os() { return *stream; }

  /// Closes the file and renames it over the target; on an error the target
  /// is left as it was and the file is discarded.
  std::error_code commit();
  /// Removes the file; the target is left as it was.
  void discard();

private:
  std::error_code createTemporary(llvm::StringRef directory, int &fd);
  /// Links the unnamed file into place, or, where that fails, copies it to
  /// a named temporary file and renames that.
  std::error_code commitUnnamed();

  void forgetTemporary();

  llvm::SmallString<128> target;
  /// The temporary name, registered for removal on a signal while set.
  llvm::SmallString<128> temporary;
  std::optional<llvm::raw_fd_ostream> stream;
  /// Whether the open stream writes to the target itself, not to the
  /// temporary file.
  bool direct = false;
  /// The file with no name yet that the open stream writes to, or -1.
  int unnamedFd = -1;
  /// Cleared once linking an unnamed file failed for another reason than
  /// a file at the target: copying each would cost more than naming it.
  bool canLinkUnnamed = true;
};

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_ATOMICOUTPUTFILE_H
