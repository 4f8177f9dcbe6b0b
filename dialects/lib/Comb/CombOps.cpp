//===- CombOps.cpp - Combinational logic operations -----------------------===//

#include "korvo/Dialect/Comb/CombOps.h"
#include "korvo/Dialect/SystemC/SystemCTypes.h"

#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvo::comb;

// Type and width rules of the combinational operations. The result type of concat is computed from
// its operands, while extract and replicate have a given result width checked against their input.
// Both SystemC conversions go through verifyStorage, which asks getStorageWidth how many bits a
// SystemC type holds and requires the integer to match. Signed, unsigned and zero-width integers
// are rejected here.
bool korvo::comb::isCombInteger(Type type) {
  auto integer = dyn_cast<IntegerType>(type);
  return integer && integer.isSignless() && integer.getWidth() != 0;
}

#include "korvo/Dialect/Comb/CombEnums.cpp.inc"

#define GET_OP_CLASSES
#include "korvo/Dialect/Comb/CombOps.cpp.inc"

LogicalResult ConcatOp::inferReturnTypes(MLIRContext *context,
                                         std::optional<Location> location,
                                         ValueRange operands, DictionaryAttr,
                                         OpaqueProperties, RegionRange,
                                         SmallVectorImpl<Type> &results) {
  // Inference may run before any verifier, so it makes its own check; without a location it fails
  // silently.
  if (operands.empty())
    return emitOptionalError(location, "'comb.concat' needs an operand");
  // Summed in 64 bits so that many wide operands cannot wrap below the limit tested afterwards; i3
  // and i5 give i8.
  uint64_t width = 0;
  for (Value operand : operands) {
    auto integer = dyn_cast<IntegerType>(operand.getType());
    if (!integer)
      return emitOptionalError(location, "'comb.concat' operand type ",
                               operand.getType(), " is not an integer");
    width += integer.getWidth();
  }
  if (width > IntegerType::kMaxWidth)
    return emitOptionalError(location, "'comb.concat' result of ", width,
                             " bits is wider than an integer can be");
  results.push_back(IntegerType::get(context, width));
  return success();
}

LogicalResult ConcatOp::verify() {
  if (getInputs().empty())
    return emitOpError("needs an operand");
  return success();
}

LogicalResult ExtractOp::verify() {
  uint64_t inputWidth = getInput().getType().getIntOrFloatBitWidth();
  uint64_t width = getType().getIntOrFloatBitWidth();
  uint64_t lowBit = getLowBit();
  // Bits 5 to 7 of an 8-bit input pass, since 5 + 3 equals 8; low bit 6 with width 3 fails.
  if (lowBit + width > inputWidth)
    return emitOpError("bits ")
           << lowBit << " to " << lowBit + width - 1 << " lie outside the "
           << inputWidth << "-bit input";
  return success();
}

LogicalResult ReplicateOp::verify() {
  unsigned inputWidth = getInput().getType().getIntOrFloatBitWidth();
  unsigned width = getType().getIntOrFloatBitWidth();
  // A 4-bit input fills 12 bits with three copies, but 10 bits leave a remainder of 2 and fail.
  if (width % inputWidth != 0)
    return emitOpError("result width ")
           << width << " is not a multiple of the input width " << inputWidth;
  return success();
}

// A result of 0 means "not convertible", so uint<65> gives 0 while biguint<65> gives 65. An lv<8>
// gives 8 as a destination and 0 as a source. The base types carry no width and fall through to
// the default.
unsigned korvo::comb::getStorageWidth(Type type, bool writable) {
  using namespace korvo::systemc;
  return llvm::TypeSwitch<Type, unsigned>(type)
      .Case<UIntType, IntType>(
          [](auto t) { return t.getWidth() <= 64 ? t.getWidth() : 0; })
      .Case<BigUIntType, BigIntType, BitVectorType>(
          [](auto t) { return t.getWidth(); })
      .Case([&](LogicVectorType t) { return writable ? t.getWidth() : 0; })
      .Case([](LogicType) { return 1u; })
      .Default([](Type) { return 0u; });
}

static LogicalResult verifyStorage(Operation *op, Type storage, Type integer,
                                   bool writable) {
  unsigned width = getStorageWidth(storage, writable);
  // Tested before the widths are compared, or an unsupported type would be reported as a mismatch
  // with width 0.
  if (width == 0)
    return op->emitOpError("cannot convert ")
           << (writable ? "into " : "from ") << storage
           << ": expected !systemc.uint<W> or int<W> of at most 64 bits, "
           << "biguint<W>, bigint<W>, bv<W>" << (writable ? ", lv<W>" : "")
           << " or logic";
  unsigned integerWidth = integer.getIntOrFloatBitWidth();
  if (width != integerWidth)
    return op->emitOpError("width ")
           << integerWidth << " of " << integer << " differs from the width "
           << width << " of " << storage;
  return success();
}

LogicalResult FromSystemCOp::verify() {
  return verifyStorage(*this, getInput().getType(), getType(),
                       /*writable=*/false);
}

// The SystemC type is the result here, not the input, hence the swapped arguments.
LogicalResult ToSystemCOp::verify() {
  return verifyStorage(*this, getType(), getInput().getType(),
                       /*writable=*/true);
}
