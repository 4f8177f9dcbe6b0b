#!/usr/bin/env python3
"""Differential test of the comb dialect's SystemC against Verilator.

Builds seeded random expression trees over every comb operation, at widths
1 to 200 with a bias to 1, 63, 64, 65 and 128. Each tree becomes a
systemc.cpp.func exported to SystemC by korvo-translate, and the same tree
becomes a Verilog function that Verilator evaluates. Both run on the same
random inputs; every result must agree to the bit.

  comb-differential.py --translate BIN/korvo-translate --work DIR \
      [--seed N] [--trees N] [--batch N] [--vectors N]

Trees are compiled in batches of --batch trees (one SystemC and one Verilator
build each). The normal test suite runs a few hundred trees; a long run is
the same script with --trees 100000 (see README.md next to it).
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys

EDGE_WIDTHS = [1, 63, 64, 65, 128]
NATIVE_WIDTHS = [8, 16, 32]
BINARY_OPS = ["add", "sub", "mul", "divu", "divs", "modu", "mods", "and",
              "or", "xor", "shl", "shru", "shrs"]
PREDICATES = ["eq", "ne", "slt", "sle", "sgt", "sge", "ult", "ule", "ugt",
              "uge"]


def random_width(rng, limit=200):
    roll = rng.random()
    if roll < 0.4:
        width = rng.choice(EDGE_WIDTHS)
    elif roll < 0.6:
        width = rng.choice(NATIVE_WIDTHS)
    else:
        width = rng.randint(1, 200)
    return min(width, limit)


def random_value(rng, width):
    """A value biased to the edges where arithmetic goes wrong."""
    mask = (1 << width) - 1
    roll = rng.random()
    if roll < 0.15:
        return rng.choice([0, 1, mask, 1 << (width - 1),
                           (1 << (width - 1)) - 1]) & mask
    if roll < 0.35:
        return rng.randint(0, min(mask, width + 2))
    return rng.getrandbits(width)


class Node:
    def __init__(self, op, width, operands=(), attrs=None):
        self.op = op
        self.width = width
        self.operands = list(operands)
        self.attrs = attrs or {}


class Tree:
    """One random expression and the arguments it reads."""

    def __init__(self, rng, index):
        self.rng = rng
        self.index = index
        self.args = []  # (width, storage kind)
        self.width = random_width(rng)
        # The root is an operation: a constant alone would print through
        # hw.constant, not comb.
        self.root = self.gen(self.width, rng.randint(1, 4), leaf=False)
        self.result_kind = self.storage_kind(self.width)

    def storage_kind(self, width):
        kinds = ["biguint", "bigint", "bv"]
        if width <= 64:
            kinds += ["uint", "int", "uint"]
        if width in (1, 8, 16, 32, 64):
            kinds += ["native", "native"]
        return self.rng.choice(kinds)

    def leaf(self, width):
        rng = self.rng
        if rng.random() < 0.25:
            return Node("const", width, attrs={"value": random_value(rng,
                                                                     width)})
        same = [i for i, (w, _) in enumerate(self.args) if w == width]
        if same and rng.random() < 0.3:
            return Node("arg", width, attrs={"index": rng.choice(same)})
        self.args.append((width, self.storage_kind(width)))
        return Node("arg", width, attrs={"index": len(self.args) - 1})

    def gen(self, width, depth, leaf=True):
        rng = self.rng
        if leaf and (depth == 0 or rng.random() < 0.15):
            return self.leaf(width)
        d = depth - 1
        choices = ["binary"] * 6 + ["mux", "extract", "extract"]
        if width == 1:
            choices += ["icmp"] * 4 + ["parity"] * 2
        if width >= 2:
            choices += ["concat", "concat"]
        divisors = [k for k in range(2, width + 1) if width % k == 0]
        if divisors:
            choices += ["replicate"]
        kind = rng.choice(choices)
        if kind == "binary":
            op = rng.choice(BINARY_OPS)
            return Node(op, width, [self.gen(width, d), self.gen(width, d)])
        if kind == "icmp":
            w = random_width(rng)
            return Node("icmp", 1, [self.gen(w, d), self.gen(w, d)],
                        {"predicate": rng.choice(PREDICATES)})
        if kind == "parity":
            return Node("parity", 1, [self.gen(random_width(rng), d)])
        if kind == "mux":
            return Node("mux", width, [self.gen(1, d), self.gen(width, d),
                                       self.gen(width, d)])
        if kind == "extract":
            w = rng.randint(width, min(width + 70, 256))
            low = rng.randint(0, w - width)
            return Node("extract", width, [self.gen(w, d)], {"low": low})
        if kind == "concat":
            parts = rng.randint(2, min(3, width))
            cuts = sorted(rng.sample(range(1, width), parts - 1))
            widths = [b - a for a, b in zip([0] + cuts, cuts + [width])]
            return Node("concat", width, [self.gen(w, d) for w in widths])
        count = rng.choice(divisors)
        return Node("replicate", width, [self.gen(width // count, d)])


def mlir_storage_type(width, kind):
    if kind == "native":
        return "i%d" % width
    return "!systemc.%s<%d>" % (kind, width)


def cpp_storage_type(width, kind):
    if kind == "native":
        return "bool" if width == 1 else "uint%d_t" % width
    return "sc_%s<%d>" % (kind, width)


def write_mlir(trees, out):
    out.write("module {\n")
    for tree in trees:
        lines = []
        counter = [0]

        def fresh():
            counter[0] += 1
            return "%%v%d" % counter[0]

        args = ["%%a%d: %s" % (i, mlir_storage_type(w, k))
                for i, (w, k) in enumerate(tree.args)]
        names = ['"a%d"' % i for i in range(len(tree.args))]
        arg_values = {}
        for i, (w, k) in enumerate(tree.args):
            if k == "native":
                arg_values[i] = "%%a%d" % i
            else:
                v = fresh()
                lines.append("%s = comb.from_systemc %%a%d : %s -> i%d"
                             % (v, i, mlir_storage_type(w, k), w))
                arg_values[i] = v

        def emit(node):
            if node.op == "arg":
                return arg_values[node.attrs["index"]]
            if node.op == "const":
                v = fresh()
                lines.append("%s = hw.constant %d : i%d"
                             % (v, node.attrs["value"], node.width))
                return v
            ops = [emit(o) for o in node.operands]
            v = fresh()
            if node.op in BINARY_OPS:
                lines.append("%s = comb.%s %s, %s : i%d"
                             % (v, node.op, ops[0], ops[1], node.width))
            elif node.op == "icmp":
                lines.append("%s = comb.icmp %s %s, %s : i%d"
                             % (v, node.attrs["predicate"], ops[0], ops[1],
                                node.operands[0].width))
            elif node.op == "parity":
                lines.append("%s = comb.parity %s : i%d"
                             % (v, ops[0], node.operands[0].width))
            elif node.op == "mux":
                lines.append("%s = comb.mux %s, %s, %s : i%d"
                             % (v, ops[0], ops[1], ops[2], node.width))
            elif node.op == "extract":
                lines.append("%s = comb.extract %s from %d : (i%d) -> i%d"
                             % (v, ops[0], node.attrs["low"],
                                node.operands[0].width, node.width))
            elif node.op == "concat":
                lines.append("%s = comb.concat %s : %s"
                             % (v, ", ".join(ops),
                                ", ".join("i%d" % o.width
                                          for o in node.operands)))
            elif node.op == "replicate":
                lines.append("%s = comb.replicate %s : (i%d) -> i%d"
                             % (v, ops[0], node.operands[0].width,
                                node.width))
            return v

        root = emit(tree.root)
        result_type = mlir_storage_type(tree.width, tree.result_kind)
        if tree.result_kind != "native":
            r = fresh()
            lines.append("%s = comb.to_systemc %s : i%d -> %s"
                         % (r, root, tree.width, result_type))
            root = r
        lines.append("systemc.cpp.return %s : %s" % (root, result_type))
        out.write("systemc.cpp.func @tree%d(%s) -> %s attributes "
                  "{argNames = [%s]} {\n"
                  % (tree.index, ", ".join(args), result_type,
                     ", ".join(names)))
        for line in lines:
            out.write("  %s\n" % line)
        out.write("}\n")
    out.write("}\n")


def write_verilog(trees, vectors, out):
    out.write("module top;\n")
    for tree in trees:
        temps = []
        body = []
        counter = [0]

        def fresh(width, signed=False):
            counter[0] += 1
            name = "t%d" % counter[0]
            temps.append("    reg %s[%d:0] %s;\n"
                         % ("signed " if signed else "", width - 1, name))
            return name

        def emit(node):
            if node.op == "arg":
                return "a%d" % node.attrs["index"]
            if node.op == "const":
                # In a variable, since Verilator refuses some wide literals
                # as shift amounts.
                t = fresh(node.width)
                body.append("%s = %d'h%x;" % (t, node.width,
                                              node.attrs["value"]))
                return t
            ops = [emit(o) for o in node.operands]
            w = node.width
            t = fresh(w)
            a = ops[0]
            b = ops[1] if len(ops) > 1 else None
            ones = "{%d{1'b1}}" % w
            simple = {"add": "+", "sub": "-", "mul": "*", "and": "&",
                      "or": "|", "xor": "^"}
            if node.op in ("shl", "shru"):
                body.append("%s = (%s >= %d) ? 0 : %s %s %s;"
                            % (t, b, w, a, "<<" if node.op == "shl" else ">>",
                               b))
            elif node.op in simple:
                body.append("%s = %s %s %s;" % (t, a, simple[node.op], b))
            elif node.op == "divu":
                body.append("%s = (%s == 0) ? %s : %s / %s;"
                            % (t, b, ones, a, b))
            elif node.op == "modu":
                body.append("%s = (%s == 0) ? %s : %s %% %s;"
                            % (t, b, a, a, b))
            elif node.op in ("divs", "mods"):
                s = fresh(w, signed=True)
                sign = "/" if node.op == "divs" else "%"
                body.append("%s = $signed(%s) %s $signed(%s);"
                            % (s, a, sign, b))
                body.append("%s = (%s == 0) ? %s : %s;"
                            % (t, b, ones if node.op == "divs" else a, s))
            elif node.op == "shrs":
                # Written with logical shifts only: Verilator 5.006
                # miscomputes >>> by some variable amounts at 63 bits.
                k = fresh(w)
                body.append("%s = (%s >= %d) ? %d : %s;"
                            % (k, b, w, w - 1, b))
                body.append("%s = (%s >> %s) | ({%d{%s[%d]}} & ~(%s >> %s));"
                            % (t, a, k, w, a, w - 1, ones, k))
            elif node.op == "icmp":
                p = node.attrs["predicate"]
                rel = {"eq": "==", "ne": "!=", "lt": "<", "le": "<=",
                       "gt": ">", "ge": ">="}[p[1:] if p[0] in "su" else p]
                if p[0] == "s":
                    body.append("%s = $signed(%s) %s $signed(%s);"
                                % (t, a, rel, b))
                else:
                    body.append("%s = %s %s %s;" % (t, a, rel, b))
            elif node.op == "parity":
                body.append("%s = ^%s;" % (t, a))
            elif node.op == "mux":
                body.append("%s = %s ? %s : %s;" % (t, a, b, ops[2]))
            elif node.op == "extract":
                body.append("%s = %s[%d +: %d];"
                            % (t, a, node.attrs["low"], w))
            elif node.op == "concat":
                body.append("%s = {%s};" % (t, ", ".join(ops)))
            elif node.op == "replicate":
                count = w // node.operands[0].width
                body.append("%s = {%d{%s}};" % (t, count, a))
            return t

        root = emit(tree.root)
        out.write("  function automatic [%d:0] tree%d;\n"
                  % (tree.width - 1, tree.index))
        for i, (w, _) in enumerate(tree.args):
            out.write("    input [%d:0] a%d;\n" % (w - 1, i))
        if not tree.args:
            out.write("    input unused;\n")
        out.writelines(temps)
        out.write("    begin\n")
        for line in body:
            out.write("      %s\n" % line)
        out.write("      tree%d = %s;\n    end\n  endfunction\n"
                  % (tree.index, root))
    out.write("  initial begin\n")
    for tree in trees:
        for v, inputs in enumerate(vectors[tree.index]):
            args = ["%d'h%x" % (w, x) for (w, _), x in zip(tree.args, inputs)]
            if not args:
                args = ["1'b0"]
            out.write('    $display("%d %d %%b", tree%d(%s));\n'
                      % (tree.index, v, tree.index, ", ".join(args)))
    out.write("    $finish;\n  end\nendmodule\n")


def write_testbench(trees, vectors, header, out):
    out.write("#include <systemc.h>\n#include <cstdio>\n#include <string>\n"
              "#include <type_traits>\n#include \"%s\"\n\n" % header)
    out.write("""
template <typename T> static std::string bits(const T &value, int width) {
  std::string text;
  for (int bit = width - 1; bit >= 0; --bit) {
    if constexpr (std::is_arithmetic<T>::value)
      text += (uint64_t(value) >> bit) & 1 ? '1' : '0';
    else
      text += value[bit].to_bool() ? '1' : '0';
  }
  return text;
}

template <int W> static sc_biguint<W> hex(const char *digits) {
  return sc_biguint<W>(digits);
}

int sc_main(int, char **) {
""")
    for tree in trees:
        for v, inputs in enumerate(vectors[tree.index]):
            args = []
            for (w, kind), x in zip(tree.args, inputs):
                big = "hex<%d>(\"0x0%x\")" % (w, x)
                if kind == "native":
                    args.append("(%s) %s.to_uint64()"
                                % (cpp_storage_type(w, kind), big))
                else:
                    args.append("(%s) %s" % (cpp_storage_type(w, kind), big))
            out.write('  std::printf("%d %d %%s\\n", bits(tree%d(%s), %d)'
                      '.c_str());\n'
                      % (tree.index, v, tree.index, ", ".join(args),
                         tree.width))
    out.write("  return 0;\n}\n")


def run(cmd, **kwargs):
    result = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            universal_newlines=True, **kwargs)
    if result.returncode != 0:
        sys.stderr.write("command failed: %s\n%s%s" % (" ".join(cmd),
                                                         result.stdout,
                                                         result.stderr))
        raise SystemExit(1)
    return result.stdout


def run_batch(args, seed, first, count):
    rng = random.Random(seed)
    trees = [Tree(rng, first + i) for i in range(count)]
    vectors = {t.index: [[random_value(rng, w) for w, _ in t.args]
                         for _ in range(args.vectors)] for t in trees}
    work = os.path.join(args.work, "batch%d" % first)
    os.makedirs(work, exist_ok=True)
    mlir = os.path.join(work, "trees.mlir")
    with open(mlir, "w") as out:
        write_mlir(trees, out)
    header = os.path.join(work, "trees.h")
    # Under AddressSanitizer the exporter's inlined LLVM allocator poisons
    # the slabs it starts, and libMLIR, built without it, allocates types
    # there without unpoisoning them: the hundreds of widths here make that
    # happen. Only the checks of manual poisoning are turned off for it.
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(
        option for option in [env.get("ASAN_OPTIONS"), "allow_user_poisoning=0"]
        if option)
    run([args.translate, "--export-systemc", mlir, "-o", header], env=env)
    with open(os.path.join(work, "testbench.cpp"), "w") as out:
        write_testbench(trees, vectors, header, out)
    with open(os.path.join(work, "trees.v"), "w") as out:
        write_verilog(trees, vectors, out)

    systemc = os.path.join(work, "systemc-sim")
    # Random trees compare a value with itself or test constants, which
    # -Wtautological-compare reports; everything else of -Wall stays an error.
    run([args.cxx, "-std=c++17", "-Wall", "-Werror",
         "-Wno-tautological-compare",
         os.path.join(work, "testbench.cpp"), "-o", systemc, "-lsystemc"])
    run(["verilator", "--binary", "-Wno-fatal", "-Wno-lint", "-Wno-style",
         "--Mdir", os.path.join(work, "obj"), "-o", "verilog-sim",
         os.path.join(work, "trees.v")])
    expected = run([os.path.join(work, "obj", "verilog-sim")])
    actual = run([systemc])

    def results(text):
        table = {}
        for line in text.splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[0].isdigit():
                table[(int(parts[0]), int(parts[1]))] = parts[2]
        return table

    want, got = results(expected), results(actual)
    mismatches = 0
    for key in sorted(want):
        if got.get(key) != want[key]:
            mismatches += 1
            if mismatches <= 10:
                print("MISMATCH tree %d vector %d: verilator %s systemc %s"
                      % (key[0], key[1], want[key], got.get(key)))
    if len(want) != count * args.vectors:
        print("verilator gave %d results, expected %d"
              % (len(want), count * args.vectors))
        mismatches += 1
    # A batch that agrees leaves nothing behind unless asked to.
    if not mismatches and not args.keep:
        shutil.rmtree(work)
    return mismatches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--translate", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--trees", type=int, default=300)
    parser.add_argument("--batch", type=int, default=300)
    parser.add_argument("--vectors", type=int, default=8)
    parser.add_argument("--keep", action="store_true",
                        help="keep the files of batches that agree")
    parser.add_argument("--jobs", type=int, default=1,
                        help="batches built and run at once")
    parser.add_argument("--cxx", default=os.environ.get("CXX", "g++"))
    args = parser.parse_args()

    def batch(first):
        count = min(args.batch, args.trees - first)
        mismatches = run_batch(args, args.seed * 1000003 + first, first, count)
        print("trees %d-%d: %d mismatches" % (first, first + count - 1,
                                              mismatches))
        sys.stdout.flush()
        return mismatches

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        total = sum(pool.map(batch, range(0, args.trees, args.batch)))
    print("%d trees, %d vectors each, seed %d: %d mismatches"
          % (args.trees, args.vectors, args.seed, total))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
