#!/usr/bin/env bash
# Fills a seed corpus for korvo-fuzz-parse from the test inputs and examples:
# every chunk between "// -----" markers becomes one seed, RUN lines and
# FileCheck lines stripped.
#   fuzz/make-corpus.sh OUT_DIR
set -euo pipefail
out=${1:?usage: make-corpus.sh OUT_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
find "$root/test" "$root/examples" -name '*.mlir' 2>/dev/null | sort |
  while read -r file; do
    name=$(echo "${file#$root/}" | tr '/' '_')
    awk -v out="$out/$name" '
      /^\/\/ -----/ { n++; next }
      /^\/\/ *(RUN|CHECK|[A-Z]+-?[A-Z]*:)/ { next }
      { print > (out "." n+0) }
    ' "$file"
  done
echo "$(ls "$out" | wc -l) seeds in $out"
