//===- HWDialect.h - Hardware core dialect ----------------------*- C++ -*-===//

#ifndef KORVO_DIALECT_HW_HWDIALECT_H
#define KORVO_DIALECT_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "korvo/Dialect/HW/HWDialect.h.inc"

#endif // KORVO_DIALECT_HW_HWDIALECT_H
