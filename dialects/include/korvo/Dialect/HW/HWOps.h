//===- HWOps.h - Hardware core operations -----------------------*- C++ -*-===//

#ifndef KORVO_DIALECT_HW_HWOPS_H
#define KORVO_DIALECT_HW_HWOPS_H

#include "korvo/Dialect/HW/HWDialect.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "korvo/Dialect/HW/HWOps.h.inc"

#endif // KORVO_DIALECT_HW_HWOPS_H
