// blend.h
#ifndef BLEND_H
#define BLEND_H

#include <systemc.h>

// Computes x + y * z - 1 modulo 2^32, then widens it.
uint64_t blend(uint32_t x, uint32_t y, uint32_t z) {
  uint64_t r = (uint64_t) (x + y * z - 1);
  uint32_t n = x - (x + y * z);
  uint64_t s = (uint64_t) x * (uint64_t) x;
  return r;
}

#endif // BLEND_H

