//===- EmitCEmitters.h - EmitC dialect emission patterns ----------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_EMITCEMITTERS_H
#define SYSTEMC_EXPORT_EMITCEMITTERS_H

#include "systemc-export/EmissionPattern.h"

namespace korvo {
namespace ExportSystemC {

// Dispatch is first match, so an operation that several patterns accept is printed by whichever
// stands first in the set.
void populateEmitCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
// A type that no pattern accepts becomes a placeholder and fails the export.
void populateEmitCTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns);
void populateEmitCAttrEmitters(
    EmissionPatternSet<AttrEmissionPatternBase> &patterns);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_EMITCEMITTERS_H
