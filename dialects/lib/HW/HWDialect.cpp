//===- HWDialect.cpp - Hardware core dialect ------------------------------===//

#include "korvo/Dialect/HW/HWDialect.h"
#include "korvo/Dialect/HW/HWOps.h"

#include "mlir/Transforms/InliningUtils.h"

using namespace korvo::hw;

#include "korvo/Dialect/HW/HWDialect.cpp.inc"

namespace {
/// hw.constant means the same value wherever it stands.
struct HWInlinerInterface : mlir::DialectInlinerInterface {
  using DialectInlinerInterface::DialectInlinerInterface;

  // Holds for each hw operation alike; the destination region and the value mapping play no part
  // in the answer.
  bool isLegalToInline(mlir::Operation *op, mlir::Region *dest,
                       bool wouldBeCloned,
                       mlir::IRMapping &valueMapping) const final {
    return true;
  }
};
} // namespace

void HWDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "korvo/Dialect/HW/HWOps.cpp.inc"
      >();
  // MLIR's inliner asks an operation's dialect for permission and takes a missing interface as a
  // refusal, so without this line a region holding hw operations would stay where it is.
  addInterfaces<HWInlinerInterface>();
}
