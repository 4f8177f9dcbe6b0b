// Writes a pattern into the RAM, reads it back, checks that a cycle without
// we leaves a word alone and that a read in the writing cycle sees the old
// word, then destroys the RAM and checks that its storage went with it.
#ifdef SPLIT_EXPORT
#include "Ram.h"
#else
#include "memory.h"
#endif
#include "check.h"

int sc_main(int, char *[]) {
  sc_clock clk("clk", 10, SC_NS);
  sc_signal<bool> we("we");
  sc_signal<uint8_t> addr("addr");
  sc_signal<uint32_t> wdata("wdata"), rdata("rdata");
  auto pattern = [](unsigned a) { return 0x9E3779B9u * (a + 1); };

  {
    Ram dut("dut");
    dut.clk(clk);
    dut.we(we);
    dut.addr(addr);
    dut.wdata(wdata);
    dut.rdata(rdata);
    check::equal("live stores after construction", WordStore::live, 1);

    // Rising edges at 0, 10, 20, ... ns; inputs change at 5, 15, 25, ... ns.
    auto cycle = [&](bool write, unsigned a, uint32_t word) {
      we.write(write);
      addr.write(a);
      wdata.write(word);
      sc_start(10, SC_NS);
    };
    sc_start(5, SC_NS);
    for (unsigned a = 0; a < 256; ++a)
      cycle(true, a, pattern(a));
    for (unsigned a = 0; a < 256; ++a) {
      cycle(false, a, 0xDEADBEEF);
      check::equal("rdata", rdata.read(), pattern(a));
    }
    cycle(true, 7, 0x12345678);
    check::equal("rdata in the writing cycle", rdata.read(), pattern(7));
    cycle(false, 7, 0);
    check::equal("rdata after the write", rdata.read(), 0x12345678u);
    cycle(false, 8, 0);
    check::equal("neighbour word", rdata.read(), pattern(8));
  }
  check::equal("live stores after destruction", WordStore::live, 0);
  return check::finish("memory");
}
