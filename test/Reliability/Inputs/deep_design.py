"""Writes a deep design to standard output.

  deep_design.py nested N   N builtin modules around one include directive
  deep_design.py casts N    a function returning a chain of N casts
"""
import sys

kind, n = sys.argv[1], int(sys.argv[2])
if kind == "nested":
    print("module {" * n + ' emitc.include <"systemc.h"> ' + "}" * n)
elif kind == "casts":
    print("systemc.cpp.func @f(%v0: i32) -> i32 {")
    for i in range(n):
        print(f"  %v{i + 1} = emitc.cast %v{i} : i32 to i32")
    print(f"  systemc.cpp.return %v{n} : i32\n}}")
else:
    sys.exit(f"unknown kind {kind}")
