//===- RandomDesign.h - Random designs through the C++ API ------*- C++ -*-===//
//
// One generator serves two purposes: seeded, well-typed designs that must
// export and compile, and fuzzer-driven designs that need not even verify.
//
//===----------------------------------------------------------------------===//

#ifndef KORVO_FUZZ_RANDOMDESIGN_H
#define KORVO_FUZZ_RANDOMDESIGN_H

#include "mlir/IR/BuiltinOps.h"

#include KORVO_FUZZED_DATA_PROVIDER

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace korvo {
namespace reliability {

/// The source of every decision of the generator: the bytes of a fuzz input,
/// or an endless stream of bytes expanded from a seed, both read through
/// FuzzedDataProvider. Exhausted input reads as zeros, which choose the first
/// option, empty lists and no extras, so generation always ends.
class Choices {
public:
  explicit Choices(uint64_t seed);
  Choices(const uint8_t *data, size_t size) { provider.emplace(data, size); }

  /// A number below `bound`; 0 when `bound` is 0 or 1.
  unsigned below(unsigned bound);
  /// True about `percent` times in a hundred; false once bytes run out.
  bool chance(unsigned percent);

private:
  /// Seeded choices only: the next bytes of the seed's stream, once the
  /// provider holds too few for any choice.
  void refill();

  std::optional<std::mt19937_64> seeded;
  std::vector<uint8_t> stream;
  std::optional<FuzzedDataProvider> provider;
};

enum class DesignKind {
  /// Well-typed designs within the constructs that are self-contained C++
  /// (modules, ports, signals, processes, sensitivity, instances, bindings,
  /// free functions with variables, assignments, calls, returns, constants):
  /// they verify, and their export must compile against SystemC.
  Compilable,
  /// Everything the emitters know and much they do not, with wrong types,
  /// missing attributes, stray operands, cycles and misplaced operations:
  /// the result usually fails to verify.
  Hostile,
};

/// Appends a random design to the body of `module`. Loads the dialects it
/// uses; a hostile design may also hold unregistered operations, which the
/// context must allow.
void buildRandomDesign(mlir::ModuleOp module, Choices &choices,
                       DesignKind kind);

} // namespace reliability
} // namespace korvo

#endif // KORVO_FUZZ_RANDOMDESIGN_H
