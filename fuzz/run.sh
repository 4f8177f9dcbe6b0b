#!/usr/bin/env bash
# Runs both fuzz targets side by side for a while; fails when either found a
# crash, hang, leak or sanitizer report.
#   fuzz/run.sh BUILD_DIR [SECONDS] [WORKERS]
# Corpora and findings stay in BUILD_DIR/fuzz-run/{parse,build}/.
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR [SECONDS] [WORKERS]}" && pwd)
seconds=${2:-300}
workers=${3:-2}
src=$(cd "$(dirname "$0")" && pwd)
run=$build/fuzz-run
mkdir -p "$run/parse/corpus" "$run/parse/findings" \
         "$run/build/corpus" "$run/build/findings"
"$src/make-corpus.sh" "$run/parse/seeds" > /dev/null
# The generator reads one byte per decision: random bytes reach far deeper
# than the empty input libFuzzer starts from.
if [ -z "$(ls -A "$run/build/corpus")" ]; then
  for i in $(seq 1 64); do
    head -c $((64 * i)) /dev/urandom > "$run/build/corpus/random-$i"
  done
fi

# As in `make sanitize`: uninstrumented libMLIR allocates from slabs that
# LLVM's inline allocators poisoned in the instrumented code.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}allow_user_poisoning=0

common=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
        -timeout=30 -rss_limit_mb=4096 -max_total_time="$seconds")
(cd "$run/parse" && "$build/bin/korvo-fuzz-parse" "${common[@]}" \
   -dict="$src/korvo.dict" -artifact_prefix=findings/ corpus seeds \
   > fuzz.log 2>&1) &
(cd "$run/build" && "$build/bin/korvo-fuzz-build" "${common[@]}" \
   -max_len=4096 -len_control=0 -artifact_prefix=findings/ corpus \
   > fuzz.log 2>&1) &
wait

status=0
for target in parse build; do
  line=$(grep -E '^#[0-9]+' "$run/$target/fuzz.log" | tail -n 1 || true)
  echo "korvo-fuzz-$target: ${line:-no progress line, see $run/$target/fuzz.log}"
  if [ -n "$(ls -A "$run/$target/findings")" ]; then
    echo "  findings in $run/$target/findings:"
    ls "$run/$target/findings" | sed 's/^/    /'
    status=1
  fi
done
exit $status
