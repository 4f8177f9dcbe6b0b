//===- HWOps.cpp - Hardware core operations -------------------------------===//

#include "korvo/Dialect/HW/HWOps.h"

using namespace mlir;
using namespace korvo::hw;

#define GET_OP_CLASSES
#include "korvo/Dialect/HW/HWOps.cpp.inc"

// Folds, parses, prints and checks the hardware constant, whose type is written once, as part of
// its value. Folding hands back the value attribute, parsing copies that attribute's type to the
// result, and printing leaves the result type out. Verification therefore rejects a constant whose
// two types differ, since its text could not show the difference.
OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

// The result type is the type of the value, so it is not written twice.
ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  IntegerAttr value;
  if (parser.parseAttribute(value, getValueAttrName(result.name),
                            result.attributes) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  result.addTypes(value.getType());
  return success();
}

void ConstantOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  if (IntegerAttr value = getValueAttr())
    printer.printAttribute(value);
  // The value already stands in front of the dictionary, so it is left out here.
  printer.printOptionalAttrDict((*this)->getAttrs(), {getValueAttrName()});
}

LogicalResult ConstantOp::verify() {
  Type valueType = getValueAttr().getType();
  if (valueType != getType())
    return emitOpError("result type ")
           << getType() << " differs from the value's type " << valueType;
  return success();
}
