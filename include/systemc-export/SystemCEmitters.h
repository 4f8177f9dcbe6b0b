//===- SystemCEmitters.h - SystemC dialect emission patterns ------*- C++
//-*-===//

#ifndef SYSTEMC_EXPORT_SYSTEMCEMITTERS_H
#define SYSTEMC_EXPORT_SYSTEMCEMITTERS_H

#include "systemc-export/EmissionPattern.h"

namespace korvo {
namespace ExportSystemC {

/// Opt-in forms of the SystemC patterns' output; all off by default.
struct SystemCEmitterSwitches {
  /// Ports, unnamed signals and instances are constructed with their names
  /// (`SC_NAMED`), and a module without a constructor gets an empty one.
  bool namedHierarchy = false;
  /// Function definitions at namespace scope are `inline`.
  bool inlineFunctions = false;
};

void populateSystemCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context);
void populateSystemCOpEmitters(
    EmissionPatternSet<OpEmissionPatternBase> &patterns,
    mlir::MLIRContext *context, const SystemCEmitterSwitches &switches);
void populateSystemCTypeEmitters(
    EmissionPatternSet<TypeEmissionPatternBase> &patterns);

} // namespace ExportSystemC
} // namespace korvo

#endif // SYSTEMC_EXPORT_SYSTEMCEMITTERS_H
