#!/usr/bin/env python3
"""Writes large, valid designs in MLIR's generic form for the benchmarks.

  gen_design.py systemc --size S [--seed N] -o FILE
      many SystemC modules using every op of the systemc and hw dialects
  gen_design.py emitc --size S [--seed N] -o FILE
      emitc.func bodies with about as many operations as `systemc` at the
      same size and seed
  gen_design.py operators --size S [--seed N] [--twin] -o FILE
      systemc.cpp.func bodies of emitc operators, comparisons and
      conditionals with about as many operations as `systemc` at the same
      size and seed; with --twin the same bodies as emitc.func
  gen_design.py wide --ports N -o FILE
      one module with N ports, each used once
  gen_design.py symbols --count N -o FILE
      N small modules, so that a split export writes N small files
  gen_design.py functions --count N -o FILE
      N small emitc functions whose arguments need local names
  gen_design.py constant --bits B -o FILE
      one all-ones constant of B bits, printed once in decimal
  gen_design.py comb --size S [--seed N] -o FILE
      modules whose methods compute with every comb operation at widths
      from 1 to 128 bits, each result kept in a variable

The output depends only on the arguments: the same seed and size always give
the same bytes. Size 1 is about 5 MB of MLIR; the size scales the number of
modules, so the output grows linearly with it.
"""

import argparse
import random
import sys

MODULES_PER_SIZE = 220

# Port, signal and value types; a port's type depends only on its index, so
# the ports of any two modules that share an index can be bound to each other.
PALETTE = [
    "i32",
    "!systemc.uint<16>",
    "i8",
    "!systemc.int<24>",
    "!systemc.bv<32>",
    "i64",
    "!systemc.lv<12>",
    "!systemc.biguint<128>",
    "i16",
    "!systemc.logic",
    "!systemc.bigint<72>",
    "i1",
]
TRACER = '!emitc.ptr<!emitc.opaque<"Tracer">>'
BUS = "!systemc.lv<8>"
FUNC_HANDLE = "() -> ()"


def port_type(index):
    return PALETTE[index % len(PALETTE)]


class Rng:
    """Integers from random() alone, so that Python versions agree."""

    def __init__(self, seed):
        self.rng = random.Random(seed)

    def below(self, n):
        return min(int(self.rng.random() * n), n - 1)

    def between(self, lo, hi):
        return lo + self.below(hi - lo + 1)


class Writer:
    def __init__(self, out):
        self.out = out
        self.ops = 0
        self.indent = 0
        self.lines = []

    def op(self, text):
        self.ops += 1
        self.line(text)

    def line(self, text):
        self.lines.append("  " * self.indent + text + "\n")
        if len(self.lines) >= 4096:
            self.flush()

    def flush(self):
        self.out.write("".join(self.lines))
        self.lines = []


def module_shape(rng):
    """The number of data port pairs and of processes of a module."""
    return rng.between(4, 12), rng.between(3, 7)


def write_helper(w, module):
    """A helper called from the module's processes, through declarations."""
    m = module
    w.op(
        f'"systemc.cpp.func"() <{{argNames = ["a", "b"], function_type = '
        f'(i32, i32) -> i32, sym_name = "helper_{m}"}}> ({{'
    )
    w.line(f"^bb0(%a_{m}: i32, %b_{m}: i32):")
    w.indent += 1
    w.op(f'%hc_{m} = "hw.constant"() <{{value = {m % 97 + 3} : i32}}> : () -> i32')
    w.op(
        f'%hx_{m} = "systemc.cpp.call"(%a_{m}, %hc_{m}) <{{callee = @mix}}> '
        f": (i32, i32) -> i32"
    )
    w.op(
        f'%ht_{m} = "systemc.cpp.variable"(%hx_{m}) <{{name = "t"}}> '
        f": (i32) -> i32"
    )
    w.op(f'"systemc.cpp.assign"(%ht_{m}, %b_{m}) : (i32, i32) -> ()')
    w.op(
        f'%hy_{m} = "systemc.cpp.call"(%ht_{m}, %a_{m}) <{{callee = @mix}}> '
        f": (i32, i32) -> i32"
    )
    w.op(f'"systemc.cpp.call"(%hy_{m}) <{{callee = @trace}}> : (i32) -> ()')
    w.op(f'"systemc.cpp.return"(%hy_{m}) : (i32) -> ()')
    w.indent -= 1
    w.line("}) : () -> ()")


def write_module(w, rng, m, shapes):
    """Module M_m, which instantiates M_{m-1} and binds all of its ports."""
    n, nproc = shapes[m]
    sub = m - 1 if m > 0 else None
    names = ["clk", "rst"]
    names += [f"in_{j}" for j in range(n)]
    names += [f"out_{j}" for j in range(n)]
    names.append("bus")
    port_names = ", ".join(f'"{x}"' for x in names)
    w.op(
        f'"systemc.module"() <{{portNames = [{port_names}], '
        f'sym_name = "M_{m}"}}> ({{'
    )
    args = ["%clk: !systemc.in<i1>", "%rst: !systemc.in<i1>"]
    args += [f"%in_{j}: !systemc.in<{port_type(j)}>" for j in range(n)]
    args += [f"%out_{j}: !systemc.out<{port_type(j)}>" for j in range(n)]
    args.append(f"%bus: !systemc.inout<{BUS}>")
    w.line("^bb0(" + ", ".join(args) + "):")
    w.indent += 1

    # Member signals: one per own data port and per port of the instance.
    nsig = max(n, shapes[sub][0]) if sub is not None else n
    for j in range(nsig):
        named = ", named" if j % 2 == 0 else ""
        w.op(
            f'%s_{j} = "systemc.signal"() <{{name = "s_{j}"{named}}}> : '
            f"() -> !systemc.signal<{port_type(j)}>"
        )
    if sub is not None:
        nsub = shapes[sub][0]
        for j in range(nsub):
            w.op(
                f'%w_{j} = "systemc.signal"() <{{name = "w_{j}"}}> : '
                f"() -> !systemc.signal<{port_type(j)}>"
            )
        w.op(
            f'%u = "systemc.instance.decl"() <{{name = "u_sub"}}> : '
            f'() -> !systemc.module<"M_{sub}">'
        )
    w.op(f'%tracer = "systemc.cpp.variable"() <{{name = "tracer"}}> : () -> {TRACER}')

    # The constructor registers every process before it is defined.
    w.op('"systemc.ctor"() ({')
    w.indent += 1
    w.op(f'%id = "hw.constant"() <{{value = {m} : i32}}> : () -> i32')
    w.op(f'%new = "systemc.cpp.new"(%id) : (i32) -> {TRACER}')
    w.op(f'"systemc.cpp.assign"(%tracer, %new) : ({TRACER}, {TRACER}) -> ()')
    for p in range(nproc):
        kind = "thread" if p % 3 == 2 else "method"
        w.op(f'"systemc.{kind}"(%p_{p}) : ({FUNC_HANDLE}) -> ()')
        sens = ["%clk"]
        types = ["!systemc.in<i1>"]
        for j in sorted({rng.below(n) for _ in range(rng.between(0, 3))}):
            sens.append(f"%in_{j}")
            types.append(f"!systemc.in<{port_type(j)}>")
        w.op(
            f'"systemc.sensitive"({", ".join(sens)}) : '
            f'({", ".join(types)}) -> ()'
        )
    if sub is not None:
        mod = f'!systemc.module<"M_{sub}">'
        bindings = [("clk", "%clk", "!systemc.in<i1>"),
                    ("rst", "%rst", "!systemc.in<i1>")]
        for j in range(nsub):
            bindings.append((f"in_{j}", f"%s_{j}", f"!systemc.signal<{port_type(j)}>"))
            bindings.append((f"out_{j}", f"%w_{j}", f"!systemc.signal<{port_type(j)}>"))
        bindings.append(("bus", "%bus", f"!systemc.inout<{BUS}>"))
        for port, channel, ctype in bindings:
            w.op(
                f'"systemc.instance.bind_port"(%u, {channel}) '
                f'<{{portName = "{port}"}}> : ({mod}, {ctype}) -> ()'
            )
    w.indent -= 1
    w.line("}) : () -> ()")

    for p in range(nproc):
        write_process(w, rng, m, p, n, nproc, sub)

    w.op('"systemc.cpp.destructor"() ({')
    w.indent += 1
    w.op(f'"systemc.cpp.delete"(%tracer) : ({TRACER}) -> ()')
    w.indent -= 1
    w.line("}) : () -> ()")

    w.indent -= 1
    w.line("}) : () -> ()")


def write_process(w, rng, m, p, n, nproc, sub):
    w.op(f'%p_{p} = "systemc.func"() <{{name = "proc_{p}"}}> ({{')
    w.indent += 1
    v = 0

    def fresh():
        nonlocal v
        v += 1
        return f"%v{p}_{v}"

    for _ in range(rng.between(3, 6)):
        j = rng.below(n)
        ty = port_type(j)
        src = f"%in_{j}" if rng.below(2) else f"%s_{j}"
        srct = (f"!systemc.in<{ty}>" if src.startswith("%in")
                else f"!systemc.signal<{ty}>")
        r = fresh()
        w.op(f'{r} = "systemc.signal.read"({src}) : ({srct}) -> {ty}')
        var = fresh()
        w.op(
            f'{var} = "systemc.cpp.variable"({r}) <{{name = "x{v}"}}> : '
            f"({ty}) -> {ty}"
        )
        r2 = fresh()
        w.op(
            f'{r2} = "systemc.signal.read"(%s_{j}) : '
            f"(!systemc.signal<{ty}>) -> {ty}"
        )
        w.op(f'"systemc.cpp.assign"({var}, {r2}) : ({ty}, {ty}) -> ()')
        if ty == "i32":
            c = fresh()
            w.op(f'{c} = "hw.constant"() <{{value = {rng.between(0, 999)} : i32}}> : () -> i32')
            call = fresh()
            w.op(
                f'{call} = "systemc.cpp.call"({var}, {c}) '
                f"<{{callee = @helper_{m}}}> : (i32, i32) -> i32"
            )
            w.op(f'"systemc.cpp.assign"({var}, {call}) : (i32, i32) -> ()')
        w.op(
            f'"systemc.signal.write"(%out_{j}, {var}) : '
            f"(!systemc.out<{ty}>, {ty}) -> ()"
        )
        w.op(
            f'"systemc.signal.write"(%s_{j}, {r}) : '
            f"(!systemc.signal<{ty}>, {ty}) -> ()"
        )

    count = fresh()
    w.op(
        f'{count} = "systemc.cpp.member_access"(%tracer) '
        f'<{{accessKind = 1 : i32, memberName = "count"}}> : ({TRACER}) -> i32'
    )
    w.op(f'"systemc.cpp.call"({count}) <{{callee = @trace}}> : (i32) -> ()')
    if sub is not None:
        bus = fresh()
        w.op(
            f'{bus} = "systemc.cpp.member_access"(%u) '
            f'<{{accessKind = 0 : i32, memberName = "bus"}}> : '
            f'(!systemc.module<"M_{sub}">) -> !systemc.inout<{BUS}>'
        )
        val = fresh()
        w.op(
            f'{val} = "systemc.signal.read"({bus}) : '
            f"(!systemc.inout<{BUS}>) -> {BUS}"
        )
        w.op(
            f'"systemc.signal.write"(%bus, {val}) : '
            f"(!systemc.inout<{BUS}>, {BUS}) -> ()"
        )
    if p + 1 < nproc and rng.below(2):
        w.op(f'"systemc.cpp.call_indirect"(%p_{p + 1}) : ({FUNC_HANDLE}) -> ()')
    w.indent -= 1
    w.line(f"}}) : () -> ({FUNC_HANDLE})")


def write_systemc(out, size, seed):
    rng = Rng(seed)
    nmod = max(1, round(MODULES_PER_SIZE * size))
    shapes = [module_shape(rng) for _ in range(nmod)]
    w = Writer(out)
    w.line('"builtin.module"() ({')
    w.indent += 1
    w.op('"emitc.include"() <{include = "systemc.h", is_standard_include}> : () -> ()')
    w.op('"emitc.include"() <{include = "tracer.h"}> : () -> ()')
    w.op(
        '"systemc.cpp.func"() <{argNames = [], function_type = '
        '(i32, i32) -> i32, sym_name = "mix"}> ({\n  }) : () -> ()'
    )
    w.op(
        '"systemc.cpp.func"() <{argNames = ["value"], externC, function_type = '
        '(i32) -> (), sym_name = "trace"}> ({\n  }) : () -> ()'
    )
    for m in range(nmod):
        write_helper(w, m)
        write_module(w, rng, m, shapes)
    w.indent -= 1
    w.line("}) : () -> ()")
    w.flush()
    return w.ops + 1


def count_systemc_ops(size, seed):
    """The number of operations of the `systemc` design, from a dry run."""

    class Null:
        def write(self, _):
            pass

    return write_systemc(Null(), size, seed)


def write_emitc(out, size, seed):
    """As many operations as `systemc` at the same size and seed: a dry run
    counts them, then emitc.func bodies are written until the count is met."""

    target = count_systemc_ops(size, seed)
    rng = Rng(seed)
    w = Writer(out)
    w.line('"builtin.module"() ({')
    w.indent += 1
    w.op('"emitc.include"() <{include = "tracer.h"}> : () -> ()')
    f = 0
    while w.ops + 1 < target:
        write_emitc_func(w, rng, f, target - w.ops - 1)
        f += 1
    w.indent -= 1
    w.line("}) : () -> ()")
    w.flush()
    return w.ops + 1


def write_emitc_func(w, rng, f, budget):
    w.op(
        f'"emitc.func"() <{{function_type = (i32, i32) -> i32, '
        f'sym_name = "f_{f}"}}> ({{'
    )
    w.line(f"^bb0(%a_{f}: i32, %b_{f}: i32):")
    w.indent += 1
    last = f"%a_{f}"
    # One group is 9 operations; the return and the func are 2 more.
    groups = max(1, min(rng.between(20, 60), (budget - 2) // 9))
    for g in range(groups):
        x = f"%x{f}_{g}"
        w.op(
            f'{x}v = "emitc.variable"() <{{value = {g} : i32}}> : '
            f"() -> !emitc.lvalue<i32>"
        )
        w.op(
            f'{x}c = "emitc.constant"() <{{value = {rng.between(-999, 999)} : i32}}> '
            f": () -> i32"
        )
        w.op(
            f'{x}m = "emitc.call_opaque"({last}, {x}c) <{{callee = "mix"}}> : '
            f"(i32, i32) -> i32"
        )
        w.op(f'"emitc.assign"({x}v, {x}m) : (!emitc.lvalue<i32>, i32) -> ()')
        w.op(f'{x}l = "emitc.load"({x}v) : (!emitc.lvalue<i32>) -> i32')
        w.op(f'{x}s = "emitc.cast"({x}l) : (i32) -> i16')
        w.op(f'"emitc.call_opaque"({x}s) <{{callee = "trace"}}> : (i16) -> ()')
        w.op(
            f'{x}o = "emitc.constant"() <{{value = #emitc.opaque<"TRACE_ON">}}> '
            f': () -> !emitc.opaque<"flag_t">'
        )
        w.op(
            f'{x}r = "emitc.call_opaque"({x}l, {x}o) <{{callee = "step"}}> : '
            f'(i32, !emitc.opaque<"flag_t">) -> i32'
        )
        last = f"{x}r"
    w.op(f'"emitc.return"({last}) : (i32) -> ()')
    w.indent -= 1
    w.line("}) : () -> ()")


def write_operators(out, size, seed, twin):
    """As many operations as `systemc` at the same size and seed, in functions
    whose bodies are chains of operators; `twin` writes each as an emitc.func
    for translateToCpp instead of a systemc.cpp.func."""

    target = count_systemc_ops(size, seed)
    rng = Rng(seed)
    w = Writer(out)
    w.line('"builtin.module"() ({')
    w.indent += 1
    f = 0
    while w.ops + 1 < target:
        write_operator_func(w, rng, f, target - w.ops - 1, twin)
        f += 1
    w.indent -= 1
    w.line("}) : () -> ()")
    w.flush()
    return w.ops + 1


def write_operator_func(w, rng, f, budget, twin):
    t = "si32"
    signature = f"function_type = ({t}, {t}) -> {t}, sym_name = \"g_{f}\""
    if twin:
        w.op(f'"emitc.func"() <{{{signature}}}> ({{')
    else:
        w.op(f'"systemc.cpp.func"() <{{argNames = ["a", "b"], {signature}}}> ({{')
    a, b = f"%a_{f}", f"%b_{f}"
    w.line(f"^bb0({a}: {t}, {b}: {t}):")
    w.indent += 1
    last = a
    binary = f"({t}, {t}) -> {t}"
    # One group is 10 operations; the return and the func are 2 more.
    groups = max(1, min(rng.between(20, 60), (budget - 2) // 10))
    # Each result is used once, as values printed where they are used would
    # otherwise repeat their operands' text.
    for g in range(groups):
        x = f"%y{f}_{g}"
        w.op(f'{x}k = "emitc.constant"() <{{value = {rng.between(1, 30)} : {t}}}> : () -> {t}')
        w.op(f'{x}s = "emitc.bitwise_and"({last}, {x}k) : {binary}')
        w.op(f'{x}m = "emitc.mul"({x}s, {x}k) : {binary}')
        w.op(f'{x}p = "emitc.add"({x}m, {b}) : {binary}')
        w.op(f'{x}x = "emitc.bitwise_xor"({x}p, {a}) : {binary}')
        w.op(f'{x}r = "emitc.bitwise_right_shift"({x}x, {x}k) : {binary}')
        w.op(f'{x}c = "emitc.cmp"({a}, {b}) <{{predicate = {rng.between(0, 5)} : i64}}> '
             f": ({t}, {t}) -> i1")
        w.op(f'{x}n = "emitc.logical_not"({x}c) : (i1) -> i1')
        w.op(f'{x}q = "emitc.conditional"({x}n, {x}r, {x}k) : (i1, {t}, {t}) -> {t}')
        w.op(f'{x}z = "emitc.sub"({x}q, {b}) : {binary}')
        last = f"{x}z"
    ret = "emitc.return" if twin else "systemc.cpp.return"
    w.op(f'"{ret}"({last}) : ({t}) -> ()')
    w.indent -= 1
    w.line("}) : () -> ()")


def write_method_module(w, name, port_names, ports, signals, body, suffix=""):
    """A module `name` with `ports` (block arguments, named `port_names`) and
    `signals` (ops before its constructor), whose constructor makes one
    method of the ops `body`; `suffix` keeps the method's SSA name unique."""
    quoted = ", ".join(f'"{p}"' for p in port_names)
    w.op(f'"systemc.module"() <{{portNames = [{quoted}], sym_name = "{name}"}}> ({{')
    w.line("^bb0(" + ", ".join(ports) + "):")
    w.indent += 1
    for op in signals:
        w.op(op)
    w.op('"systemc.ctor"() ({')
    w.op(f'  "systemc.method"(%run{suffix}) : ({FUNC_HANDLE}) -> ()')
    w.line("}) : () -> ()")
    w.op(f'%run{suffix} = "systemc.func"() <{{name = "run"}}> ({{')
    w.indent += 1
    for op in body:
        w.op(op)
    w.indent -= 1
    w.line(f"}}) : () -> ({FUNC_HANDLE})")
    w.indent -= 1
    w.line("}) : () -> ()")


def write_top_level(out, write_modules):
    """A builtin.module around what `write_modules(w)` writes."""
    w = Writer(out)
    w.line('"builtin.module"() ({')
    w.indent += 1
    write_modules(w)
    w.indent -= 1
    w.line("}) : () -> ()")
    w.flush()
    return w.ops + 1


def write_wide(out, ports):
    """One module with `ports` ports and one use of each: half are inputs read
    by one method, the other half outputs it writes."""
    half = ports // 2
    names = [f"i{j}" for j in range(half)] + [f"o{j}" for j in range(half)]
    args = [f"%i{j}: !systemc.in<i32>" for j in range(half)]
    args += [f"%o{j}: !systemc.out<i32>" for j in range(half)]
    body = []
    for j in range(half):
        body.append(f'%r{j} = "systemc.signal.read"(%i{j}) : (!systemc.in<i32>) -> i32')
        body.append(f'"systemc.signal.write"(%o{half - 1 - j}, %r{j}) : '
                    f"(!systemc.out<i32>, i32) -> ()")
    return write_top_level(
        out, lambda w: write_method_module(w, "Wide", names, args, [], body))


def write_symbols(out, count):
    """`count` modules, each copying its input port to its output through a
    signal in one method."""
    def write_modules(w):
        w.op('"emitc.include"() <{include = "systemc.h", is_standard_include}> : () -> ()')
        for m in range(count):
            write_method_module(
                w, f"S_{m}", ["i", "o"],
                [f"%i{m}: !systemc.in<i32>", f"%o{m}: !systemc.out<i32>"],
                [f'%s{m} = "systemc.signal"() <{{name = "s"}}> : () -> !systemc.signal<i32>'],
                [f'%r{m} = "systemc.signal.read"(%i{m}) : (!systemc.in<i32>) -> i32',
                 f'"systemc.signal.write"(%s{m}, %r{m}) : (!systemc.signal<i32>, i32) -> ()',
                 f'%q{m} = "systemc.signal.read"(%s{m}) : (!systemc.signal<i32>) -> i32',
                 f'"systemc.signal.write"(%o{m}, %q{m}) : (!systemc.out<i32>, i32) -> ()'],
                suffix=str(m))
    return write_top_level(out, write_modules)


def write_functions(out, count):
    """`count` emitc functions, each returning its argument: every file of a
    split export names a local."""
    def write_functions_body(w):
        for f in range(count):
            w.line(f'"emitc.func"() <{{function_type = (i32) -> i32, sym_name = "f{f}"}}> ({{')
            w.line(f"^bb0(%a{f}: i32):")
            w.indent += 1
            w.op(f'"emitc.return"(%a{f}) : (i32) -> ()')
            w.indent -= 1
            w.line("}) : () -> ()")
            w.ops += 1
    return write_top_level(out, write_functions_body)


def write_constant(out, bits):
    """A constant of `bits` bits, all ones, used once as an expression."""
    w = Writer(out)
    w.line("systemc.cpp.func @f() {")
    w.indent += 1
    w.op(f"%c = hw.constant -1 : i{bits}")
    w.op(f'%size = systemc.cpp.member_access %c dot "size" : (i{bits}) -> i32')
    w.op('%v = systemc.cpp.variable "v" = %size : i32')
    w.indent -= 1
    w.line("}")
    w.flush()
    return w.ops + 2


# The comb design's widths and the storage that holds each: the builtin
# integers hold themselves.
COMB_WIDTHS = [(1, "i1"), (12, "!systemc.uint<12>"), (32, "i32"),
               (64, "i64"), (65, "!systemc.biguint<65>"),
               (128, "!systemc.bigint<128>")]
COMB_BINARY = ["add", "sub", "mul", "divu", "divs", "modu", "mods", "and",
               "or", "xor", "shl", "shru", "shrs"]
COMB_STATEMENTS_PER_METHOD = 40
COMB_METHODS_PER_MODULE = 6


def write_comb(out, size, seed):
    """About as many operations per size as `systemc`: modules of methods
    whose statements each read two earlier variables, combine them with a
    comb operation and keep the result in a new variable."""
    rng = Rng(seed)
    nmod = max(1, round(MODULES_PER_SIZE * size / 4))
    w = Writer(out)
    w.line('"builtin.module"() ({')
    w.indent += 1
    w.op('"emitc.include"() <{include = "systemc.h", is_standard_include}> : () -> ()')
    for m in range(nmod):
        w.op(f'"systemc.module"() <{{portNames = [], sym_name = "C{m}"}}> ({{')
        w.indent += 1
        w.op('"systemc.ctor"() ({')
        for f in range(COMB_METHODS_PER_MODULE):
            w.op(f'  "systemc.method"(%f{f}) : ({FUNC_HANDLE}) -> ()')
        w.line("}) : () -> ()")
        for f in range(COMB_METHODS_PER_MODULE):
            write_comb_method(w, rng, f)
        w.indent -= 1
        w.line("}) : () -> ()")
    w.indent -= 1
    w.line("}) : () -> ()")
    w.flush()
    return w.ops + 1


def write_comb_method(w, rng, f):
    w.op(f'%f{f} = "systemc.func"() <{{name = "f{f}"}}> ({{')
    w.indent += 1
    width, storage = COMB_WIDTHS[rng.below(len(COMB_WIDTHS))]
    native = storage.startswith("i")
    values = []
    counter = [0]

    def fresh():
        counter[0] += 1
        return f"%t{counter[0]}"

    def read(variable):
        if native:
            return variable
        value = fresh()
        w.op(f'{value} = "comb.from_systemc"({variable}) : ({storage}) -> i{width}')
        return value

    def keep(value):
        if not native:
            stored = fresh()
            w.op(f'{stored} = "comb.to_systemc"({value}) : (i{width}) -> {storage}')
            value = stored
        variable = f"%v{len(values)}"
        w.op(f'{variable} = "systemc.cpp.variable"({value}) '
             f'<{{name = "v{len(values)}"}}> : ({storage}) -> {storage}')
        values.append(variable)

    for k in range(2):
        constant = fresh()
        w.op(f'{constant} = "hw.constant"() <{{value = {rng.below(1000) if width > 1 else k} : '
             f'i{width}}}> : () -> i{width}')
        keep(constant)
    for _ in range(COMB_STATEMENTS_PER_METHOD):
        a = read(values[rng.below(len(values))])
        b = read(values[rng.below(len(values))])
        result = fresh()
        kind = rng.below(5)
        if kind == 0:
            cond = fresh()
            predicate = rng.below(10)
            w.op(f'{cond} = "comb.icmp"({a}, {b}) <{{predicate = {predicate} : i64}}> '
                 f': (i{width}, i{width}) -> i1')
            w.op(f'{result} = "comb.mux"({cond}, {a}, {b}) : '
                 f'(i1, i{width}, i{width}) -> i{width}')
        elif kind == 1 and width > 1:
            low = fresh()
            high = fresh()
            half = width // 2
            w.op(f'{low} = "comb.extract"({a}) <{{lowBit = 0 : i32}}> : '
                 f'(i{width}) -> i{half}')
            w.op(f'{high} = "comb.extract"({b}) <{{lowBit = {half} : i32}}> : '
                 f'(i{width}) -> i{width - half}')
            w.op(f'{result} = "comb.concat"({high}, {low}) : '
                 f'(i{width - half}, i{half}) -> i{width}')
        else:
            op = COMB_BINARY[rng.below(len(COMB_BINARY))]
            w.op(f'{result} = "comb.{op}"({a}, {b}) : (i{width}, i{width}) -> i{width}')
        keep(result)
    w.indent -= 1
    w.line(f"}}) : () -> ({FUNC_HANDLE})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kind",
                        choices=["systemc", "emitc", "operators", "wide",
                                 "constant", "symbols", "functions",
                                 "comb"])
    parser.add_argument("--twin", action="store_true")
    parser.add_argument("--size", type=float, default=1.0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--ports", type=int, default=10000)
    parser.add_argument("--bits", type=int, default=1 << 20)
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()

    out = sys.stdout if args.output == "-" else open(args.output, "w")
    with out:
        if args.kind == "systemc":
            ops = write_systemc(out, args.size, args.seed)
        elif args.kind == "emitc":
            ops = write_emitc(out, args.size, args.seed)
        elif args.kind == "operators":
            ops = write_operators(out, args.size, args.seed, args.twin)
        elif args.kind == "comb":
            ops = write_comb(out, args.size, args.seed)
        elif args.kind == "wide":
            ops = write_wide(out, args.ports)
        elif args.kind == "symbols":
            ops = write_symbols(out, args.count)
        elif args.kind == "functions":
            ops = write_functions(out, args.count)
        else:
            ops = write_constant(out, args.bits)
    print(f"{args.kind}: {ops} operations", file=sys.stderr)


if __name__ == "__main__":
    main()
