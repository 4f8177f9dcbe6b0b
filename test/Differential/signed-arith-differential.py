#!/usr/bin/env python3
"""Signed arith operations through korvo-opt's lowering and the exporter,
against the same operations compiled by MLIR's LLVM lowering.

Every arith operation that reads its integers as signed (cmpi slt, sle, sgt
and sge, divsi, remsi, shrsi, extsi, index_cast to index) at 8, 16, 32 and
64 bits, on i1 and on index, is one function, and one function per width
mixes them, partly inside an scf.if. korvo-opt lowers the functions with the
passes given by --lowering, korvo-translate exports them as
systemc.cpp.funcs, and a SystemC testbench calls them on edge inputs (0, 1,
0x7F, 0x80, the signed extremes, -1) and seeded random ones. The same
functions as func.funcs go through mlir-opt's lowering to LLVM and run in
mlir-runner, which gives arith's own meaning. Both print every result as an
unsigned number; any difference fails. Inputs whose result is undefined
(division by zero, MIN / -1, shifts by the width or more) are left out.

With --control the functions go through MLIR's lowerings alone
(--convert-arith-to-emitc --convert-scf-to-emitc), less those it already
gets right (comparisons and shifts on index, index_cast from i64) and the
sign extensions of i1 that it cannot lower, and the run passes only if
every function computes something else than arith: each function catches
the fault that --systemc-lower-signed-arith fixes.

  signed-arith-differential.py --opt BIN/korvo-opt \
      --translate BIN/korvo-translate --mlir-opt MLIR-OPT \
      --mlir-runner MLIR-RUNNER --runner-utils LIB --work DIR \
      [--lowering "PASS ..." | --control] [--seed N] [--random N]
"""

import argparse
import os
import random
import shlex
import subprocess
import sys

WIDTHS = [8, 16, 32, 64]
PREDICATES = ["slt", "sle", "sgt", "sge"]


class Case:
    """One function of one operation, and the inputs it runs on."""

    def __init__(self, name, params, result, body, inputs, affected=True):
        self.name = name
        # Whether MLIR's lowering alone gets it wrong here.
        self.affected = affected
        self.params = params  # MLIR types of the arguments
        self.result = result  # MLIR type of the result
        self.body = body  # the operation, on %a and %b, defining %r
        self.inputs = inputs  # tuples of unsigned argument values


def width_of(type_name):
    return 64 if type_name == "index" else int(type_name[1:])


def edge_values(width, rng, count):
    mask = (1 << width) - 1
    values = {0, 1, 2, 0x7F & mask, 0x80 & mask, mask, 1 << (width - 1),
              (1 << (width - 1)) - 1}
    values.update(rng.getrandbits(width) for _ in range(count))
    return sorted(values)


def signed(value, width):
    return value - (1 << width) if value >> (width - 1) else value


def mixed_body(type_name):
    """Signed operations together, some inside an scf.if, in one function."""
    width = width_of(type_name)
    widen = ("%%r = arith.extsi %%sum : %s to i64" % type_name if width < 64
             else "%r = arith.addi %sum, %zero : i64")
    return "\n  ".join([
        "%%three = arith.constant 3 : %s" % type_name,
        "%%top = arith.constant %d : %s" % (width - 1, type_name),
        "%zero = arith.constant 0 : i64",
        "%%less = arith.cmpi slt, %%a, %%b : %s" % type_name,
        "%%picked = scf.if %%less -> (%s) {" % type_name,
        "  %%q = arith.divsi %%a, %%three : %s" % type_name,
        "  scf.yield %%q : %s" % type_name,
        "} else {",
        "  %%m = arith.remsi %%b, %%three : %s" % type_name,
        "  scf.yield %%m : %s" % type_name,
        "}",
        "%%sign = arith.shrsi %%a, %%top : %s" % type_name,
        "%%sum = arith.addi %%picked, %%sign : %s" % type_name,
        widen])


def make_cases(rng, count):
    cases = []
    for type_name in ["i%d" % w for w in WIDTHS] + ["index"]:
        width = width_of(type_name)
        values = edge_values(width, rng, count)
        pairs = [(a, b) for a in values for b in values]
        # MLIR's lowering compares index in ptrdiff_t already.
        for predicate in PREDICATES:
            cases.append(Case(
                "cmpi_%s_%s" % (predicate, type_name), [type_name] * 2, "i1",
                "%%r = arith.cmpi %s, %%a, %%b : %s" % (predicate, type_name),
                pairs, affected=type_name != "index"))
        defined = [(a, b) for a, b in pairs
                   if b != 0 and not (signed(a, width) == -(1 << (width - 1))
                                      and signed(b, width) == -1)]
        for op in ["divsi", "remsi"]:
            cases.append(Case("%s_%s" % (op, type_name), [type_name] * 2,
                              type_name,
                              "%%r = arith.%s %%a, %%b : %s" % (op, type_name),
                              defined))
        # MLIR's lowering of shifts on index bounds the amount by
        # 8 * sizeof(8), with 8 a size_t constant: amounts from 32 on show
        # whether it is measured as one.
        limit = width
        amounts = sorted({0, 1, limit // 2, limit - 1} |
                         {b for b in values if b < limit})
        cases.append(Case("shrsi_%s" % type_name, [type_name] * 2, type_name,
                          "%%r = arith.shrsi %%a, %%b : %s" % type_name,
                          [(a, b) for a in values for b in amounts],
                          affected=type_name != "index"))
        if type_name == "index":
            continue
        for wider in WIDTHS:
            if wider > width:
                cases.append(Case(
                    "extsi_%s_i%d" % (type_name, wider), [type_name],
                    "i%d" % wider,
                    "%%r = arith.extsi %%a : %s to i%d" % (type_name, wider),
                    [(a,) for a in values]))
        # From 64 bits the cast keeps the bits, which needs no sign.
        cases.append(Case(
            "index_cast_%s" % type_name, [type_name], "index",
            "%%r = arith.index_cast %%a : %s to index" % type_name,
            [(a,) for a in values], affected=width < 64))
        cases.append(Case("mixed_%s" % type_name, [type_name] * 2, "i64",
                          mixed_body(type_name), pairs))
    bits = [(a, b) for a in (0, 1) for b in (0, 1)]
    for predicate in PREDICATES:
        cases.append(Case("cmpi_%s_i1" % predicate, ["i1", "i1"], "i1",
                          "%%r = arith.cmpi %s, %%a, %%b : i1" % predicate,
                          bits))
    for wider in WIDTHS:
        cases.append(Case("extsi_i1_i%d" % wider, ["i1"], "i%d" % wider,
                          "%%r = arith.extsi %%a : i1 to i%d" % wider,
                          [(0,), (1,)]))
    return cases


def signature(case):
    return ", ".join("%%%s: %s" % (name, type_name)
                     for name, type_name in zip("ab", case.params))


def write_design(cases, out):
    out.write('emitc.include <"systemc.h">\n')
    for case in cases:
        out.write("systemc.cpp.func @%s(%s) -> %s {\n  %s\n"
                  "  systemc.cpp.return %%r : %s\n}\n"
                  % (case.name, signature(case), case.result, case.body,
                     case.result))


def write_reference(cases, out):
    out.write("func.func private @printU64(i64)\n"
              "func.func private @printNewline()\n")
    for case in cases:
        out.write("func.func @%s(%s) -> %s {\n  %s\n  return %%r : %s\n}\n"
                  % (case.name, signature(case), case.result, case.body,
                     case.result))
    out.write("func.func @main() {\n")
    counter = 0
    for case in cases:
        for inputs in case.inputs:
            names = []
            for value, type_name in zip(inputs, case.params):
                names.append("%%v%d" % counter)
                out.write("  %s = arith.constant %d : %s\n"
                          % (names[-1], signed(value, width_of(type_name)),
                             type_name))
                counter += 1
            result = "%%v%d" % counter
            counter += 1
            out.write("  %s = func.call @%s(%s) : (%s) -> %s\n"
                      % (result, case.name, ", ".join(names),
                         ", ".join(case.params), case.result))
            printed = "%%v%d" % counter
            if case.result == "index":
                out.write("  %s = arith.index_castui %s : index to i64\n"
                          % (printed, result))
            elif case.result == "i64":
                printed = result
            else:
                out.write("  %s = arith.extui %s : %s to i64\n"
                          % (printed, result, case.result))
            out.write("  func.call @printU64(%s) : (i64) -> ()\n"
                      "  func.call @printNewline() : () -> ()\n" % printed)
            counter += 1
    out.write("  return\n}\n")


def cpp_argument(value, type_name):
    if type_name == "i1":
        return "true" if value else "false"
    cpp_type = "size_t" if type_name == "index" else "uint%s_t" % type_name[1:]
    return "static_cast<%s>(%dull)" % (cpp_type, value)


def write_testbench(cases, out):
    out.write('#include "design.h"\n\n#include <cstdio>\n\n'
              "int sc_main(int, char *[]) {\n")
    for case in cases:
        for inputs in case.inputs:
            arguments = ", ".join(cpp_argument(value, type_name)
                                  for value, type_name in zip(inputs,
                                                              case.params))
            out.write('  std::printf("%%llu\\n", static_cast<unsigned long '
                      "long>(%s(%s)));\n" % (case.name, arguments))
    out.write("  return 0;\n}\n")


def run(command, **kwargs):
    result = subprocess.run(command, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit("%s failed (exit %d):\n%s" % (shlex.join(command),
                                              result.returncode,
                                              result.stderr))
    return result.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--opt", required=True)
    parser.add_argument("--translate", required=True)
    parser.add_argument("--mlir-opt", required=True)
    parser.add_argument("--mlir-runner", required=True)
    parser.add_argument("--runner-utils", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--lowering", default="--systemc-lower-signed-arith "
                        "--convert-arith-to-emitc --convert-scf-to-emitc")
    parser.add_argument("--control", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--random", type=int, default=4,
                        help="random inputs per width besides the edges")
    parser.add_argument("--cxx", default=os.environ.get("CXX", "g++"))
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    path = lambda name: os.path.join(args.work, name)
    cases = make_cases(random.Random(args.seed), args.random)
    if args.control:
        args.lowering = "--convert-arith-to-emitc --convert-scf-to-emitc"
        cases = [case for case in cases
                 if case.affected and not case.name.startswith("extsi_i1_")]
    with open(path("design.mlir"), "w") as out:
        write_design(cases, out)
    with open(path("reference.mlir"), "w") as out:
        write_reference(cases, out)
    with open(path("testbench.cpp"), "w") as out:
        write_testbench(cases, out)

    run([args.opt] + shlex.split(args.lowering) +
        [path("design.mlir"), "-o", path("lowered.mlir")])
    run([args.translate, "--export-systemc", path("lowered.mlir"), "-o",
         path("design.h")])
    run([args.cxx, "-std=c++17", "-Wall", "-Werror", "-I", args.work,
         path("testbench.cpp"), "-lsystemc", "-o", path("simulation")])
    actual = run([path("simulation")],
                 env=dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1"))
    lowered = run([args.mlir_opt, "--convert-scf-to-cf", "--convert-cf-to-llvm",
                   "--convert-arith-to-llvm",
                   "--convert-func-to-llvm", "--reconcile-unrealized-casts",
                   path("reference.mlir")])
    expected = run([args.mlir_runner, "-e", "main",
                    "-entry-point-result=void",
                    "-shared-libs=" + args.runner_utils], input=lowered)

    actual = actual.split()
    expected = expected.split()
    results = [(case, inputs) for case in cases for inputs in case.inputs]
    if len(actual) != len(results) or len(expected) != len(results):
        sys.exit("expected %d results, the exporter's side printed %d and "
                 "the reference %d" % (len(results), len(actual),
                                       len(expected)))
    mismatches = {}
    for (case, inputs), got, want in zip(results, actual, expected):
        if got != want:
            if case.name not in mismatches:
                print("MISMATCH %s(%s): exported %s, arith %s"
                      % (case.name, ", ".join(hex(v) for v in inputs), got,
                         want))
            mismatches[case.name] = mismatches.get(case.name, 0) + 1
    for name, count in mismatches.items():
        print("%s: %d mismatches" % (name, count))
    print("%d functions, %d results, %d mismatches in %d functions (seed %d)"
          % (len(cases), len(results), sum(mismatches.values()),
             len(mismatches), args.seed))
    if args.control:
        agreeing = [case.name for case in cases if case.name not in mismatches]
        if agreeing:
            print("the stock lowering computes arith's results in: "
                  + ", ".join(agreeing))
        return 1 if agreeing else 0
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
