//===- BuiltinEmitters.h - Builtin dialect emission patterns ------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_BUILTINEMITTERS_H
#define SYSTEMC_EXPORT_BUILTINEMITTERS_H

#include "systemc-export/EmissionPattern.h"

namespace korvo {
namespace ExportSystemC {

// Add the builtin dialect's patterns to sets that are later frozen for lookup; operation patterns
// need `context` because their key is an operation name.
void populateBuiltinOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
// Takes no context, as type patterns are keyed by TypeID.
void populateBuiltinTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns);
// Call before the set is frozen: freezing moves its patterns out.
void populateBuiltinAttrEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_BUILTINEMITTERS_H
