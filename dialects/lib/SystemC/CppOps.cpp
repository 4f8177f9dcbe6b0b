//===- CppOps.cpp - SystemC C++ subset operations -------------------------===//

#include "korvo/Dialect/SystemC/SystemCOps.h"

#include "NamedArguments.h"

using namespace mlir;
using namespace korvo::systemc;

/// `(t0, t1)`: diagnostics quote each type of a range, which reads badly in a
/// signature.
static std::string formatTypes(TypeRange types) {
  // An empty range gives `()`, so a function without inputs or results still reads as a signature
  // in the messages of the verifiers below.
  std::string text;
  llvm::raw_string_ostream os(text);
  os << '(';
  llvm::interleaveComma(types, os);
  os << ')';
  return text;
}

//===----------------------------------------------------------------------===//
// VariableOp
//===----------------------------------------------------------------------===//

void VariableOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // This is only a hint for the SSA name: the printer may alter it to keep names unique, while the
  // attribute keeps the exact string.
  if (StringAttr name = getNameAttr())
    setNameFn(getVariable(), name.getValue());
}

// Reads `"x" = %init : i32`, where ` = %init` may be absent. The one type at the end serves both
// the variable and its initial value.
ParseResult VariableOp::parse(OpAsmParser &parser, OperationState &result) {
  // A typed string attribute would swallow the `: type` that follows.
  StringAttr name;
  if (parser.parseAttribute(name, parser.getBuilder().getNoneType(),
                            getNameAttrName(result.name), result.attributes))
    return failure();
  // The operand is met before its type, so it is kept unresolved until the type has been read.
  std::optional<OpAsmParser::UnresolvedOperand> init;
  if (succeeded(parser.parseOptionalEqual()) &&
      parser.parseOperand(init.emplace()))
    return failure();
  Type type;
  if (parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(type))
    return failure();
  result.addTypes(type);
  // Resolving against the variable's own type makes an operand of another type a parse error.
  // Operations built in code do not pass here and rely on verify() for the same rule.
  if (init && parser.resolveOperand(*init, type, result.operands))
    return failure();
  return success();
}

void VariableOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  if (StringAttr name = getNameAttr())
    printer.printAttributeWithoutType(name);
  if (Value init = getInit())
    printer << " = " << init;
  printer.printOptionalAttrDict((*this)->getAttrs(), {getNameAttrName()});
  // Printing a single type loses nothing for a verified operation, because verify() holds the
  // initial value to the same type.
  printer << " : " << getType();
}

LogicalResult VariableOp::verify() {
  Value init = getInit();
  if (init && init.getType() != getType())
    return emitOpError("initial value type ")
           << init.getType() << " differs from the variable type " << getType();
  return success();
}

//===----------------------------------------------------------------------===//
// MemberAccessOp
//===----------------------------------------------------------------------===//

LogicalResult MemberAccessOp::verify() {
  // The raw integer is read because the attribute can hold a number that is no member of the enum.
  // Symbolizing such a number, 2 for example, gives an empty result, and the message can still
  // quote it.
  uint64_t kind = getAccessKindAttr().getValue().getZExtValue();
  if (!symbolizeMemberAccessKind(kind))
    return emitOpError("access kind ")
           << kind << " is neither 0 (dot) nor 1 (arrow)";
  return success();
}

//===----------------------------------------------------------------------===//
// FuncOp
//===----------------------------------------------------------------------===//

void FuncOp::getAsmBlockArgumentNames(Region &region,
                                      OpAsmSetValueNameFn setNameFn) {
  // A declaration has an empty region and so no entry block whose arguments could be named.
  if (!region.empty())
    setArgumentNames(region.front(), getArgNamesAttr(), setNameFn);
}

// Reads an optional visibility, an optional `externC`, the symbol name, the signature, the
// attributes and an optional body. The function type and the argument names are derived from the
// signature: `@f(%a: i32) -> i32` gives the type `(i32) -> i32` and the names `["a"]`. print()
// leaves out just what can be derived again here, so the two must change together.
ParseResult FuncOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &builder = parser.getBuilder();
  (void)impl::parseOptionalVisibilityKeyword(parser, result.attributes);
  if (succeeded(parser.parseOptionalKeyword("externC")))
    result.addAttribute(getExternCAttrName(result.name), builder.getUnitAttr());
  StringAttr name;
  if (parser.parseSymbolName(name, getSymNameAttrName(result.name),
                             result.attributes))
    return failure();

  // A definition names its arguments; a declaration may give types only.
  SmallVector<OpAsmParser::Argument> namedArgs;
  SmallVector<Type> inputs;
  auto parseArgument = [&]() -> ParseResult {
    OpAsmParser::Argument argument;
    // The result has no value when the next token is not an SSA name, and a bare type is then
    // tried. When it has one, the argument was begun, and a failure in it is final.
    OptionalParseResult named =
        parser.parseOptionalArgument(argument, /*allowType=*/true);
    if (named.has_value()) {
      if (failed(*named))
        return failure();
      namedArgs.push_back(argument);
      inputs.push_back(argument.type);
      return success();
    }
    return parser.parseType(inputs.emplace_back());
  };
  SMLoc argumentsLoc = parser.getCurrentLocation();
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren,
                                     parseArgument))
    return failure();
  // `()` gives 0 names for 0 inputs and counts as all named, so a function without inputs may have
  // a body. `(%a: i32, i32)` gives 1 for 2 and is refused below, while `(i32, i32)` gives 0 for 2
  // and is accepted as long as no body follows.
  bool allNamed = namedArgs.size() == inputs.size();
  if (!allNamed && !namedArgs.empty())
    return parser.emitError(argumentsLoc,
                            "expected every argument named or none");

  SmallVector<Type> results;
  if (parser.parseOptionalArrowTypeList(results) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();
  StringAttr typeName = getFunctionTypeAttrName(result.name);
  // A type given in the attribute dictionary wins over the derived one. print() puts it there when
  // the signature does not show the stored type, and deriving it again would lose the difference.
  if (!result.attributes.get(typeName))
    result.addAttribute(
        typeName, TypeAttr::get(builder.getFunctionType(inputs, results)));
  StringAttr argNamesName = getArgNamesAttrName(result.name);
  // The same holds for the names. A declaration that gives only types gets an empty array rather
  // than no attribute.
  if (!result.attributes.get(argNamesName))
    result.addAttribute(argNamesName, getArgumentNames(builder, namedArgs));

  Region *body = result.addRegion();
  SMLoc bodyLoc = parser.getCurrentLocation();
  OptionalParseResult parsedBody = parser.parseOptionalRegion(*body, namedArgs);
  // Without a `{` this is a declaration, and the region just added stays empty to mark it as one.
  if (!parsedBody.has_value())
    return success();
  if (failed(*parsedBody))
    return failure();
  // Only a list of bare types gets this far, since a mixed list was refused above.
  if (!allNamed)
    return parser.emitError(bodyLoc, "a function body needs named arguments");
  // `{}` still defines the function, with an empty entry block.
  if (body->empty())
    body->emplaceBlock();
  return success();
}

/// Prints the declared inputs, with their names when they read back.
static bool printDeclarationInputs(OpAsmPrinter &printer, ArrayRef<Type> inputs,
                                   ArrayAttr names) {
  // One name that does not read back makes the whole list fall back to bare types, because the
  // parser accepts names for all inputs or for none.
  bool named = !inputs.empty() && names && names.size() == inputs.size() &&
               llvm::all_of(names, [](Attribute name) {
                 auto string = llvm::dyn_cast<StringAttr>(name);
                 return string && isValidSSAName(string.getValue());
               });
  llvm::interleaveComma(
      llvm::seq<size_t>(0, inputs.size()), printer, [&](size_t i) {
        if (named)
          printer << '%' << llvm::cast<StringAttr>(names[i]).getValue() << ": ";
        printer << inputs[i];
      });
  // The result says whether the parser would rebuild the name array from this text. An empty array
  // counts, as bare types parse to one; a null array does not.
  return named || (names && names.empty());
}

// Writes the form that parse() reads. While the signature is printed, two flags record whether the
// names and the function type can be derived from it, and whatever cannot be derived stays in the
// attribute dictionary. Missing attributes are tolerated, so that an operation that fails
// verification can still be shown in a diagnostic.
void FuncOp::print(OpAsmPrinter &printer) {
  // Only a keyword the parser knows stands before the name.
  StringAttr visibility = getSymVisibilityAttr();
  bool visibilityKeyword =
      visibility && llvm::is_contained({"public", "private", "nested"},
                                       visibility.getValue());
  if (visibilityKeyword)
    printer << ' ' << visibility.getValue();
  if (getExternC())
    printer << " externC";
  printer << ' ';
  if (StringAttr name = getSymNameAttr())
    printer.printSymbolName(name.getValue());

  TypeAttr typeAttr = getFunctionTypeAttr();
  auto type =
      typeAttr ? llvm::dyn_cast<FunctionType>(typeAttr.getValue()) : nullptr;
  Region &body = getBody();
  bool namesDerived, typeDerived;
  printer << '(';
  if (body.empty()) {
    namesDerived = printDeclarationInputs(
        printer, type ? type.getInputs() : ArrayRef<Type>(), getArgNamesAttr());
    typeDerived = bool(type);
  } else {
    Block &entry = body.front();
    llvm::interleaveComma(
        entry.getArguments(), printer,
        [&](BlockArgument argument) { printer.printRegionArgument(argument); });
    // The comparison uses the names the printer really wrote, which can differ from the stored
    // ones even when those are valid.
    namesDerived =
        printsAsNames(printer, entry.getArguments(), getArgNamesAttr());
    // With a body, the text shows the types of the entry block. If they differ from the declared
    // inputs, the function type is printed as an attribute, so the mismatch that verify() reports
    // stays visible.
    typeDerived =
        type && llvm::equal(entry.getArgumentTypes(), type.getInputs());
  }
  printer << ')';
  if (type)
    printer.printOptionalArrowTypeList(type.getResults());

  // These two have their own place before the signature; the ones added below depend on what was
  // printed.
  SmallVector<StringRef, 4> elided = {getSymNameAttrName(),
                                      getExternCAttrName()};
  if (visibilityKeyword)
    elided.push_back(getSymVisibilityAttrName());
  if (namesDerived)
    elided.push_back(getArgNamesAttrName());
  if (typeDerived)
    elided.push_back(getFunctionTypeAttrName());
  printer.printOptionalAttrDictWithKeyword((*this)->getAttrs(), elided);
  if (!body.empty()) {
    printer << ' ';
    // The entry block's arguments already stand in the signature, and the parser hands them to the
    // region from there.
    printer.printRegion(body, /*printEntryBlockArgs=*/false);
  }
}

// The entry block is checked in verify(), with the dialect's own message.
LogicalResult FuncOp::verifyBody() { return success(); }

// Checks that function type, argument names and entry block agree. For two inputs, a declaration
// may have 0 or 2 names, but a definition needs 2. Types are compared before names, so a
// definition wrong in both reports its types.
LogicalResult FuncOp::verify() {
  FunctionType type = getFunctionType();
  size_t numInputs = type.getNumInputs();
  size_t numNames = getArgNames().size();
  if (!isDefinition()) {
    if (numNames != 0 && numNames != numInputs)
      return emitOpError("has ")
             << numNames << " argument names but " << numInputs
             << " inputs; a declaration names every input or none";
    return success();
  }
  Block &entry = getBody().front();
  // A different number of arguments also fails this comparison, not only a different type.
  if (!llvm::equal(entry.getArgumentTypes(), type.getInputs()))
    return emitOpError("entry block arguments ")
           << formatTypes(entry.getArgumentTypes())
           << " do not match the inputs " << formatTypes(type.getInputs());
  if (numNames != numInputs)
    return emitOpError("has ")
           << numNames << " argument names but " << numInputs
           << " inputs; a definition names every input";
  return success();
}

//===----------------------------------------------------------------------===//
// ReturnOp
//===----------------------------------------------------------------------===//

LogicalResult ReturnOp::verify() {
  // The search goes up through any depth of nesting, so a return inside an inner region is held to
  // the results of the nearest enclosing function.
  auto func = (*this)->getParentOfType<FuncOp>();
  if (!func)
    return emitOpError("expects to be nested in a 'systemc.cpp.func'");
  ArrayRef<Type> results = func.getFunctionType().getResults();
  if (!llvm::equal(getReturnValues().getTypes(), results))
    return emitOpError("returns ")
           << formatTypes(getReturnValues().getTypes()) << " but @"
           << func.getSymName() << " returns " << formatTypes(results);
  return success();
}

//===----------------------------------------------------------------------===//
// CallOp
//===----------------------------------------------------------------------===//

LogicalResult CallOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // The typed lookup gives null both for an unknown name and for a symbol that is another kind of
  // operation, so one message covers the two cases. The check sits in this hook because the callee
  // lies outside the call and needs a symbol table to be found.
  auto callee =
      symbolTable.lookupNearestSymbolFrom<FuncOp>(*this, getCalleeAttr());
  if (!callee)
    return emitOpError("callee @")
           << getCallee() << " does not name a 'systemc.cpp.func'";
  FunctionType type = callee.getFunctionType();
  // Operands are compared with the callee's function type and not with its entry block, so calls
  // to declarations are checked as well.
  if (!llvm::equal(getOperandTypes(), type.getInputs()))
    return emitOpError("operand types ")
           << formatTypes(getOperandTypes()) << " do not match the inputs "
           << formatTypes(type.getInputs()) << " of @" << getCallee();
  if (!llvm::equal(getResultTypes(), type.getResults()))
    return emitOpError("result types ")
           << formatTypes(getResultTypes()) << " do not match the results "
           << formatTypes(type.getResults()) << " of @" << getCallee();
  return success();
}
