//===- HWDialect.cpp - Hardware core dialect ------------------------------===//

#include "korvo/Dialect/HW/HWDialect.h"
#include "korvo/Dialect/HW/HWOps.h"

using namespace korvo::hw;

#include "korvo/Dialect/HW/HWDialect.cpp.inc"

void HWDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "korvo/Dialect/HW/HWOps.cpp.inc"
      >();
}
