//===- NamedArguments.cpp - Names carried by SSA argument names -----------===//

#include "NamedArguments.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

// Moves names between string attributes and the SSA names of arguments, in both directions.
// Parsing collects the names the text gave, and printing first offers the stored names to the
// printer as hints. The printer may still change a hint, so the text is then compared with the
// stored names, and a caller may drop the name array only if every one matches.
bool korvo::systemc::printsAsNames(OpAsmPrinter &printer, ValueRange values,
                                   ArrayAttr names) {
  if (!names || names.size() != values.size())
    return false;
  for (auto [value, nameAttr] : llvm::zip_equal(values, names)) {
    auto name = llvm::dyn_cast<StringAttr>(nameAttr);
    if (!name || !isValidSSAName(name.getValue()))
      return false;
    std::string printed;
    llvm::raw_string_ostream os(printed);
    printer.printOperand(value, os);
    // Two arguments both named `a` print as `%a` and `%a_0`; the second differs from `%a`, so the
    // array must be written out.
    if (os.str() != ("%" + name.getValue()).str())
      return false;
  }
  return true;
}

bool korvo::systemc::isValidSSAName(StringRef name) {
  // Names starting with a digit are left out: the printer renames them so
  // that they cannot clash with its own numbering.
  auto isIdChar = [](char c) {
    return llvm::isAlnum(c) || StringRef("$._-").contains(c);
  };
  return !name.empty() && !llvm::isDigit(name.front()) &&
         llvm::all_of(name, isIdChar);
}

ArrayAttr
korvo::systemc::getArgumentNames(Builder &builder,
                                 ArrayRef<OpAsmParser::Argument> arguments) {
  SmallVector<Attribute> names;
  // The parser keeps the leading `%` in the name, and the stored string goes without it.
  for (const OpAsmParser::Argument &argument : arguments)
    names.push_back(builder.getStringAttr(argument.ssaName.name.drop_front()));
  return builder.getArrayAttr(names);
}

void korvo::systemc::setArgumentNames(Block &block, ArrayAttr names,
                                      OpAsmSetValueNameFn setNameFn) {
  if (!names)
    return;
  // Pairing stops at the shorter of the two lists, so a name array of the wrong length does no
  // harm before verification.
  for (auto [argument, nameAttr] : llvm::zip(block.getArguments(), names))
    if (auto name = llvm::dyn_cast<StringAttr>(nameAttr))
      if (isValidSSAName(name.getValue()))
        setNameFn(argument, name.getValue());
}
