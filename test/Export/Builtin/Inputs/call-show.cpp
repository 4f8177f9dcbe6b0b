/*
 * Calls show() once and exits with status 0.
 */
#include <cstdio>

#include "show.h"

int main() {
  show();
  return 0;
}
