// Applies every pair of 8-bit operands under each of the four operations and
// checks result, zero flag and carry.
#ifdef SPLIT_EXPORT
#include "Alu.h"
#else
#include "alu.h"
#endif
#include "check.h"

// Connects the ALU to signals, then steps through operations and operands, letting simulated time
// advance between writing the inputs and comparing the outputs with integer results.
int sc_main(int, char *[]) {
  sc_signal<uint8_t> a("a"), b("b"), op("op"), result("result");
  sc_signal<bool> zero("zero"), carry("carry");

  Alu dut("dut");
  dut.a(a);
  dut.b(b);
  dut.op(op);
  dut.result(result);
  dut.zero(zero);
  dut.carry(carry);

  for (unsigned code = 0; code < 4; ++code) {
    for (unsigned x = 0; x < 256; ++x) {
      for (unsigned y = 0; y < 256; ++y) {
        op.write(code);
        a.write(x);
        b.write(y);
        sc_start(1, SC_NS);
        // Unsigned subtraction wraps, and its low byte is the 8-bit result: 3 - 5 ends in 0xfe, or
        // 254.
        unsigned want = code == 0   ? x + y
                        : code == 1 ? x - y
                        : code == 2 ? x & y
                                    : x ^ y;
        check::equal("result", result.read(), want & 0xff);
        check::equal("zero", zero.read(), (want & 0xff) == 0);
        // The test on `code` is needed because a wrapped difference also exceeds 0xff, while carry
        // is expected for addition only.
        check::equal("carry", carry.read(), code == 0 && want > 0xff);
        // Stops early so that a broken design does not flood the output.
        if (check::failures > 10)
          return check::finish("alu");
      }
    }
  }
  std::cout << "checked all operand pairs under each operation\n";
  return check::finish("alu");
}
