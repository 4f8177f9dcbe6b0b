//===- CombDialect.td - Combinational logic dialect --------*- tablegen -*-===//

#ifndef KORVO_DIALECT_COMB_COMBDIALECT_TD
#define KORVO_DIALECT_COMB_COMBDIALECT_TD

include "mlir/IR/DialectBase.td"

def Comb_Dialect : Dialect {
  let name = "comb";
  let cppNamespace = "::korvo::comb";
  let summary = "Combinational logic";
  let description = [{
    Registered next to `hw` and `systemc` so that inputs mixing the hardware
    dialects load; it defines no operation yet.
  }];
}

#endif // KORVO_DIALECT_COMB_COMBDIALECT_TD
