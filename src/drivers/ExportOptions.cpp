//===- ExportOptions.cpp - Values an export can use -----------------------===//

#include "systemc-export/ExportSystemC.h"

#include "mlir/IR/Diagnostics.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/Path.h"

using namespace korvo::ExportSystemC;

// Turns the options a caller gave into those an export runs with, and rejects values and
// combinations that do not apply. verifyExportOptions looks at the options as given and calls
// resolve only where the compilable switch may have implied standalone headers; both exports
// verify first and resolve afterwards. isMacroName accepts letters, digits and underscores, with
// no digit in front, and refuses an empty name.
static bool isMacroName(llvm::StringRef name) {
  if (name.empty() || llvm::isDigit(name.front()))
    return false;
  return llvm::all_of(name,
                      [](char c) { return llvm::isAlnum(c) || c == '_'; });
}

ExportOptions ExportOptions::resolve(bool split) const {
  ExportOptions result = *this;
  if (compilable) {
    result.namedHierarchy = result.inlineFunctions = result.checkDesign =
        result.evaluateOnce = true;
    // Only a split export gains standalone headers here; a single header keeps the flag as given.
    result.standaloneHeaders |= split;
  }
  return result;
}

llvm::LogicalResult
korvo::ExportSystemC::verifyExportOptions(const ExportOptions &options,
                                          bool split, mlir::Location loc) {
  llvm::StringRef header = options.headerFileName;
  // The length of 3 keeps the NUL in the set of refused characters, where a plain literal would
  // end before it.
  if (header.empty() || header == "." || header == ".." ||
      header.find_first_of(llvm::StringRef("/\\\0", 3)) !=
          llvm::StringRef::npos ||
      llvm::sys::path::has_root_name(header))
    return mlir::emitError(loc, "header file name \"")
           << header << "\" is not a plain file name";
  if (!options.guardPrefix.empty()) {
    if (!isMacroName(options.guardPrefix))
      return mlir::emitError(loc, "guard prefix \"")
             << options.guardPrefix << "\" is not a macro name";
    if (!options.resolve(split).standaloneHeaders)
      return mlir::emitError(
          loc, "a guard prefix applies only to standalone split headers");
  }
  if (split && header != ExportOptions().headerFileName)
    return mlir::emitError(
        loc, "a header file name applies only to the single-header export");
  if (!split && options.standaloneHeaders)
    return mlir::emitError(loc,
                           "standalone headers apply only to the split export");
  return llvm::success();
}
