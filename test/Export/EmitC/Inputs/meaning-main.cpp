// Runs the functions of both translations of meaning.mlir on the same inputs
// and counts the results that differ.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

// Calls the same functions from two translations, each in its own namespace, over grids of inputs
// and prints the pairs of results that differ. Code included from either one can reach the shared
// counter `ticks`. The exit status is 1 if anything differed, otherwise 0.
static int32_t ticks;
// Each value depends on the one before, so an extra or missing call shows up later: from 1 the
// counter goes to 10, then 73.
static int32_t next_tick() { return ticks = ticks * 7 + 3; }

// The reference holds every result in a variable, used or not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
namespace ref {
#include REF
} // namespace ref
#pragma GCC diagnostic pop
namespace ours {
#include OURS
} // namespace ours

int main() {
  unsigned mismatches = 0;
  auto check = [&](const char *what, long long expected, long long actual) {
    if (expected != actual) {
      ++mismatches;
      std::printf("%s: %lld != %lld\n", what, expected, actual);
    }
  };
  for (int a = 0; a < 256; a += 5)
    for (int b = 1; b < 256; b += 7)
      for (int s = -128; s < 128; s += 31)
        check("narrow", ref::narrow(a | 1, b, s), ours::narrow(a | 1, b, s));
  for (int a = -20; a < 20; ++a)
    for (bool p : {false, true}) {
      // Both calls must start from the same counter, or the second would continue where the first
      // stopped.
      ticks = a;
      int32_t expected = ref::state(a, p);
      ticks = a;
      check("state", expected, ours::state(a, p));
    }
  for (int n = -3; n < 12; ++n)
    for (int k = 0; k < 4; ++k)
      check("loops", ref::loops(n, k), ours::loops(n, k));
  for (int a = -5; a < 20; ++a) {
    // Separate cells let stores through the pointer be compared too.
    int32_t refCell = a * 3, oursCell = a * 3;
    check("private", ref::private_(a, &refCell),
          ours::private_(a, &oursCell));
    check("private cell", refCell, oursCell);
  }
  for (int a = 0; a < 256; a += 17)
    for (int b = 0; b < 256; b += 13)
      for (int c = -300; c < 300; c += 97)
        check("mixed", ref::mixed(a, b, c, 7 - c / 3),
              ours::mixed(a, b, c, 7 - c / 3));
  std::printf("%u mismatches\n", mismatches);
  return mismatches != 0;
}
