#!/usr/bin/env bash
# Installs a build into a fresh prefix, builds the out-of-tree consumer
# against nothing but that prefix, and checks the header it prints and the
# split headers it writes.
#
# usage: run-consumer.sh <build dir> <scratch dir> <cmake> <generator>
#                        <c++ compiler> [<extra compile and link flags>
#                        [<mlir-opt that loads the installed dialect plugin>]]
set -euo pipefail

build=$1 scratch=$2 cmake=$3 generator=$4 cxx=$5 flags=${6:-} mlir_opt=${7:-}
here=$(cd "$(dirname "$0")" && pwd)
prefix=$scratch/prefix

# Runs a command quietly, showing its output only when it fails.
quiet() {
  local log=$scratch/$1.log
  shift
  if ! "$@" > "$log" 2>&1; then
    cat "$log"
    echo "error: failed: $*" >&2
    exit 1
  fi
}

rm -rf "$scratch"
mkdir -p "$scratch"
quiet install "$cmake" --install "$build" --prefix "$prefix"

# The installed tools must find their shared libraries on their own.
for tool in korvo-opt korvo-translate korvo-lsp-server; do
  quiet "$tool" "$prefix/bin/$tool" --help
done

if [ -n "$mlir_opt" ]; then
  quiet plugin "$mlir_opt" \
    --load-dialect-plugin="$prefix/lib/KorvoDialectPlugin.so" \
    "$here/Inputs/mac.mlir"
fi

quiet configure "$cmake" -G "$generator" -S "$here/consumer" \
  -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags"
quiet build "$cmake" --build "$scratch/consumer"

"$scratch/consumer/infix-export" "$here/Inputs/mac.mlir" > "$scratch/mac.actual"
diff -u "$here/Inputs/mac.expected" "$scratch/mac.actual"
"$scratch/consumer/infix-export" "$here/Inputs/mac.mlir" "$scratch/split"
diff -ru "$here/Inputs/split" "$scratch/split"
