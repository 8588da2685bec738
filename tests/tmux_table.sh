#!/bin/bash
# In a real terminal: type a short table and read the converted table off the screen.
# Exit 77 (skipped) when tmux is missing.
set -u
BINARY=${1:?usage: tmux_table.sh PATH-TO-KELMORA}
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: terminal test skipped"
    exit 77
fi
SOCKET="kelmora-table-$$"
SESSION="table"
tmux_() { tmux -L "$SOCKET" "$@"; }
cleanup() { tmux_ kill-server >/dev/null 2>&1 || true; }
trap cleanup EXIT

# Waits until the screen shows TEXT (up to about 30 seconds, for a loaded machine); prints the screen on failure.
wait_for() {
    for _ in $(seq 1 300); do
        if tmux_ capture-pane -p -t "$SESSION" | grep -qF -- "$1"; then return 0; fi
        sleep 0.1
    done
    echo "screen never showed: $1"
    tmux_ capture-pane -p -t "$SESSION"
    exit 1
}

STATUS_FILE=$(mktemp)
tmux_ new-session -d -s "$SESSION" -x 100 -y 40 "$BINARY; echo \$? > $STATUS_FILE; sleep 5"
wait_for "Enter new data (1) or read file (2) ?"
for answer in 1 5,3 M 1 100,50,0 200,30,40 999; do
    tmux_ send-keys -t "$SESSION" "$answer" Enter
    sleep 0.1
done
wait_for "Change (RET), plot (1), store (2), start fresh (4) or quit (5) ?"
SCREEN=$(tmux_ capture-pane -p -t "$SESSION")
expect_line() {
    if ! grep -qF -- "$1" <<<"$SCREEN"; then
        echo "missing on the screen: [$1]"
        echo "$SCREEN"
        exit 1
    fi
}
expect_line " # Freq/MHz   R/Ohm       X/Ohm       Z/Ohm      @Z/deg     S11/dB     @S11/deg"
expect_line " 1  100.000   50.00       .0000       50.0       .000      -.100E+10   .000"
expect_line " 2  200.000   30.00       40.00       50.0       53.1      -6.02       90.0"
expect_line "      3  999"
tmux_ send-keys -t "$SESSION" 5 Enter
wait_for "Stop - Program terminated."
for _ in $(seq 1 50); do
    [ -s "$STATUS_FILE" ] && break
    sleep 0.1
done
STATUS=$(cat "$STATUS_FILE")
rm -f "$STATUS_FILE"
if [ "$STATUS" != "0" ]; then
    echo "exit code $STATUS, expected 0"
    exit 1
fi
echo "terminal table test passed"
