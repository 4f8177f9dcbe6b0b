// Feeds edge and random samples and checks every output against the filter
// computed with plain integers.
#ifdef SPLIT_EXPORT
#include "Fir.h"
#else
#include "fir.h"
#endif
#include "check.h"

#include <random>
#include <vector>

int sc_main(int, char *[]) {
  sc_signal<bool> clk("clk");
  sc_signal<sc_int<8>> x("x");
  sc_signal<sc_int<18>> y("y");

  Fir dut("dut");
  dut.clk(clk);
  dut.x(x);
  dut.y(y);

  std::vector<int> samples = {127, 127, 127, 127, -128, -128, -128, -128,
                              1,   -1,  0,   127, -128, 127,  -128, 0};
  std::mt19937 random(18);
  for (int i = 0; i < 2000; ++i)
    samples.push_back(int(random() % 256) - 128);

  const int taps[] = {3, -5, 7, 2};
  std::vector<int> history(4, 0);
  // Runs one step with clk still low, so the first write of true in the loop is a real rising
  // edge.
  sc_start(1, SC_NS);
  for (int sample : samples) {
    // x and clk take their new values in the same update phase, so a process woken by the edge
    // already reads this sample.
    x.write(sample);
    clk.write(true);
    sc_start(1, SC_NS);
    clk.write(false);
    sc_start(1, SC_NS);

    // The newest sample sits at index 0. Feeding 127 twice gives 3*127 = 381, then 381 - 5*127 =
    // -254.
    history.insert(history.begin(), sample);
    history.pop_back();
    int want = 0;
    for (int k = 0; k < 4; ++k)
      want += taps[k] * history[k];
    check::equal("y", int(y.read()), want);
    if (check::failures > 10)
      return check::finish("fir");
  }
  std::cout << "checked " << samples.size() << " samples\n";
  return check::finish("fir");
}
