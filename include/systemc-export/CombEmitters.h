//===- CombEmitters.h - Comb dialect emission patterns ----------*- C++ -*-===//

#ifndef SYSTEMC_EXPORT_COMBEMITTERS_H
#define SYSTEMC_EXPORT_COMBEMITTERS_H

#include "systemc-export/EmissionPattern.h"

namespace korvo {
namespace ExportSystemC {

/// The combinational operations and the conversions to and from SystemC
/// storage, each printed as an expression exact to the bit.
void populateCombEmitters(EmissionPatternSet<OpEmissionPatternBase> &patterns,
                          mlir::MLIRContext *context);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_COMBEMITTERS_H
