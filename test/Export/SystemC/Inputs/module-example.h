// stdout.h
#ifndef STDOUT_H
#define STDOUT_H


// Copies sig to out on both edges of clk and once at initialization.
SC_MODULE(Top) {
  sc_in<bool> clk;
  sc_out<uint32_t> out;
  sc_signal<uint32_t> SC_NAMED(sig);

  SC_CTOR(Top) {
    SC_METHOD(compute);
    sensitive << clk;
  }

  void compute() {
    out.write(sig.read());
  }
};

#endif // STDOUT_H

