//===- HWEmitters.h - HW dialect emission patterns ----------------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_HWEMITTERS_H
#define SYSTEMC_EXPORT_HWEMITTERS_H

#include "systemc-export/EmissionPattern.h"

namespace korvo {
namespace ExportSystemC {

void populateHWEmitters(EmissionPatternSet<OpEmissionPatternBase> &patterns,
                        mlir::MLIRContext *context);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_HWEMITTERS_H
