// Scans every 8-bit value and checks the count of set bits, the position of
// the highest one and whether there is any against a plain-integer model.
#ifdef SPLIT_EXPORT
#include "BitScan.h"
#else
#include "bitscan.h"
#endif
#include "check.h"

int sc_main(int, char *[]) {
  sc_signal<uint8_t> data("data"), ones("ones"), top("top");
  sc_signal<bool> found("found");

  BitScan dut("dut");
  dut.data(data);
  dut.ones(ones);
  dut.top(top);
  dut.found(found);

  for (unsigned value = 0; value < 256; ++value) {
    data.write(value);
    sc_start(1, SC_NS);
    unsigned count = 0, highest = 0;
    for (unsigned bit = 0; bit < 8; ++bit)
      if (value >> bit & 1) {
        ++count;
        highest = bit;
      }
    check::equal("ones", ones.read(), count);
    check::equal("top", top.read(), highest);
    check::equal("found", found.read(), value != 0);
    if (check::failures > 10)
      break;
  }
  std::cout << "checked every 8-bit value\n";
  return check::finish("bitscan");
}
