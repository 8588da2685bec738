#!/bin/bash
# Whole-process benchmark of the converter: a generated 100 000-point .s1p file converted to
# CSV, against the same process on a 1-point file; the difference per point is the cost of
# parsing, converting and writing one point (target: at most 1 microsecond). With valgrind, the
# heap of the two runs: it may grow by the file's own buffer and nothing else.
set -eu
BINARY=${1:-build/kelmora}
# The heap is counted on a shared build: valgrind cannot see a static program's allocations.
HEAP_BINARY=${2:-$BINARY}
RUNS=${RUNS:-10}
POINTS=100000
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

generate() {  # generate POINTS > file: a sweep in Hz, S in MA against 50 ohms
    awk -v n="$1" 'BEGIN {
        print "! generated sweep"; print "# HZ S MA R 50"
        for (i = 0; i < n; i++)
            printf "%d %.6f %.4f\n", 1000000 + i * 1000, (i % 997) / 1000.0, (i % 3601) / 10.0 - 180
    }'
}
generate "$POINTS" > "$WORK/big.s1p"
generate 1 > "$WORK/one.s1p"

time_runs() {  # time_runs FILE: mean wall time per run in nanoseconds
    local start end
    start=$(date +%s%N)
    for _ in $(seq 1 "$RUNS"); do "$BINARY" --to=8 "$1" > /dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / RUNS))
}
big=$(time_runs "$WORK/big.s1p")
one=$(time_runs "$WORK/one.s1p")
awk -v big="$big" -v one="$one" -v n="$POINTS" 'BEGIN {
    printf "converter, %d points to CSV:  %.3f ms\n", n, big / 1e6
    printf "converter, 1 point to CSV:        %.3f ms\n", one / 1e6
    printf "per point (parse, convert, write): %.3f us (target 1 us)\n", (big - one) / (n - 1) / 1e3
}'

if command -v valgrind >/dev/null 2>&1; then
    heap() {  # heap FILE: bytes allocated over the whole run
        valgrind --tool=memcheck "$HEAP_BINARY" --to=8 "$1" 2>&1 >/dev/null |
            sed -n 's/.*total heap usage: .* allocs, .* frees, \([0-9,]*\) bytes allocated.*/\1/p' | tr -d ,
    }
    h1=$(heap "$WORK/one.s1p")
    hbig=$(heap "$WORK/big.s1p")
    growth=$((hbig - h1))
    buffer=$(($(stat -c %s "$WORK/big.s1p") - $(stat -c %s "$WORK/one.s1p")))
    echo "heap, 1-point file:       $h1 bytes"
    echo "heap, $POINTS-point file: $hbig bytes (grows by $growth; the file grows by $buffer)"
    if [ "$growth" -gt "$((buffer + 4096))" ]; then
        echo "the heap grows with the points beyond the file's own buffer"
        exit 1
    fi
fi
