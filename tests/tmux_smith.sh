#!/bin/bash
# The Smith chart and the ASCII display in a real terminal. tmux runs the program:
#  - with --smith in a UTF-8 locale (100 by 30): the chart in braille with its labels, the
#    markers F, L and B and the text column, the question on line 25, the cursor behind it;
#  - with --smith in the C locale: the same chart in plain ASCII, no byte above 127;
#  - the column plot in the C locale: ASCII too, its labels and heading legible;
#  - both plots in a 50 by 15 pane: the notice and the question in full, not a picture.
# Each run ends with the answer 5 and exit code 0.
set -u
binary=$1
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: test skipped"
    exit 77
fi

socket="kelmora-tmux-smith-$$"
session=smith
cleanup() { tmux -L "$socket" kill-server 2>/dev/null; }
trap cleanup EXIT
# A session that outlives each run's, so that the server does not end between two runs.
tmux -L "$socket" new-session -d -s keeper -x 80 -y 24 "sleep 600"

source "$(dirname "$0")/support/tmux_session.sh"

fail() {
    echo "FAIL ($what): $1"
    pane
    exit 1
}

# start WIDTH HEIGHT LOCALE ARGS...: the program in a new pane, a table of three points
# typed (R, X at 100, 200, 300 MHz) and plot (1) answered.
start() {
    local width=$1 height=$2 locale=$3
    shift 3
    tmux -L "$socket" kill-session -t "$session" 2>/dev/null
    tmux -L "$socket" new-session -d -s "$session" -x "$width" -y "$height" \
        "LC_ALL=$locale '$binary' $*; echo \"exit code \$?\"; sleep 60"
    type_table_and_plot
}

# The first 52 characters (not bytes) of each line: the chart without the text column.
chart_columns() {
    python3 -c 'import sys
for line in sys.stdin.buffer.read().decode("utf-8").splitlines(): print(line[:52])'
}

# Chart labels, markers and the text column, in either rendering.
chart_text() {
    local shown=$1
    for text in 'Smith chart, Zo = 50 Ohm' '100 to 300 MHz' 'F First  100 MHz' \
        '20.00 + j5.00 Ohm' 'L Last   300 MHz' '35.00 - j5.00 Ohm' 'B Best match 200 MHz' \
        '|S11| 0.000  VSWR 1.00' '0.5' '-0.5' '-0.2'; do
        printf '%s\n' "$shown" | grep -qF -- "$text" || fail "no '$text'"
    done
    # The three markers inside the chart, left of the text column (columns 1..52).
    local chart
    chart=$(printf '%s\n' "$shown" | chart_columns)
    for marker in F L B; do
        printf '%s\n' "$chart" | grep -q "$marker" || fail "no marker $marker"
    done
}

what="Smith chart, UTF-8"
start 100 30 C.UTF-8 --smith
question_on_line_25
shown=$(pane)
printf '%s\n' "$shown" | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no braille cells"
printf '%s\n' "$shown" | grep -q 'Which data column' && fail "the column question was asked"
chart_text "$shown"
finish

what="Smith chart, C locale"
start 100 30 C --smith
question_on_line_25
shown=$(pane)
printf '%s\n' "$shown" | LC_ALL=C grep -q $'[\x80-\xff]' && fail "a byte above 127"
chart_text "$shown"
# The rim and the grid as line characters.
chart=$(printf '%s\n' "$shown" | chart_columns)
for c in '|' '/' '\' '-' '_'; do
    printf '%s\n' "$chart" | grep -qF -- "$c" || fail "no '$c' in the chart"
done
finish

what="column plot, C locale"
start 100 30 C
wait_for 'Which data column to plot \(1-6\) \?'
answer 1
question_on_line_25
shown=$(pane)
printf '%s\n' "$shown" | LC_ALL=C grep -q $'[\x80-\xff]' && fail "a byte above 127"
column_plot_labels "$shown"
printf '%s\n' "$shown" | grep -qE '(-+[+]){5}' || fail "no frequency axis with its ticks"
finish

# A 50 by 15 pane: the notice and the question in full, no picture, the cursor behind the
# question, every line within the pane.
small_pane_shows_notice_and_question() {
    wait_for 'too small'
    local shown joined cursor last lastline
    shown=$(pane)
    joined=$(printf '%s\n' "$shown" | tr -s ' \n' '  ')
    case "$joined" in
    *"$question"*) ;;
    *) fail "the question is not shown in full" ;;
    esac
    case "$joined" in
    *"80 columns and 24 lines"*"--plot-png"*) ;;
    *) fail "the notice does not give the size needed and --plot-png" ;;
    esac
    printf '%s\n' "$shown" | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' && fail "a picture was drawn"
    # Every line fits the pane: nothing the terminal had to cut or wrap.
    printf '%s\n' "$shown" | awk 'length($0) > 49 { exit 1 }' || fail "a line reaches the margin"
    # The cursor is behind the question's last line.
    cursor=$(tmux -L "$socket" display-message -p -t "$session" '#{cursor_x},#{cursor_y}')
    last=$(printf '%s\n' "$shown" | grep -n 'quit (5) ?' | cut -d: -f1)
    lastline=$(printf '%s\n' "$shown" | sed -n "${last}p")
    [ "$cursor" = "$(( ${#lastline} + 1 )),$(( last - 1 ))" ] || fail "the cursor is at $cursor"
    finish
}

what="Smith chart, 50 by 15"
start 50 15 C.UTF-8 --smith
small_pane_shows_notice_and_question

what="column plot, 50 by 15"
start 50 15 C.UTF-8
wait_for 'Which data column to plot \(1-6\) \?'
answer 1
small_pane_shows_notice_and_question

echo "PASS"
