//===- SystemCOps.h - SystemC operations ------------------------*- C++ -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_H

#include "korvo/Dialect/SystemC/SystemCDialect.h"
#include "korvo/Dialect/SystemC/SystemCTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"

#include "korvo/Dialect/SystemC/SystemCEnums.h.inc"

#define GET_OP_CLASSES
#include "korvo/Dialect/SystemC/SystemCOps.h.inc"

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCOPS_H
