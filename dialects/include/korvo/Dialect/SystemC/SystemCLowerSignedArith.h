//===- SystemCLowerSignedArith.h - Signed arith into emitc ------*- C++ -*-===//
//
// MLIR's lowering of arith into emitc leaves the operands of signed
// operations signless, since translateToCpp prints signless integers as
// signed types. The exporter prints them unsigned, so those operations would
// compute unsigned. This rewrite lowers them first, with their operands cast
// to the signed type of the same width.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCLOWERSIGNEDARITH_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCLOWERSIGNEDARITH_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Pass/Pass.h"

#include <memory>

namespace korvo {
namespace systemc {

/// Lowers `arith.cmpi` with a signed predicate, `divsi`, `remsi`, `shrsi` and
/// `extsi` on integers of 8, 16, 32 and 64 bits, and `index_cast` from 8, 16
/// and 32 bits to `index`, to emitc, reading the integers through the signed
/// type of their width and casting results back to the signless type. `divsi`
/// and `remsi` on `index` compute in `ptrdiff_t`. On `i1`, where true is -1,
/// signed comparisons become unsigned ones with the operands swapped, and
/// `extsi` becomes an `arith.select` of -1 and 0. Every other operation is
/// left to `--convert-arith-to-emitc`.
void lowerSignedArith(mlir::ModuleOp design);

/// The pass "systemc-lower-signed-arith", which runs the rewrite above.
std::unique_ptr<mlir::Pass> createSystemCLowerSignedArithPass();
void registerSystemCLowerSignedArithPass();

} // namespace systemc
} // namespace korvo

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCLOWERSIGNEDARITH_H
