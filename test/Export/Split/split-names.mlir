// Symbol names that would not name a file directly inside the directory are
// refused on the symbol, and nothing is written anywhere for them; a name
// whose characters only vanish from the guard is an ordinary file name, and
// so are the dot names once ".h" is appended.
// RUN: rm -rf %t && mkdir -p %t
// RUN: cd %t && korvo-translate --export-split-systemc --export-dir=names --split-input-file --verify-diagnostics %s
// RUN: cd %t && not korvo-translate --export-split-systemc --export-dir=names --split-input-file %s 2>/dev/null
// RUN: FileCheck %s --input-file="%t/names/my-top+1 x.h" --strict-whitespace --match-full-lines
// RUN: not cat %t/names/After.h
// RUN: not cat %t/escape.h
// RUN: not cat %t/names/a/b.h
// RUN: not cat %t/names/a
// RUN: FileCheck %s --input-file=%t/names/.h --check-prefix=EMPTY --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/names/..h --check-prefix=DOT --strict-whitespace --match-full-lines
// RUN: FileCheck %s --input-file=%t/names/...h --check-prefix=DOTDOT --strict-whitespace --match-full-lines
// RUN: not cat %t/names/abs.h
// RUN: not cat "%t/names/..\up.h"

// CHECK:// names/my-top+1 x.h
// CHECK-NEXT:#ifndef NAMES_MYTOP1X_H
// CHECK-NEXT:#define NAMES_MYTOP1X_H
// CHECK-EMPTY:
// CHECK-NEXT:ok();
// CHECK-EMPTY:
// CHECK-NEXT:#endif // NAMES_MYTOP1X_H
// CHECK-EMPTY:
// CHECK-NOT:{{.}}

// EMPTY:// names/.h
// EMPTY-NEXT:#ifndef NAMES__H
// EMPTY-NEXT:#define NAMES__H
// EMPTY-EMPTY:
// EMPTY-EMPTY:
// EMPTY-NEXT:#endif // NAMES__H
// DOT:// names/..h
// DOT-NEXT:#ifndef NAMES___H
// DOTDOT:// names/...h
// DOTDOT-NEXT:#ifndef NAMES____H
// DOTDOT-NEXT:#define NAMES____H

module @"my-top+1 x" {
  emitc.call_opaque "ok"() : () -> ()
}
// expected-error @+1 {{cannot export symbol "../escape": its name is not a plain file name}}
module @"../escape" {
}
module @After {
}

// -----

module {
  // expected-error @+1 {{cannot export symbol "a/b": its name is not a plain file name}}
  module @"a/b" {
  }
}

// -----

module {
  // expected-error @+1 {{cannot export symbol "..\\up": its name is not a plain file name}}
  module @"..\\up" {
  }
}

// -----

module {
  // expected-error @+1 {{cannot export symbol "/abs": its name is not a plain file name}}
  module @"/abs" {
  }
}

// -----

module {
  // expected-error @+1 {{cannot export symbol "a\00b": its name is not a plain file name}}
  module @"a\00b" {
  }
}

// -----

// With ".h" appended, the empty name, "." and ".." name ordinary files inside
// the directory.
module {
  module @"" {
  }
  module @"." {
  }
  module @".." {
  }
}
