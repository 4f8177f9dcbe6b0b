//===- SystemCChecks.h - Checks that the C++ compiler would make -*- C++
//-*-===//
//
// Mistakes that the exported header would show only to the C++ compiler, in
// its own terms, or at elaboration: names that are not identifiers, and
// bindings that do not fit the sub-module they bind.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCCHECKS_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCCHECKS_H

#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/StringRef.h"

namespace korvo {
namespace systemc {

/// Whether `name` can name a C++ entity: an identifier that is no keyword.
bool isCppIdentifier(llvm::StringRef name);

/// Reports at its op every module, port, signal, variable, function,
/// argument and instance name that is not a C++ identifier or is a keyword,
/// and, for each instance of a `systemc.module` of this design, every
/// binding to a port it lacks, of a channel of another carried type, and
/// every port left unbound or bound twice. An instance of a symbol that is
/// not a `systemc.module` is an error; one of a module defined elsewhere is
/// not checked. Fails if anything was reported.
mlir::LogicalResult verifyDesignNamesAndBindings(mlir::ModuleOp module);

/// Registers the pass "systemc-check-design", which runs the checks above.
void registerSystemCCheckPass();

} // namespace systemc
} // namespace korvo

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCCHECKS_H
