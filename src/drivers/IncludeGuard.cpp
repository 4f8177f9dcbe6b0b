//===- IncludeGuard.cpp - Include guard names for output files ------------===//

#include "systemc-export/IncludeGuard.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/Twine.h"

#include "llvm/ADT/StringExtras.h"

// Builds include guard macros from file names; the portable form runs prefix and name through the
// plain one and tidies the result into a name without leading or doubled underscores.
std::string korvo::ExportSystemC::getIncludeGuard(llvm::StringRef fileName) {
  std::string guard;
  guard.reserve(fileName.size());
  for (char c : fileName) {
    if (c == '/' || c == '\\' || c == '.')
      guard.push_back('_');
    else if (llvm::isAlnum(c) || c == '_' || c == '$')
      guard.push_back(llvm::toUpper(c));
  }
  return guard;
}

std::string
korvo::ExportSystemC::getPortableIncludeGuard(llvm::StringRef fileName,
                                              llvm::StringRef prefix) {
  std::string raw = getIncludeGuard((prefix + fileName).str());
  // "$" is an extension that not every compiler accepts in a name.
  std::string guard;
  for (char c : raw) {
    if (c == '$')
      continue;
    // Runs shrink to one: "a..b.h" gives A__B_H, then A_B_H.
    if (c == '_' && (guard.empty() || guard.back() == '_'))
      continue;
    guard.push_back(c);
  }
  // A macro name cannot start with a digit, so "3d.h" becomes H_3D_H.
  if (guard.empty() || llvm::isDigit(guard.front()))
    guard.insert(0, "H_");
  return guard;
}
