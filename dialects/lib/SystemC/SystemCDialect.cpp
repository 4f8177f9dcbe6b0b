//===- SystemCDialect.cpp - SystemC dialect -------------------------------===//

#include "korvo/Dialect/SystemC/SystemCDialect.h"
#include "korvo/Dialect/SystemC/SystemCOps.h"

using namespace korvo::systemc;

#include "korvo/Dialect/SystemC/SystemCDialect.cpp.inc"

// Fills the dialect when MLIR loads it: its types, then its inlining rules, then the operations
// listed by the generated include.
void SystemCDialect::initialize() {
  registerTypes();
  registerInlinerInterfaces();
  addOperations<
#define GET_OP_LIST
#include "korvo/Dialect/SystemC/SystemCOps.cpp.inc"
      >();
}
