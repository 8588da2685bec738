#!/bin/bash
# `make bench`: every Google Benchmark figure, then the whole-process figures side by side
# (a scripted 100-point session, a hello-world program and `kelmora --version`, medians of
# alternating runs, with the ratios and the session's peak resident memory) and the
# per-point figure; then the heap allocations of a 1-point and a 100-point session, which
# must be the same.
# Usage: bench/session_bench.sh [BUILD-DIRECTORY]   (ROUNDS=N for more or fewer rounds)
set -eu
BUILD=${1:-build}
ROUNDS=${ROUNDS:-300}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

echo "Load average before the run (the machine should be quiet): $(cut -d' ' -f1-3 /proc/loadavg)"
"$BUILD/kelmora_bench"

# The per-point figure again, as the median of repetitions: real and CPU time in nanoseconds.
"$BUILD/kelmora_bench" --benchmark_filter='^BM_PointConvertedAndShown$' \
    --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv > "$WORK/point.csv" 2>/dev/null
perPoint=$(awk -F, '$1 ~ /_median"?$/ { print $3 }' "$WORK/point.csv")
perPointCpu=$(awk -F, '$1 ~ /_median"?$/ { print $4 }' "$WORK/point.csv")
echo
"$BUILD/kelmora_process_bench" "$BUILD/kelmora" "$BUILD/hello_world" "$ROUNDS" "$perPoint" "$perPointCpu"
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"

session() {  # session POINTS > script
    printf '1\n2,3,9\nG\n1\n'
    for i in $(seq 1 "$1"); do printf '%s,0.%s,%s\n' "$i" "$((i % 10))" "$((i * 3 % 360))"; done
    # Entry ends by itself after point 100; a shorter table ends with 999.
    [ "$1" -lt 100 ] && printf '999\n'
    printf '0\n0\n1\n1.5,0.5,45\n5\n'
}
session 100 > "$WORK/points100.in"
session 1 > "$WORK/points1.in"
# Counted on the program linked shared: valgrind cannot see a static program's allocations.
if command -v valgrind >/dev/null 2>&1; then
    allocations() {
        valgrind --tool=memcheck "$BUILD/kelmora_shared" < "$1" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p'
    }
    a1=$(allocations "$WORK/points1.in")
    a100=$(allocations "$WORK/points100.in")
    echo
    echo "heap allocations, 1-point session:   $a1"
    echo "heap allocations, 100-point session: $a100"
    if [ "$a1" != "$a100" ]; then
        echo "allocations grow with the work"
        exit 1
    fi
fi
