// Feeds the CRC-8 check string "123456789" one byte per clock and compares
// with the published check value 0xF4, then checks the synchronous reset.
#ifdef SPLIT_EXPORT
#include "crc8_update.h"
#include "crc8_next.h"
#include "Crc8.h"
#else
#include "crc8.h"
#endif
#include "check.h"

int sc_main(int, char *[]) {
  sc_clock clk("clk", 10, SC_NS);
  sc_signal<bool> rst("rst");
  sc_signal<uint8_t> data("data"), crc("crc");

  Crc8 dut("dut");
  dut.clk(clk);
  dut.rst(rst);
  dut.data(data);
  dut.crc(crc);

  // Rising edges at 0, 10, 20, ... ns; inputs change at 5, 15, 25, ... ns.
  auto cycle = [&](bool reset, uint8_t byte) {
    rst.write(reset);
    data.write(byte);
    sc_start(10, SC_NS);
  };
  sc_start(5, SC_NS);
  cycle(true, 0xAB);
  check::equal("crc under reset", crc.read(), 0x00);

  for (const char *byte = "123456789"; *byte; ++byte)
    cycle(false, *byte);
  check::equal("crc of \"123456789\"", crc.read(), 0xF4);

  cycle(true, '1');
  check::equal("crc after reset", crc.read(), 0x00);
  // One step from zero: 0x01 shifted through eight bits gives the polynomial.
  cycle(false, 0x01);
  check::equal("crc of 0x01", crc.read(), 0x07);
  return check::finish("crc8");
}
