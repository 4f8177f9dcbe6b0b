//===- CombDialect.h - Combinational logic dialect --------------*- C++ -*-===//

#ifndef KORVO_DIALECT_COMB_COMBDIALECT_H
#define KORVO_DIALECT_COMB_COMBDIALECT_H

#include "mlir/IR/Dialect.h"

#include "korvo/Dialect/Comb/CombDialect.h.inc"

#endif // KORVO_DIALECT_COMB_COMBDIALECT_H
