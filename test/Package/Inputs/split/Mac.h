// Mac.h
#ifndef MAC_H
#define MAC_H

#include <systemc.h>

// Recomputes out as (a + b) * c, modulo 2^32, whenever an input changes.
SC_MODULE(Mac) {
  sc_in<uint32_t> a;
  sc_in<uint32_t> b;
  sc_in<uint32_t> c;
  sc_out<uint32_t> out;

  SC_CTOR(Mac) {
    SC_METHOD(update);
    sensitive << a << b << c;
  }

  void update() {
    out.write((a.read() + b.read()) * c.read());
  }
};

#endif // MAC_H

