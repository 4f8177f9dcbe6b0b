// Sends four bytes through the transmitter and checks every bit on tx and
// busy around them, then resets it in the middle of a frame.
#ifdef SPLIT_EXPORT
#include "UartTx.h"
#else
#include "uart.h"
#endif
#include "check.h"

namespace {

sc_signal<bool> rst("rst"), start("start"), tx("tx"), busy("busy");
sc_signal<uint8_t> data("data");

// One rising edge, then what the line and busy should show after it.
void edge(const char *what, bool wantTx, bool wantBusy) {
  sc_start(10, SC_NS);
  check::equal(what, tx.read(), wantTx);
  check::equal("busy", busy.read(), wantBusy);
}

void send(uint8_t byte) {
  start.write(true);
  data.write(byte);
  edge("tx when the byte is taken", true, true);
  start.write(false);
  data.write(0);
  edge("start bit", false, true);
  for (int bit = 0; bit < 8; ++bit)
    edge("data bit", (byte >> bit) & 1, true);
  edge("stop bit", true, true);
  edge("tx after the frame", true, false);
}

} // namespace

int sc_main(int, char *[]) {
  sc_clock clk("clk", 10, SC_NS);
  UartTx dut("dut");
  dut.clk(clk);
  dut.rst(rst);
  dut.start(start);
  dut.data(data);
  dut.tx(tx);
  dut.busy(busy);

  // Rising edges at 0, 10, 20, ... ns; the testbench acts between them.
  rst.write(true);
  sc_start(25, SC_NS);
  check::equal("tx under reset", tx.read(), true);
  check::equal("busy under reset", busy.read(), false);
  rst.write(false);
  edge("idle line", true, false);

  for (uint8_t byte : {0x55, 0xa3, 0x00, 0xff})
    send(byte);

  // Reset in the middle of a frame: the line goes idle, and the next frame
  // is whole.
  start.write(true);
  data.write(0x0f);
  edge("tx when the byte is taken", true, true);
  start.write(false);
  edge("start bit", false, true);
  edge("data bit", true, true);
  rst.write(true);
  edge("tx after reset", true, false);
  rst.write(false);
  edge("idle line after reset", true, false);
  send(0x3c);

  return check::finish("uart");
}
