//===- NamedArguments.h - Names carried by SSA argument names ---*- C++ -*-===//
//
// Port names of a module and argument names of a function are printed as the
// SSA names of their arguments, and parsed back from them. When a name would
// not survive that trip (it is not a valid SSA name, or it is a duplicate),
// the printer writes the name array out as an attribute instead.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_LIB_SYSTEMC_NAMEDARGUMENTS_H
#define KORVO_LIB_SYSTEMC_NAMEDARGUMENTS_H

#include "mlir/IR/OpImplementation.h"

namespace korvo {
namespace systemc {

/// Whether each value prints as `%` followed by the name at its index.
bool printsAsNames(mlir::OpAsmPrinter &printer, mlir::ValueRange values,
                   mlir::ArrayAttr names);

/// Whether `name` reads back unchanged when written as `%name` and is not
/// renamed by the printer.
bool isValidSSAName(llvm::StringRef name);

/// The SSA names of parsed arguments without their `%`.
mlir::ArrayAttr
getArgumentNames(mlir::Builder &builder,
                 llvm::ArrayRef<mlir::OpAsmParser::Argument> arguments);

/// Offers `names` as the SSA names of the block's arguments.
void setArgumentNames(mlir::Block &block, mlir::ArrayAttr names,
                      mlir::OpAsmSetValueNameFn setNameFn);

} // namespace systemc
} // namespace korvo

#endif // KORVO_LIB_SYSTEMC_NAMEDARGUMENTS_H
