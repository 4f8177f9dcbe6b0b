//===- IncludeGuard.h - Include guard names for output files ----*- C++ -*-===//

#ifndef SYSTEMC_EXPORT_DRIVERS_INCLUDEGUARD_H
#define SYSTEMC_EXPORT_DRIVERS_INCLUDEGUARD_H

#include "llvm/ADT/StringRef.h"

#include <string>

namespace korvo {
namespace ExportSystemC {

/// The include guard macro of an output file: the name upper-cased, path and
/// extension separators turned into underscores, and every other character
/// that cannot stand in a macro name dropped.
std::string getIncludeGuard(llvm::StringRef fileName);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_DRIVERS_INCLUDEGUARD_H
