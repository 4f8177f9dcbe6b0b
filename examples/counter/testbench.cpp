// Drives the counter through reset, 300 rising edges (one wrap-around) and a
// second reset. With an argument, also writes a VCD waveform to that path
// (without its .vcd suffix).
#ifdef SPLIT_EXPORT
#include "Counter.h"
#else
#include "counter.h"
#endif
#include "check.h"

int sc_main(int argc, char *argv[]) {
  sc_clock clk("clk", 10, SC_NS);
  sc_signal<bool> rst("rst");
  sc_signal<uint8_t> count("count");

  Counter dut("dut");
  dut.clk(clk);
  dut.rst(rst);
  dut.count(count);

  sc_trace_file *trace = nullptr;
  if (argc > 1) {
    // Keeps the kernel's note about the trace time unit off the output.
    sc_report_handler::set_actions(SC_INFO, SC_DO_NOTHING);
    trace = sc_create_vcd_trace_file(argv[1]);
    trace->set_time_unit(1, SC_NS);
    sc_trace(trace, clk, "clk");
    sc_trace(trace, rst, "rst");
    sc_trace(trace, count, "count");
    sc_trace(trace, dut.value, "dut.value");
#ifdef KORVO_COMPILABLE
    // The ports carry the IR's names only in the named hierarchy.
    sc_trace(trace, dut.rst, dut.rst.name());
    sc_trace(trace, dut.count, dut.count.name());
#endif
  }
#ifdef KORVO_COMPILABLE
  check::equal("port name", std::string(dut.count.name()),
               std::string("dut.count"));
#endif

  // Rising edges at 0, 10, 20, ... ns; the testbench acts between them.
  rst.write(true);
  sc_start(25, SC_NS);
  check::equal("count under reset", count.read(), 0);

  rst.write(false);
  for (int edges = 1; edges <= 300; ++edges) {
    sc_start(10, SC_NS);
    if (edges <= 5 || (edges >= 254 && edges <= 258))
      std::cout << sc_time_stamp() << ": count = " << +count.read() << "\n";
    check::equal("count after reset release", count.read(), edges % 256);
  }

  rst.write(true);
  sc_start(10, SC_NS);
  check::equal("count after reset", count.read(), 0);
  sc_start(10, SC_NS);
  check::equal("count held in reset", count.read(), 0);
  rst.write(false);
  sc_start(10, SC_NS);
  check::equal("count after second release", count.read(), 1);

  if (trace)
    sc_close_vcd_trace_file(trace);
  return check::finish("counter");
}
