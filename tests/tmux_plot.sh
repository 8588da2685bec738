#!/bin/bash
# A plot in a real terminal: tmux runs the program in a 100 by 30 pane in a UTF-8 locale
# (where plots are drawn in braille), a small table is plotted, the pane shows the plot
# (braille curve, axis labels, the heading down the left edge) with the question after it
# on the bottom line and the cursor behind it, and the answer 5 ends the run with exit
# code 0. A second run is interrupted with Ctrl-C while the plot is shown: it ends, and the
# terminal is reset and shows its cursor.
set -u
binary=$1
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: test skipped"
    exit 77
fi

socket="kelmora-tmux-plot-$$"
session=plot
cleanup() { tmux -L "$socket" kill-server 2>/dev/null; }
trap cleanup EXIT

tmux -L "$socket" new-session -d -s "$session" -x 100 -y 30 \
    "LC_ALL=C.UTF-8 '$binary'; echo \"exit code \$?\"; sleep 60"

source "$(dirname "$0")/support/tmux_session.sh"

fail() {
    echo "FAIL: $1"
    pane
    exit 1
}

type_table_and_plot
wait_for 'Which data column to plot \(1-6\) \?'
answer 1

# The question stands alone on the last image line, line 25, the cursor behind it.
question_on_line_25
shown=$(pane)

# The curve and the axes as braille cells (UTF-8 E2 A0..A3 ...).
printf '%s\n' "$shown" | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no braille cells"
# The heading R/Ohm down the first column, the unit label and tick labels as text.
column_plot_labels "$shown"
finish

# Ctrl-C while the plot is on the terminal ends the run and shows the cursor again.
tmux -L "$socket" kill-session -t "$session"
session=interrupted
# The program alone in the pane, which stays when it ends, so its end can be read.
tmux -L "$socket" new-session -d -s "$session" -x 100 -y 30 "'$binary'"
tmux -L "$socket" set-option -t "$session" remain-on-exit on
bytes=$(mktemp)
trap 'cleanup; rm -f "$bytes"' EXIT
tmux -L "$socket" pipe-pane -t "$session" -o "cat > '$bytes'"
wait_for 'Enter new data \(1\) or read file \(2\) \?'
for typed in 1 5,3,1 M 1 100,20,5 200,50,0 999 1 1; do
    answer "$typed"
    sleep 0.1
done
wait_for 'Recall data \(RET\), store \(2\), start fresh \(4\) or quit \(5\) \?'
pane_state() { tmux -L "$socket" display-message -p -t "$session" "$1"; }
tmux -L "$socket" send-keys -t "$session" C-c
for _ in $(seq 100); do
    [ "$(pane_state '#{pane_dead}')" = 1 ] && break
    sleep 0.1
done
[ "$(pane_state '#{pane_dead}')" = 1 ] || fail "the program did not end on Ctrl-C"
# The last bytes the program wrote reset the attributes and show the cursor again.
for _ in $(seq 50); do
    last=$(tail -c 10 "$bytes" | od -An -c | tr -s ' ')
    [ "$last" = " 033 [ 0 m 033 [ ? 2 5 h" ] && break
    sleep 0.1
done
[ "$last" = " 033 [ 0 m 033 [ ? 2 5 h" ] || fail "the terminal was not reset: the output ends '$last'"
echo "PASS"
