//===- Downstream.td - A downstream dialect over the korvo dialects -------===//
//
// Its ODS includes the installed korvo definitions next to MLIR's func
// dialect, whose op names (FuncOp, CallOp, ReturnOp, ConstantOp) korvo's
// classes share.
//
//===----------------------------------------------------------------------===//

include "mlir/Dialect/Func/IR/FuncOps.td"
include "korvo/Dialect/Comb/CombDialect.td"
include "korvo/Dialect/HW/HWOps.td"
include "korvo/Dialect/SystemC/SystemCOps.td"

def Downstream_Dialect : Dialect {
  let name = "downstream";
  let cppNamespace = "::downstream";
}

def Downstream_ProbeOp : Op<Downstream_Dialect, "probe"> {
  let summary = "Reads a signal for a test bench";
  let arguments = (ins SystemC_SignalType:$signal);
  let results = (outs AnyInteger:$value);
}
