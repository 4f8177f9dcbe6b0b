// Streams a sequence of bytes with a valid pattern into the pipeline and
// checks that each comes out unchanged two rising edges later.
#ifdef SPLIT_EXPORT
#include "Pipeline.h"
#include "Stage.h"
#else
#include "pipeline.h"
#endif
#include "check.h"

int sc_main(int, char *[]) {
  sc_clock clk("clk", 10, SC_NS);
  sc_signal<sc_uint<8>> in("in"), out("out");
  sc_signal<sc_logic> in_valid("in_valid"), out_valid("out_valid");

  Pipeline dut("dut");
  dut.clk(clk);
  dut.in(in);
  dut.in_valid(in_valid);
  dut.out(out);
  dut.out_valid(out_valid);

  const int n = 40;
  auto data = [](int k) { return sc_uint<8>((k * 37 + 11) & 0xff); };
  auto valid = [](int k) { return k % 3 == 2 ? SC_LOGIC_0 : SC_LOGIC_1; };

  // Rising edges at 0, 10, 20, ... ns; inputs change at 5, 15, 25, ... ns.
  sc_start(5, SC_NS);
  for (int k = 0; k < n + 2; ++k) {
    in.write(data(k));
    in_valid.write(valid(k));
    sc_start(10, SC_NS);
    if (k == 0) {
      // Only the first stage holds an input yet.
      check::equal("out_valid after one edge", out_valid.read(), SC_LOGIC_X);
    } else {
      // Edge k+1 has moved input k-1 through both stages.
      check::equal("out", out.read(), data(k - 1));
      check::equal("out_valid", out_valid.read(), valid(k - 1));
    }
  }
  check::equal("last out", out.read(), data(n));
#ifdef KORVO_COMPILABLE
  // The hierarchy carries the IR's names.
  check::equal("stage name", std::string(dut.stage0.name()),
               std::string("dut.stage0"));
  check::equal("port name", std::string(dut.stage1.q_valid.name()),
               std::string("dut.stage1.q_valid"));
  check::equal("signal name", std::string(dut.mid.name()),
               std::string("dut.mid"));
#endif
  return check::finish("pipeline");
}
