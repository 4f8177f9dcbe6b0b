//===- SystemCEmitters.h - SystemC dialect emission patterns ------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_SYSTEMCEMITTERS_H
#define SYSTEMC_EXPORT_SYSTEMCEMITTERS_H

#include "systemc-export/EmissionPattern.h"

namespace korvo {
namespace ExportSystemC {

void populateSystemCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
void populateSystemCTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_SYSTEMCEMITTERS_H
