//===- GuardNameTest.cpp - Include guards derived from file names ---------===//

#include "systemc-export/IncludeGuard.h"

#include "gtest/gtest.h"

namespace {

// Pins the exact guard for each file name: ASCII letters become upper case, digits, underscores
// and $ stay, dots and both slashes become underscores, and the other bytes tried are dropped.
// Nothing is merged or put in front, so a..b gives A__B and an empty name an empty guard.
TEST(IncludeGuard, DerivedFromTheFileName) {
  struct Case {
    const char *fileName;
    const char *guard;
  } cases[] = {
      {"stdout.h", "STDOUT_H"},
      {"dir/top.h", "DIR_TOP_H"},
      {"my-top.h", "MYTOP_H"},
      {"a..b", "A__B"},
      {"Top.H", "TOP_H"},
      {"a$b.h", "A$B_H"},
      {"", ""},
      {"./Top.h", "__TOP_H"},
      {"1st.h", "1ST_H"},
      {"a b+c\xc3\xa9.h", "ABC_H"},
      {"win\\dir\\x.h", "WIN_DIR_X_H"},
      {"_a_b_.h", "_A_B__H"},
      {"zZ09aA.h", "ZZ09AA_H"},
      {"@[`{~\t\n.h", "_H"},
      {"x\x7f\xff/y.h", "X_Y_H"},
      {"...", "___"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(korvo::ExportSystemC::getIncludeGuard(c.fileName), c.guard)
        << "file name: " << c.fileName;
}

} // namespace
