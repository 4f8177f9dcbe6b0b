// Applies every pair of 8-bit operands and checks sum and carry.
#ifdef SPLIT_EXPORT
#include "Adder.h"
#else
#include "adder.h"
#endif
#include "check.h"

// Binds signals to the adder's ports, then for each operand pair writes the inputs, advances time
// and compares the outputs with plain integer sums.
int sc_main(int, char *[]) {
  sc_signal<uint8_t> a("a"), b("b"), sum("sum");
  sc_signal<bool> carry("carry");

  Adder dut("dut");
  dut.a(a);
  dut.b(b);
  dut.sum(sum);
  dut.carry(carry);

  for (unsigned x = 0; x < 256; ++x) {
    for (unsigned y = 0; y < 256; ++y) {
      a.write(x);
      b.write(y);
      // Written values show only once the simulation runs, so the outputs must be read after this.
      sc_start(1, SC_NS);
      check::equal("sum", sum.read(), (x + y) & 0xff);
      // For 200 + 100 = 300, sum is 44 and carry is true.
      check::equal("carry", carry.read(), (x + y) > 0xff);
      if (check::failures > 10)
        return check::finish("adder");
    }
  }
  std::cout << "checked all 65536 operand pairs\n";
  return check::finish("adder");
}
