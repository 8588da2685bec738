#!/bin/bash
# Whole-process benchmark: a scripted 100-point session (enter, show, change one line, quit)
# against starting the program and quitting at once; and the heap allocations of a 1-point
# and a 100-point session, which must be the same.
set -eu
BINARY=${1:-build/kelmora}
RUNS=${RUNS:-50}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

session() {  # session POINTS > script
    printf '1\n2,3,9\nG\n1\n'
    for i in $(seq 1 "$1"); do printf '%s,0.%s,%s\n' "$i" "$((i % 10))" "$((i * 3 % 360))"; done
    # Entry ends by itself after point 100; a shorter table ends with 999.
    [ "$1" -lt 100 ] && printf '999\n'
    printf '0\n0\n1\n1.5,0.5,45\n5\n'
}
session 100 > "$WORK/points100.in"
session 1 > "$WORK/points1.in"
printf '1\n2,3,9\nG\n1\n999\n5\n' > "$WORK/quit.in"

time_runs() {  # time_runs SCRIPT: mean wall time per run in milliseconds
    local start end
    start=$(date +%s%N)
    for _ in $(seq 1 "$RUNS"); do "$BINARY" < "$1" > /dev/null; done
    end=$(date +%s%N)
    awk -v ns="$((end - start))" -v runs="$RUNS" 'BEGIN { printf "%.3f", ns / runs / 1000000 }' 
}
echo "whole session, 100 points entered, shown, one line changed: $(time_runs "$WORK/points100.in") ms"
echo "start and quit at once:                                     $(time_runs "$WORK/quit.in") ms"

if command -v valgrind >/dev/null 2>&1; then
    allocations() {
        valgrind --tool=memcheck "$BINARY" < "$1" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p'
    }
    a1=$(allocations "$WORK/points1.in")
    a100=$(allocations "$WORK/points100.in")
    echo "heap allocations, 1-point session:   $a1"
    echo "heap allocations, 100-point session: $a100"
    if [ "$a1" != "$a100" ]; then
        echo "allocations grow with the work"
        exit 1
    fi
fi
