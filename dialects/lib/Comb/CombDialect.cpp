//===- CombDialect.cpp - Combinational logic dialect ----------------------===//

#include "korvo/Dialect/Comb/CombDialect.h"
#include "korvo/Dialect/Comb/CombOps.h"

using namespace korvo::comb;

#include "korvo/Dialect/Comb/CombDialect.cpp.inc"

// Registers every operation in the generated op list with the dialect, so a context that loads it
// knows them.
void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "korvo/Dialect/Comb/CombOps.cpp.inc"
      >();
}
