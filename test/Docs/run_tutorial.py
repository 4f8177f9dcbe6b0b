"""Follows the tutorial: writes each code block whose first line names a file
(`// counter.mlir`), exports the design with the tutorial's command,
compiles the header with the testbench against SystemC and runs it.

  run_tutorial.py KORVO_TRANSLATE TUTORIAL.md WORK_DIR
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

BLOCK = re.compile(r"^```\w+\n// (\S+)\n(.*?)^```$", re.M | re.S)


def main():
    translate, tutorial, work = sys.argv[1:4]
    translate = os.path.abspath(translate)
    work = pathlib.Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    text = pathlib.Path(tutorial).read_text(encoding="utf-8")
    files = {name: body for name, body in BLOCK.findall(text)}
    for name, body in files.items():
        (work / name).write_text(f"// {name}\n{body}", encoding="utf-8")
    if {"counter.mlir", "testbench.cpp"} - files.keys():
        sys.exit("the tutorial lost one of its files")
    env = dict(os.environ, SYSTEMC_DISABLE_COPYRIGHT_MESSAGE="1")
    for command in (
        [translate, "--export-systemc", "counter.mlir", "-o", "counter.h"],
        [os.environ.get("CXX", "g++"), "-std=c++17", "-Wall", "-Werror",
         "testbench.cpp", "-lsystemc", "-o", "counter-sim"],
        ["./counter-sim"],
    ):
        run = subprocess.run(command, cwd=work, env=env, capture_output=True,
                             text=True)
        if run.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{run.stdout}{run.stderr}")
    if "PASS" not in run.stdout or not (work / "counter.vcd").exists():
        sys.exit("the simulation did not pass or wrote no waveform")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
