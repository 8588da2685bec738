#!/bin/bash
# Builds the libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer (clang,
# in build-fuzz) and runs each for SECONDS seconds on a copy of its seed corpus, with leak
# detection. Exits non-zero when a target crashes, leaks or fails to build.
# Usage: fuzz/run.sh SECONDS
set -euo pipefail

seconds="${1:-30}"
case "$seconds" in
    '' | *[!0-9]*) echo "usage: $0 SECONDS" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
targets=(answer_fields data_file touchstone program analysis_parsers tool_options)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DKELMORA_FUZZ=ON -DKELMORA_SANITIZE=ON -DKELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TMPDIR="$work"

# The longest input each target is given. A data file of 24 points (2 KiB) reaches every line
# kind of the format and the point numbers' checks; longer inputs only repeat point lines, and
# at a quarter of the length the target runs about four times as many inputs.
declare -A max_len=([data_file]=2048)

status=0
for target in "${targets[@]}"; do
    corpus="$work/corpus_$target"
    artifacts="$build/artifacts/$target"
    log="$build/fuzz_$target.log"
    mkdir -p "$corpus" "$artifacts"
    cp -R "$root/fuzz/corpus/$target/." "$corpus/"
    echo "fuzz_$target: $seconds s"
    if "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        ${max_len[$target]:+-max_len=${max_len[$target]}} \
        "$corpus" >"$log" 2>&1; then
        grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
    else
        echo "fuzz_$target FAILED (log: $log, inputs: $artifacts)" >&2
        tail -n 60 "$log" >&2
        status=1
    fi
done
exit "$status"
