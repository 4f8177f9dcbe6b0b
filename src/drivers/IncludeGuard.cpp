//===- IncludeGuard.cpp - Include guard names for output files ------------===//

#include "IncludeGuard.h"

#include <regex>

std::string korvo::ExportSystemC::getIncludeGuard(llvm::StringRef fileName) {
  static const std::regex separators("[\\\\./]");
  static const std::regex invalid("[^a-zA-Z0-9_$]+");
  std::string guard = std::regex_replace(fileName.upper(), separators, "_");
  return std::regex_replace(guard, invalid, "");
}
