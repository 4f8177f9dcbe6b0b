//===- FuzzSupport.h - What both fuzz targets do with a design --*- C++ -*-===//

#ifndef KORVO_FUZZ_FUZZSUPPORT_H
#define KORVO_FUZZ_FUZZSUPPORT_H

#include "mlir/IR/BuiltinOps.h"

namespace korvo {
namespace reliability {

/// Exports `module` into memory and, split, into a fresh temporary directory
/// that is removed again. Results are ignored: only crashes, hangs, leaks and
/// sanitizer reports count.
void exportEverywhere(mlir::ModuleOp module);

} // namespace reliability
} // namespace korvo

#endif // KORVO_FUZZ_FUZZSUPPORT_H
