// The RAM's storage: a C++ object the module owns through new and delete.
// It counts its live instances, so the testbench can see the destructor run.
#ifndef WORD_STORE_H
#define WORD_STORE_H

#include <cstddef>
#include <cstdint>
#include <vector>

class WordStore {
public:
  explicit WordStore(std::size_t words) : cells(words) { ++live; }
  ~WordStore() { --live; }
  WordStore(const WordStore &) = delete;
  WordStore &operator=(const WordStore &) = delete;

  uint32_t &at(std::size_t index) { return cells.at(index); }

  static inline int live = 0;

private:
  std::vector<uint32_t> cells;
};

#endif // WORD_STORE_H
