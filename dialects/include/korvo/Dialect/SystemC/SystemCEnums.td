//===- SystemCEnums.td - SystemC enumerations --------------*- tablegen -*-===//

#ifndef KORVO_DIALECT_SYSTEMC_SYSTEMCENUMS_TD
#define KORVO_DIALECT_SYSTEMC_SYSTEMCENUMS_TD

include "mlir/IR/EnumAttr.td"

def SystemC_MemberAccessKind : I32Enum<"MemberAccessKind",
                                       "how a member is reached", [
  I32EnumCase<"Dot", 0, "dot">,
  I32EnumCase<"Arrow", 1, "arrow">
]> {
  let cppNamespace = "::korvo::systemc";
}

// Stored as a plain i32 IntegerAttr rather than a dedicated enum attribute so
// that the generic form reads `accessKind = 0 : i32`. The value is not checked
// here: the op verifier rejects unknown kinds with its own message.
def SystemC_MemberAccessKindAttr : TypedSignlessIntegerAttrBase<
    I32, "::korvo::systemc::MemberAccessKind", "member access kind"> {
  let convertFromStorage = "static_cast<::korvo::systemc::MemberAccessKind>("
                           "$_self.getValue().getZExtValue())";
  let constBuilderCall = "$_builder.getI32IntegerAttr("
                         "static_cast<int32_t>($0))";
}

#endif // KORVO_DIALECT_SYSTEMC_SYSTEMCENUMS_TD
