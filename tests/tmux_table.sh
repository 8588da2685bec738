#!/bin/bash
# In a real terminal: type a short table and read the converted table off the screen.
# Exit 77 (skipped) when tmux is missing.
set -u
binary=${1:?usage: tmux_table.sh PATH-TO-KELMORA}
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: terminal test skipped"
    exit 77
fi
socket="kelmora-table-$$"
session="table"
cleanup() { tmux -L "$socket" kill-server >/dev/null 2>&1 || true; }
trap cleanup EXIT

source "$(dirname "$0")/support/tmux_session.sh"

fail() {
    echo "FAIL: $1"
    pane
    exit 1
}

tmux -L "$socket" new-session -d -s "$session" -x 100 -y 40 \
    "'$binary'; echo \"exit code \$?\"; sleep 5"
wait_for 'Enter new data \(1\) or read file \(2\) \?'
for typed in 1 5,3 M 1 100,50,0 200,30,40 999; do
    answer "$typed"
    sleep 0.1
done
wait_for 'Change \(RET\), plot \(1\), store \(2\), start fresh \(4\) or quit \(5\) \?'
screen=$(pane)
expect_line() {
    grep -qF -- "$1" <<<"$screen" || fail "missing on the screen: [$1]"
}
expect_line " # Freq/MHz   R/Ohm       X/Ohm       Z/Ohm      @Z/deg     S11/dB     @S11/deg"
expect_line " 1  100.000   50.00       .0000       50.0       .000      -.100E+10   .000"
expect_line " 2  200.000   30.00       40.00       50.0       53.1      -6.02       90.0"
expect_line "      3  999"
answer 5
wait_for 'Stop - Program terminated\.'
wait_for 'exit code 0'
echo "terminal table test passed"
