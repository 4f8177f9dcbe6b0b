//===- SystemCEvaluateOnce.h - Side effects made exactly once ---*- C++ -*-===//
//
// A result is printed where it is used, so a call whose result is unused
// would vanish, and one used twice would run twice. The rewrite makes every
// such operation once, where it stands.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCEVALUATEONCE_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCEVALUATEONCE_H

#include "mlir/IR/BuiltinOps.h"

namespace korvo {
namespace systemc {

/// For every call (`systemc.cpp.call`, `systemc.cpp.call_indirect`,
/// `emitc.call`, `emitc.call_opaque`) and `systemc.cpp.new` with one result: a
/// result used more than once goes into a new `systemc.cpp.variable` right
/// after it, which takes its uses; an unused one is cast to void right after
/// it, so that the call is still made. Variable names ("tmp", "tmp_1", ...) are
/// taken by no other name in the design. A result that is assigned to, or
/// whose member is taken with `.`, designates an object that a copy would
/// not be, and stays as it is.
void evaluateSideEffectsOnce(mlir::ModuleOp design);

/// Registers the pass "systemc-evaluate-once", which runs the rewrite above.
void registerSystemCEvaluateOncePass();

} // namespace systemc
} // namespace korvo

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCEVALUATEONCE_H
