//===- RegisterDialects.h - The dialects korvo tools load -------*- C++ -*-===//
//
// Header only: a tool that calls this links KorvoHWDialect, KorvoCombDialect
// and KorvoSystemCDialect.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_DIALECT_REGISTERDIALECTS_H
#define KORVO_DIALECT_REGISTERDIALECTS_H

#include "korvo/Dialect/Comb/CombDialect.h"
#include "korvo/Dialect/HW/HWDialect.h"
#include "korvo/Dialect/SystemC/SystemCDialect.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/IR/DialectRegistry.h"

namespace korvo {
inline void registerKorvoDialects(mlir::DialectRegistry &registry) {
  registry.insert<hw::HWDialect, comb::CombDialect, systemc::SystemCDialect,
                  mlir::emitc::EmitCDialect>();
  systemc::registerEmitCInlinerInterface(registry);
}
} // namespace korvo

#endif // KORVO_DIALECT_REGISTERDIALECTS_H
