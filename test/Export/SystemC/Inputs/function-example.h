// stdout.h
#ifndef STDOUT_H
#define STDOUT_H


// Returns b: tmp starts as a but is overwritten.
extern "C" uint32_t scale(uint32_t a, uint32_t b) {
  uint32_t tmp = a;
  tmp = b;
  return tmp;
}

#endif // STDOUT_H

