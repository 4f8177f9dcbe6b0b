"""Checks that every MLIR snippet in the documentation parses, verifies and
exports: each ```mlir block of the given Markdown files, indented or not, goes through
`korvo-translate --export-systemc`. A block whose info string reads
```mlir {.error} shows a mistake on purpose and must fail to export instead.

  check_snippets.py KORVO_TRANSLATE FILE.md...
"""
import pathlib
import re
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^( *)```mlir( \{\.error\})?\n(.*?)^ *```$", re.M | re.S)


def main():
    translate, files = sys.argv[1], sys.argv[2:]
    checked, failures = 0, []
    with tempfile.TemporaryDirectory() as work:
        for name in files:
            text = pathlib.Path(name).read_text(encoding="utf-8")
            for match in FENCE.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                source = pathlib.Path(work, "snippet.mlir")
                source.write_text(match.group(3), encoding="utf-8")
                run = subprocess.run(
                    [translate, "--export-systemc", str(source)],
                    capture_output=True, text=True)
                expect_error = match.group(2) is not None
                checked += 1
                if (run.returncode != 0) != expect_error:
                    failures.append(f"{name}:{line}: "
                                    + ("exported, but should fail"
                                       if expect_error else run.stderr.strip()))
    for failure in failures:
        print(failure)
    print(f"{checked - len(failures)} passed, {len(failures)} failed")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
