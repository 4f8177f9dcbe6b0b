// Samples the sequencer's outputs between clock edges and checks the script.
#ifdef SPLIT_EXPORT
#include "Sequencer.h"
#else
#include "sequencer.h"
#endif
#include "check.h"

int sc_main(int, char *[]) {
  sc_clock clk("clk", 10, SC_NS);
  sc_signal<bool> rst("rst");
  sc_signal<uint16_t> data("data");

  Sequencer dut("dut");
  dut.clk(clk);
  dut.rst(rst);
  dut.data(data);

  // Rising edges at 0, 10, 20, 30, ... ns; reset ends at 25 ns.
  struct Sample {
    int at;
    bool rst;
    int data;
  };
  const Sample script[] = {{5, true, 0},   {24, true, 0}, {27, false, 0},
                           {35, false, 10}, {45, false, 20},
                           {55, false, 30}, {95, false, 30}};
  int now = 0;
  for (const Sample &sample : script) {
    sc_start(sample.at - now, SC_NS);
    now = sample.at;
    check::equal("rst", rst.read(), sample.rst);
    check::equal("data", data.read(), sample.data);
  }
  return check::finish("sequencer");
}
