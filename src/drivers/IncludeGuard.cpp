//===- IncludeGuard.cpp - Include guard names for output files ------------===//

#include "systemc-export/IncludeGuard.h"

#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/Twine.h"

#include <regex>

std::string korvo::ExportSystemC::getIncludeGuard(llvm::StringRef fileName) {
  static const std::regex separators("[\\\\./]");
  static const std::regex invalid("[^a-zA-Z0-9_$]+");
  std::string guard = std::regex_replace(fileName.upper(), separators, "_");
  return std::regex_replace(guard, invalid, "");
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
    if (c == '_' && (guard.empty() || guard.back() == '_'))
      continue;
    guard.push_back(c);
  }
  if (guard.empty() || llvm::isDigit(guard.front()))
    guard.insert(0, "H_");
  return guard;
}
