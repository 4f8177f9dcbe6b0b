//===- SystemCDialect.h - SystemC dialect -----------------------*- C++ -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_H

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Dialect.h"

#include "korvo/Dialect/SystemC/SystemCDialect.h.inc"

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_H
