"""Follows a walk-through (the tutorial, the README's quick start): writes each
code block whose first line names a file (`// counter.mlir`), runs the
commands that the page shows to export the design, compile the header with
the testbench and simulate it, and checks that the header holds the text the
page shows of it and that the simulation passes and writes its waveform.

  run_tutorial.py KORVO_TRANSLATE PAGE.md WORK_DIR
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

BLOCK = re.compile(r"^```\w+\n// (\S+)\n(.*?)^```$", re.M | re.S)
SHOWN_HEADER = re.compile(r"^```cpp\n(#include <systemc.h>\n.*?)^```$",
                          re.M | re.S)


def only(files, suffix):
    names = [name for name in files if name.endswith(suffix)]
    if len(names) != 1:
        sys.exit(f"expected one {suffix} file on the page, found {names}")
    return names[0]


def main():
    translate, page, work = sys.argv[1:4]
    translate = os.path.abspath(translate)
    work = pathlib.Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    text = pathlib.Path(page).read_text(encoding="utf-8")
    files = {name: body for name, body in BLOCK.findall(text)}
    for name, body in files.items():
        (work / name).write_text(f"// {name}\n{body}", encoding="utf-8")
    design = only(files, ".mlir")
    testbench = only(files, ".cpp")
    stem = design.removesuffix(".mlir")
    commands = (
        ["build/bin/korvo-translate", "--export-systemc", design, "-o",
         f"{stem}.h"],
        ["g++", "-std=c++17", "-Wall", "-Werror", testbench, "-lsystemc",
         "-o", f"{stem}-sim"],
        [f"./{stem}-sim"],
    )
    # The reader types what the page shows, so the page must show these.
    for command in commands:
        if not re.search(rf"^{re.escape(' '.join(command))}$", text, re.M):
            sys.exit(f"the page does not show the command: {' '.join(command)}")
    env = dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1")
    tools = {"build/bin/korvo-translate": translate,
             "g++": os.environ.get("CXX", "g++")}
    for command in commands:
        command = [tools.get(command[0], command[0])] + command[1:]
        run = subprocess.run(command, cwd=work, env=env, capture_output=True,
                             text=True)
        if run.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{run.stdout}{run.stderr}")
    header = (work / f"{stem}.h").read_text(encoding="utf-8")
    shown = SHOWN_HEADER.findall(text)
    if not shown or any(part not in header for part in shown):
        sys.exit(f"the page does not show what {stem}.h holds")
    if "PASS" not in run.stdout or not (work / f"{stem}.vcd").exists():
        sys.exit("the simulation did not pass or wrote no waveform")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
