// Helpers the example designs reach through emitc.include and
// emitc.call_opaque.
#ifndef HW_SUPPORT_H
#define HW_SUPPORT_H

#include <systemc.h>

#include <cstdint>

// The exporter prints no arithmetic or logic operators, so the designs call
// these instead. They compute at 64 bits; a design casts the result down to
// the width it keeps, as hardware drops the carry out of its top bit.
inline uint64_t hw_add(uint64_t a, uint64_t b) { return a + b; }
inline uint64_t hw_mul(uint64_t a, uint64_t b) { return a * b; }
inline uint64_t hw_shr(uint64_t a, uint64_t amount) { return a >> amount; }
inline uint64_t hw_mux(bool select, uint64_t ifSet, uint64_t ifClear) {
  return select ? ifSet : ifClear;
}

#endif // HW_SUPPORT_H
