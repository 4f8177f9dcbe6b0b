//===- IncludeGuard.cpp - Include guard names for output files ------------===//

#include "IncludeGuard.h"

#include "llvm/ADT/StringExtras.h"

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
