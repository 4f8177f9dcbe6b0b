// Checks every operation on edge operands and on random ones against a
// reference model written with plain integers.
#ifdef SPLIT_EXPORT
#include "Alu12.h"
#else
#include "alu12.h"
#endif
#include "check.h"

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Compares the ALU with a software model that computes the result and its flags from 12-bit values
// held in wider integers. The main function builds one operand list, runs it under each operation
// code, and after each simulation step checks every output against the model.
struct Expected {
  unsigned y;
  bool zero, negative, carry, overflow;
};

// Expects a value of at most 0xfff. Bit 11 is the sign: 0x7ff stays 2047, while 0x800 becomes 2048
// - 4096 = -2048.
int signedOf(unsigned v) { return v & 0x800 ? int(v) - 0x1000 : int(v); }

Expected reference(unsigned a, unsigned b, unsigned op) {
  unsigned y = 0;
  bool carry = false, overflow = false;
  switch (op) {
  case 0:
    y = (a + b) & 0xfff;
    carry = a + b > 0xfff;
    // The wide sum differs from the 12-bit one exactly when it does not fit: 0x7ff + 1 gives 2048,
    // but y reads as -2048.
    overflow = signedOf(a) + signedOf(b) != signedOf(y);
    break;
  case 1:
    y = (a - b) & 0xfff;
    // For subtraction, carry means a borrow: 0 - 1 gives 0xfff with carry set.
    carry = a < b;
    overflow = signedOf(a) - signedOf(b) != signedOf(y);
    break;
  case 2:
    y = a & b;
    break;
  case 3:
    y = a | b;
    break;
  case 4:
    y = a ^ b;
    break;
  case 5:
    // Amounts reach 0xfff, and C++ leaves shifts by the operand's width or more undefined, so the
    // bound is tested first.
    y = b < 12 ? (a << b) & 0xfff : 0;
    break;
  case 6:
    y = b < 12 ? a >> b : 0;
    break;
  default:
    // Larger amounts are capped at 11, which leaves only copies of the sign: 0x800 shifted by 13
    // gives 0xfff.
    y = unsigned(signedOf(a) >> (b < 12 ? b : 11)) & 0xfff;
  }
  return {y, y == 0, (y & 0x800) != 0, carry, overflow};
}

} // namespace

int sc_main(int, char *[]) {
  sc_signal<sc_uint<12>> a("a"), b("b"), y("y");
  sc_signal<sc_uint<3>> op("op");
  sc_signal<bool> zero("zero"), negative("negative"), carry("carry"),
      overflow("overflow");

  Alu12 dut("dut");
  dut.a(a);
  dut.b(b);
  dut.op(op);
  dut.y(y);
  dut.zero(zero);
  dut.negative(negative);
  dut.carry(carry);
  dut.overflow(overflow);

  // These values surround zero, the shift limit of 12, the sign change and the wrap-around.
  std::vector<unsigned> edges = {0, 1, 2, 11, 12, 13, 0x7ff, 0x800, 0x801,
                                 0xffe, 0xfff};
  std::vector<std::pair<unsigned, unsigned>> operands;
  for (unsigned x : edges)
    for (unsigned z : edges)
      operands.push_back({x, z});
  // The fixed seed gives the same operands in each run, so a failure can be reproduced.
  std::mt19937 random(12);
  for (int i = 0; i < 3000; ++i)
    operands.push_back({unsigned(random()) & 0xfff, unsigned(random()) & 0xfff});

  for (unsigned code = 0; code < 8; ++code) {
    for (auto [x, z] : operands) {
      a.write(x);
      b.write(z);
      op.write(code);
      sc_start(1, SC_NS);
      Expected want = reference(x, z, code);
      check::equal("y", unsigned(y.read()), want.y);
      check::equal("zero", zero.read(), want.zero);
      check::equal("negative", negative.read(), want.negative);
      check::equal("carry", carry.read(), want.carry);
      check::equal("overflow", overflow.read(), want.overflow);
      if (check::failures > 10)
        return check::finish("alu12");
    }
  }
  // With 11 * 11 edge pairs and 3000 random ones, this reports 8 * 3121 = 24968.
  std::cout << "checked " << 8 * operands.size() << " operations\n";
  return check::finish("alu12");
}
