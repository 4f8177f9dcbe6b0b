//===- RandomEmitC.h - Random emitc function bodies -------------*- C++ -*-===//
//
// Seeded random emitc functions whose C++ meaning is defined on every input:
// no division by zero, no signed overflow, no shift past the width, for the
// C++ that MLIR's own emitter gives them (each result held in a local of its
// type, an emitc.expression as one C++ expression). Each function returns a
// 64-bit unsigned hash of the values it computed, so that two printings can
// be compared by running them.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_FUZZ_RANDOMEMITC_H
#define KORVO_FUZZ_RANDOMEMITC_H

#include "mlir/IR/BuiltinOps.h"
#include "llvm/ADT/StringRef.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvo::difftest {

/// The constructs a body may use besides constants, casts and opaque calls,
/// which every body uses.
enum class Construct : unsigned {
  Add,
  Sub,
  Mul,
  Div,
  Rem,
  BitwiseAnd,
  BitwiseOr,
  BitwiseXor,
  BitwiseNot,
  LeftShift,
  RightShift,
  LogicalAnd,
  LogicalOr,
  LogicalNot,
  UnaryMinus,
  UnaryPlus,
  Compare,
  Conditional,
  Variable,
  If,
  For,
  Switch,
  Expression,
  /// 64-bit constants that no signed 64-bit literal holds: past INT64_MAX,
  /// or INT64_MIN.
  WideConstant,
  /// Constants as direct operands; without it each is cast to its own type
  /// first, which fixes the C++ type of its literal.
  BareConstant,
};
constexpr unsigned numConstructs = unsigned(Construct::BareConstant) + 1;
using ConstructSet = std::bitset<numConstructs>;

/// The constructs named in `list`, comma separated ("all" for every one);
/// std::nullopt when a name is unknown.
std::optional<ConstructSet> parseConstructs(llvm::StringRef list);
/// The names, comma separated, in the form parseConstructs reads.
std::string constructNames();

/// One argument list, each value as the bits of its C++ type.
using InputVector = std::vector<uint64_t>;

struct RandomFunction {
  /// The C++ types of the arguments, as the exporter and MLIR print them.
  std::vector<std::string> argTypes;
  std::vector<InputVector> inputs;
};

/// Appends to `module` an emitc.func `name` returning ui64, built from
/// `seed` with the constructs in `allowed`, and chooses its inputs. With
/// `sizeTypes`, values may also have emitc's size_t, ssize_t and ptrdiff_t
/// types, which changes every program. Calls `diff_mix(uint64_t, uint64_t)`,
/// which the caller declares.
RandomFunction buildRandomEmitCFunction(mlir::ModuleOp module,
                                        llvm::StringRef name, uint64_t seed,
                                        const ConstructSet &allowed,
                                        bool sizeTypes);

/// Appends to `module` a systemc.cpp.func `name` with the body and
/// signature of `func`, its returns made systemc.cpp.return.
void appendAsSystemCFunction(mlir::Operation *func, mlir::ModuleOp module,
                             llvm::StringRef name);

} // namespace korvo::difftest

#endif // KORVO_FUZZ_RANDOMEMITC_H
