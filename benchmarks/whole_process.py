#!/usr/bin/env python3
"""Times whole runs of the command-line tools, repeated in random order.

  whole_process.py REPETITIONS OUT_TSV NAME=COMMAND...

Each COMMAND is run REPETITIONS times, all runs shuffled together with a
fixed seed, so that no command always follows the same neighbour. Writes the
median wall time of each NAME, in seconds, to OUT_TSV.
"""

import random
import shlex
import statistics
import subprocess
import sys
import time


def main():
    repetitions = int(sys.argv[1])
    commands = dict(arg.split("=", 1) for arg in sys.argv[3:])
    runs = [name for name in commands for _ in range(repetitions)]
    random.Random(1).shuffle(runs)
    times = {name: [] for name in commands}
    for name in runs:
        start = time.perf_counter()
        subprocess.run(shlex.split(commands[name]), check=True,
                       stdout=subprocess.DEVNULL)
        times[name].append(time.perf_counter() - start)
    with open(sys.argv[2], "w") as out:
        for name, values in times.items():
            out.write(f"{name}\t{statistics.median(values):.4f}\n")


if __name__ == "__main__":
    main()
