//===- IncludeGuard.h - Include guard names for output files ----*- C++ -*-===//

#ifndef SYSTEMC_EXPORT_INCLUDEGUARD_H
#define SYSTEMC_EXPORT_INCLUDEGUARD_H

#include "llvm/ADT/StringRef.h"

#include <string>

namespace korvo {
namespace ExportSystemC {

/// The include guard macro of an output file as the default frames have it:
/// the path upper-cased, path and extension separators turned into
/// underscores, and every other character that cannot stand in a macro name
/// dropped ("out/Top.h" gives "OUT_TOP_H").
std::string getIncludeGuard(llvm::StringRef fileName);

/// getIncludeGuard of `prefix` + `fileName`, made a name that C++ does not
/// reserve: runs of underscores become one, leading underscores go, and a
/// name that would start with a digit or be empty gets "H_" before it.
std::string getPortableIncludeGuard(llvm::StringRef fileName,
                                    llvm::StringRef prefix = "");

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_INCLUDEGUARD_H
