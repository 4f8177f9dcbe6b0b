//===- HWDialect.td - Hardware core dialect ----------------*- tablegen -*-===//

#ifndef KORVO_DIALECT_HW_HWDIALECT_TD
#define KORVO_DIALECT_HW_HWDIALECT_TD

include "mlir/IR/DialectBase.td"

def HW_Dialect : Dialect {
  let name = "hw";
  let cppNamespace = "::korvo::hw";
  let summary = "Core hardware values";
}

#endif // KORVO_DIALECT_HW_HWDIALECT_TD
