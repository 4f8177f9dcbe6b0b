// Value checks for the example testbenches: every mismatch is printed, and
// finish() turns any of them into a non-zero exit status.
#ifndef CHECK_H
#define CHECK_H

#include <systemc.h>

#include <iostream>
#include <type_traits>

namespace check {

inline int failures = 0;

// uint8_t would print as a character.
template <class T> auto printable(const T &value) {
  if constexpr (std::is_integral_v<T>)
    return static_cast<long long>(value);
  else
    return value;
}

template <class Got, class Want>
void equal(const char *what, const Got &got, const Want &want) {
  if (got == want)
    return;
  ++failures;
  std::cerr << "FAIL at " << sc_core::sc_time_stamp() << ": " << what
            << " is " << printable(got) << ", expected " << printable(want)
            << "\n";
}

inline int finish(const char *design) {
  if (failures == 0) {
    std::cout << design << ": all checks passed\n";
    return 0;
  }
  std::cerr << design << ": " << failures << " check(s) failed\n";
  return 1;
}

} // namespace check

#endif // CHECK_H
