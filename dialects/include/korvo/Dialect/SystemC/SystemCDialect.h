//===- SystemCDialect.h - SystemC dialect -----------------------*- C++ -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_H
#define KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_H

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/Dialect.h"

#include "korvo/Dialect/SystemC/SystemCDialect.h.inc"

namespace korvo {
namespace systemc {
/// Lets emitc operations inside function bodies inline with their calls.
void registerEmitCInlinerInterface(mlir::DialectRegistry &registry);
} // namespace systemc
} // namespace korvo

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCDIALECT_H
