//===- CombDialect.cpp - Combinational logic dialect ----------------------===//

#include "korvo/Dialect/Comb/CombDialect.h"

using namespace korvo::comb;

#include "korvo/Dialect/Comb/CombDialect.cpp.inc"

void CombDialect::initialize() {}
