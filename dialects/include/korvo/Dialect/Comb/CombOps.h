//===- CombOps.h - Combinational logic operations ---------------*- C++ -*-===//

#ifndef KORVO_DIALECT_COMB_COMBOPS_H
#define KORVO_DIALECT_COMB_COMBOPS_H

#include "korvo/Dialect/Comb/CombDialect.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

namespace korvo {
namespace comb {
/// Whether `type` is a signless integer of at least one bit, the value type
/// of every operation here.
bool isCombInteger(mlir::Type type);
/// The width of the integers that from_systemc reads from the SystemC type
/// `type`, or to_systemc writes into it when `writable`; 0 when it converts
/// none.
unsigned getStorageWidth(mlir::Type type, bool writable);
} // namespace comb
} // namespace korvo

#include "korvo/Dialect/Comb/CombEnums.h.inc"

#define GET_OP_CLASSES
#include "korvo/Dialect/Comb/CombOps.h.inc"

#endif // KORVO_DIALECT_COMB_COMBOPS_H
