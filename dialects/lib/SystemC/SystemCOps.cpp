//===- SystemCOps.cpp - SystemC module structure operations ---------------===//

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "NamedArguments.h"

using namespace mlir;
using namespace korvo::systemc;

//===----------------------------------------------------------------------===//
// Custom directives used by the generated printers and parsers
//===----------------------------------------------------------------------===//

/// `dot` or `arrow`; an unknown kind prints as its integer, so that IR which
/// failed to verify still prints and reads back.
static ParseResult parseMemberAccessKind(OpAsmParser &parser,
                                         IntegerAttr &kind) {
  // The integer form is tried first and stored unchecked, so a number that names no kind still
  // yields an attribute, and rejecting it is left to verification.
  int32_t value = 0;
  OptionalParseResult integer = parser.parseOptionalInteger(value);
  // No value means the next token is not an integer and nothing was consumed, so the keyword
  // branch can still read it. A value that failed means an integer was there but could not be read
  // as 32 bits, which ends the parse.
  if (integer.has_value()) {
    if (failed(*integer))
      return failure();
  } else {
    // Taken before the keyword is consumed, so the error below points at the word itself and not
    // at what follows it.
    SMLoc loc = parser.getCurrentLocation();
    StringRef keyword;
    if (parser.parseKeyword(&keyword))
      return failure();
    std::optional<MemberAccessKind> symbol = symbolizeMemberAccessKind(keyword);
    if (!symbol)
      return parser.emitError(loc, "expected 'dot' or 'arrow'");
    value = static_cast<int32_t>(*symbol);
  }
  kind = parser.getBuilder().getI32IntegerAttr(value);
  return success();
}

static void printMemberAccessKind(OpAsmPrinter &printer, MemberAccessOp,
                                  IntegerAttr kind) {
  // A missing attribute prints nothing, so an operation that lacks its kind can still be dumped.
  if (!kind)
    return;
  const APInt &value = kind.getValue();
  std::optional<MemberAccessKind> symbol;
  // Only a 32-bit value is looked up, because the lookup takes 32 bits: a 64-bit 4294967296 would
  // be cut to 0 and could print as the keyword of another kind. Other widths fall through to the
  // plain number.
  if (value.getBitWidth() == 32)
    symbol = symbolizeMemberAccessKind(value.getZExtValue());
  if (symbol)
    printer << stringifyMemberAccessKind(*symbol);
  else
    printer << value;
}

#include "korvo/Dialect/SystemC/SystemCEnums.cpp.inc"

#define GET_OP_CLASSES
#include "korvo/Dialect/SystemC/SystemCOps.cpp.inc"

//===----------------------------------------------------------------------===//
// SCModuleOp
//===----------------------------------------------------------------------===//

TypeRange SCModuleOp::getArgumentTypes() {
  // The body may have no block yet, for instance while the operation is being built, and `front()`
  // on an empty region is invalid. Such a module reports no ports.
  Region &body = getBody();
  if (body.empty())
    return {};
  return body.front().getArgumentTypes();
}

// Names the entry block's arguments after the port names attribute, so the header printed by
// `print` shows the ports under those names.
void SCModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  if (!region.empty())
    setArgumentNames(region.front(), getPortNamesAttr(), setNameFn);
}

// Reads the symbol name, the typed port list in parentheses, an optional attribute dictionary and
// then the body. The ports are declared in the header but become the arguments of the body's entry
// block.
ParseResult SCModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  SmallVector<OpAsmParser::Argument> ports;
  if (parser.parseSymbolName(name, getSymNameAttrName(result.name),
                             result.attributes) ||
      parser.parseArgumentList(ports, OpAsmParser::Delimiter::Paren,
                               /*allowType=*/true) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  // Runs after the dictionary is parsed, so an explicit list of port names wins. Without one, the
  // names are derived from the arguments as written, which lets `print` leave the attribute out
  // when the two agree.
  StringAttr portNamesName = getPortNamesAttrName(result.name);
  if (!result.attributes.get(portNamesName))
    result.addAttribute(portNamesName,
                        getArgumentNames(parser.getBuilder(), ports));

  // Handing over the ports lets the body refer to them although its text has no block header of
  // its own.
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, ports))
    return failure();
  // An empty `{}` can parse to a region without blocks; the added block gives later code an entry
  // block to use.
  if (body->empty())
    body->emplaceBlock();
  return success();
}

// Must stay the mirror of `parse`: the same parts in the same order, with anything left out here
// restored there.
void SCModuleOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  if (StringAttr name = getSymNameAttr())
    printer.printSymbolName(name.getValue());

  Region &body = getBody();
  ValueRange ports;
  // Without a block there are no arguments to list, and the header prints as `()`.
  if (!body.empty())
    ports = body.front().getArguments();
  printer << '(';
  llvm::interleaveComma(ports, printer, [&](Value port) {
    printer.printRegionArgument(llvm::cast<BlockArgument>(port));
  });
  printer << ')';

  // The symbol name is already in the header, so repeating it in the dictionary would be
  // redundant. The port names are dropped only when the printed arguments can bring them back;
  // otherwise they stay in the dictionary, where `parse` finds them first.
  SmallVector<StringRef, 2> elided = {getSymNameAttrName()};
  if (printsAsNames(printer, ports, getPortNamesAttr()))
    elided.push_back(getPortNamesAttrName());
  printer.printOptionalAttrDictWithKeyword((*this)->getAttrs(), elided);
  printer << ' ';
  // The entry block's arguments were printed as the port list, so they are not printed again here.
  printer.printRegion(body, /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/false);
}

// Names and arguments are paired by position, so their counts must agree: two names with three
// arguments is an error. A body without blocks counts as having no arguments.
LogicalResult SCModuleOp::verify() {
  size_t numNames = getPortNames().size();
  size_t numPorts = getBody().getNumArguments();
  if (numNames != numPorts)
    return emitOpError("has ") << numNames << " port names but its body has "
                               << numPorts << " arguments";
  return success();
}

//===----------------------------------------------------------------------===//
// Constructor, destructor and member functions
//===----------------------------------------------------------------------===//

static LogicalResult verifyMemberBody(Operation *op) {
  // Looks through all ancestors, so the operation may sit inside another region within the module
  // and need not be its direct child.
  if (!op->getParentOfType<SCModuleOp>())
    return op->emitOpError("expects to be nested in a 'systemc.module'");
  unsigned numArguments = op->getRegion(0).getNumArguments();
  if (numArguments != 0)
    return op->emitOpError("body must have no arguments, but has ")
           << numArguments;
  return success();
}

// Constructor, destructor and member functions share one rule: they lie within a module, and their
// body takes no arguments.
LogicalResult CtorOp::verify() { return verifyMemberBody(*this); }

LogicalResult DestructorOp::verify() { return verifyMemberBody(*this); }

LogicalResult SCFuncOp::verify() { return verifyMemberBody(*this); }

// This is only a suggestion to the printer, which makes clashing names unique. Without a name the
// handle keeps its default numbering.
void SCFuncOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (StringAttr name = getNameAttr())
    setNameFn(getHandle(), name.getValue());
}

//===----------------------------------------------------------------------===//
// Signals and instances
//===----------------------------------------------------------------------===//

void SignalOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (StringAttr name = getNameAttr())
    setNameFn(getSignal(), name.getValue());
}

// As for signals, the name only affects how the handle's value is printed.
void InstanceDeclOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (StringAttr name = getNameAttr())
    setNameFn(getInstanceHandle(), name.getValue());
}
