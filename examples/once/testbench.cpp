// Counts the calls that one step() makes: exported with
// --export-compilable, each call runs once and both arguments of use() are
// the same token; the default text calls next_token() twice and drops
// log_and_count().
#ifdef SPLIT_EXPORT
#include "next_token.h"
#include "log_and_count.h"
#include "use.h"
#include "step.h"
#else
#include "once.h"
#endif
#include "check.h"

static uint32_t tokens = 0, logs = 0, first = 0, second = 0;

uint32_t next_token() { return ++tokens; }
uint32_t log_and_count() { return ++logs; }
void use(uint32_t a, uint32_t b) {
  first = a;
  second = b;
}

int sc_main(int, char *[]) {
  step();
#ifdef KORVO_COMPILABLE
  check::equal("next_token calls", tokens, 1u);
  check::equal("log_and_count calls", logs, 1u);
  check::equal("second argument", second, first);
#else
  check::equal("next_token calls", tokens, 2u);
  check::equal("log_and_count calls", logs, 0u);
  // C++ leaves the order of the two calls open.
  check::equal("arguments differ", first != second, true);
#endif
  return check::finish("once");
}
