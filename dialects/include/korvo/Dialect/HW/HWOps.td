//===- HWOps.td - Hardware core operations -----------------*- tablegen -*-===//

#ifndef KORVO_DIALECT_HW_HWOPS_TD
#define KORVO_DIALECT_HW_HWOPS_TD

include "korvo/Dialect/HW/HWDialect.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class HW_Op<string mnemonic, list<Trait> traits = []>
    : Op<HW_Dialect, mnemonic, traits>;

def HW_ConstantOp : HW_Op<"constant", [Pure, ConstantLike]> {
  let summary = "An integer constant";
  let description = [{
    An integer of any width, written where it is used as a decimal literal:
    signed only for signed types (`-5 : si8` is `-5`, `-1 : i8` is `255`),
    `true` or `false` at width 1, with all its digits at any width.

    ```mlir
    systemc.cpp.func @answer() -> i32 {
      %c = hw.constant 42 : i32
      systemc.cpp.return %c : i32
    }
    ```
  }];
  let arguments = (ins APIntAttr:$value);
  let results = (outs AnyInteger:$result);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    OpBuilder<(ins "::mlir::IntegerAttr":$value), [{
      build($_builder, $_state, value.getType(), value);
    }]>
  ];
  let hasFolder = 1;
  let hasVerifier = 1;
}

#endif // KORVO_DIALECT_HW_HWOPS_TD
