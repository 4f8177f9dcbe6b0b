#!/usr/bin/env python3
"""Prints the benchmark table from korvo-bench's JSON and the memory runs.

  report.py BENCH_JSON MEMORY_TSV [PROCESS_TSV PROCESS_SIZE]
"""

import json
import sys


def medians(path):
    """Median real time (ms) and counters of each benchmark, by name."""
    with open(path) as f:
        data = json.load(f)
    result = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            sys.exit(f"{b['name']}: {b.get('error_message')}")
        name = b.get("run_name", b["name"]).removesuffix("/real_time")
        if b.get("run_type") == "iteration" and name in result:
            continue
        result[name] = b
    return result


def fmt(value, digits=1):
    return "-" if value is None else f"{value:.{digits}f}"


def main():
    bench = medians(sys.argv[1])
    memory = {}
    with open(sys.argv[2]) as f:
        for line in f:
            size, export_kb, parse_kb = line.split()
            memory[size] = (int(export_kb), int(parse_kb))

    sizes = sorted({n.split("/")[1] for n in bench if n.startswith("export/")},
                   key=float)
    header = ["size", "ops", "output B", "parse ms", "export ms",
              "export/parse", "export MB/s", "per op vs C++", "split ms",
              "files alone ms", "split/export", "growth", "split growth", "export RSS MB",
              "parse RSS MB", "RSS ratio"]
    rows = []
    worst = {"ratio": 0, "perop": 0, "growth": 0, "rss": 0, "split": 0}
    prev = None
    for s in sizes:
        parse = bench[f"parse/{s}"]
        export = bench[f"export/{s}"]
        emitc = bench[f"emitc/{s}"]
        split = bench[f"split/{s}"]
        files = bench.get(f"split-files/{s}")
        ops = export["ops"]
        ratio = export["real_time"] / parse["real_time"]
        perop = (export["real_time"] / ops) / (emitc["real_time"] / emitc["ops"])
        mbs = export["output_bytes"] / (export["real_time"] / 1e3) / 1e6
        growth = split_growth = None
        if prev and float(s) == 2 * float(prev):
            growth = export["real_time"] / bench[f"export/{prev}"]["real_time"]
            split_growth = split["real_time"] / bench[f"split/{prev}"]["real_time"]
            worst["growth"] = max(worst["growth"], growth, split_growth)
        prev = s
        export_kb, parse_kb = memory.get(s, (None, None))
        rss = export_kb / parse_kb if export_kb else None
        worst["ratio"] = max(worst["ratio"], ratio)
        worst["perop"] = max(worst["perop"], perop)
        worst["rss"] = max(worst["rss"], rss or 0)
        split_ratio = split["real_time"] / export["real_time"]
        if float(s) >= 8:
            worst["split"] = max(worst["split"], split_ratio)
        rows.append([s, f"{ops:.0f}", f"{export['output_bytes']:.0f}",
                     fmt(parse["real_time"]), fmt(export["real_time"]),
                     fmt(ratio, 3), fmt(mbs), fmt(perop, 3),
                     fmt(split["real_time"]),
                     fmt(files and files["real_time"]), fmt(split_ratio, 2),
                     fmt(growth, 2),
                     fmt(split_growth, 2),
                     fmt(export_kb and export_kb / 1024),
                     fmt(parse_kb and parse_kb / 1024), fmt(rss, 3)])

    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(c.rjust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 1) + ":" for w in widths) + "|")
    for r in rows:
        print(line(r))

    wide = {n: bench[f"wide/{n}"] for n in ("10000", "20000") if f"wide/{n}" in bench}
    wide_growth = None
    if len(wide) == 2:
        wide_growth = wide["20000"]["real_time"] / wide["10000"]["real_time"]
        print(f"\nwide module: 10000 ports {wide['10000']['real_time']:.2f} ms, "
              f"20000 ports {wide['20000']['real_time']:.2f} ms, "
              f"growth {wide_growth:.2f}")

    for b in ("20", "22"):
        if f"constant/{b}" in bench:
            c = bench[f"constant/{b}"]
            print(f"constant of 2^{b} bits: {c['real_time']:.1f} ms, "
                  f"{c['output_bytes']:.0f} B")

    # The operator-heavy design against its emitc twin.
    op_perop = op_growth = 0
    prev = None
    for s in sizes:
        ops, twin = bench.get(f"operators/{s}"), bench.get(f"operators-emitc/{s}")
        if not ops or not twin:
            continue
        if prev is None:
            print()
        perop = (ops["real_time"] / ops["ops"]) / (twin["real_time"] / twin["ops"])
        growth = None
        if prev and float(s) == 2 * float(prev):
            growth = ops["real_time"] / bench[f"operators/{prev}"]["real_time"]
            op_growth = max(op_growth, growth)
        prev = s
        op_perop = max(op_perop, perop)
        print(f"operators {s}: {ops['ops']:.0f} ops, export "
              f"{ops['real_time']:.1f} ms, translateToCpp "
              f"{twin['real_time']:.1f} ms, per op vs C++ {perop:.3f}, "
              f"growth {fmt(growth, 2)}")

    symbols_ratio = None
    if "symbols/10000" in bench and "symbols-split/10000" in bench:
        single = bench["symbols/10000"]["real_time"]
        split = bench["symbols-split/10000"]["real_time"]
        symbols_ratio = split / single
        files = bench.get("symbols-split-files/10000")
        print(f"10000 symbols: export {single:.1f} ms, split {split:.1f} ms "
              f"on 4 threads (writing its files alone "
              f"{fmt(files and files['real_time'])} ms), "
              f"split/export {symbols_ratio:.2f}")

    functions_growth = None
    small, large = bench.get("functions-split/5000"), bench.get("functions-split/10000")
    if small and large:
        functions_growth = large["real_time"] / small["real_time"]
        print(f"functions split: 5000 {small['real_time']:.1f} ms, 10000 "
              f"{large['real_time']:.1f} ms, growth {functions_growth:.2f}")

    if len(sys.argv) > 4:
        process = {}
        with open(sys.argv[3]) as f:
            for line in f:
                name, seconds = line.split()
                process[name] = float(seconds)
        print(f"\nwhole runs at size {sys.argv[4]}, median s:")
        print("| input | korvo-translate | its parse | parse share "
              "| mlir-translate --mlir-to-cpp | its parse | parse share |")
        print("|---|---:|---:|---:|---:|---:|---:|")
        for ext, label in (("mlir", "text"), ("mlirbc", "bytecode")):
            k, kp = process[f"korvo-{ext}"], process[f"korvo-parse-{ext}"]
            c, cp = process[f"cpp-{ext}"], process[f"cpp-parse-{ext}"]
            print(f"| {label} | {k:.3f} | {kp:.3f} | {kp / k:.2f} "
                  f"| {c:.3f} | {cp:.3f} | {cp / c:.2f} |")
    comb = [(s, bench[f"comb/{s}"]) for s in sizes if f"comb/{s}" in bench]
    comb_growth = None
    if comb:
        steps = [b["real_time"] / a["real_time"]
                 for (_, a), (_, b) in zip(comb, comb[1:])]
        comb_growth = max(steps) if steps else None
        print("\ncomb design: " + ", ".join(
            f"size {s} {b['real_time']:.2f} ms" for s, b in comb) +
            (", growth " + ", ".join(f"{g:.2f}" for g in steps) if steps else ""))

    checks = [("export/parse <= 0.5", worst["ratio"] <= 0.5),
              ("per op vs C++ <= 0.4", worst["perop"] <= 0.4),
              ("growth <= 2.1", worst["growth"] <= 2.1),
              ("split/export <= 1.5 from size 8", 0 < worst["split"] <= 1.5),
              ("split/export <= 1.5 at 10000 symbols",
               symbols_ratio is not None and symbols_ratio <= 1.5),
              ("functions split growth <= 2.2",
               functions_growth is not None and functions_growth <= 2.2),
              ("operators per op vs C++ <= 0.5", 0 < op_perop <= 0.5),
              ("operators growth <= 2.2", op_growth <= 2.2),
              ("wide growth <= 2.2", wide_growth is not None and wide_growth <= 2.2),
              ("comb growth <= 2.2", comb_growth is not None and comb_growth <= 2.2),
              ("RSS ratio <= 1.1", 0 < worst["rss"] <= 1.1)]
    print("targets: " + ", ".join(
        f"{name} {'met' if ok else 'MISSED'}" for name, ok in checks))


if __name__ == "__main__":
    main()
