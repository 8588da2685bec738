# The steps the terminal tests share, sourced by them. The test sets $socket (its tmux server)
# and $session (the pane the program runs in) and defines `fail MESSAGE`.

# The question after a plot.
question='Recall data (RET), store (2), start fresh (4) or quit (5) ?'

pane() { tmux -L "$socket" capture-pane -p -t "$session"; }

# Waits until a line of the pane matches the extended regular expression (about 30 s, for a
# loaded machine).
wait_for() {
    for _ in $(seq 300); do
        pane | grep -qE -- "$1" && return 0
        sleep 0.1
    done
    fail "the pane never showed /$1/"
}

# Types one answer and its line end.
answer() {
    tmux -L "$socket" send-keys -t "$session" -l -- "$1"
    tmux -L "$socket" send-keys -t "$session" Enter
}

# From the first question: new data in R/X (notation 5) with outputs 3 and 1, MHz, a table of
# three points (R, X at 100, 200 and 300 MHz), and plot (1) in the result menu.
type_table_and_plot() {
    wait_for 'Enter new data \(1\) or read file \(2\) \?'
    answer 1
    wait_for 'Formats of input'
    answer 5,3,1
    wait_for 'Frequency in MHz'
    answer M
    wait_for 'Compute single entry'
    answer 1
    wait_for '^ {6}1$'
    answer 100,20,5
    wait_for '^ {6}2$'
    answer 200,50,0
    wait_for '^ {6}3$'
    answer 300,35,-5
    wait_for '^ {6}4$'
    answer 999
    wait_for 'Change \(RET\), plot \(1\), store \(2\)'
    answer 1
}

# The question after a plot stands alone on line 25, the cursor behind it.
question_on_line_25() {
    wait_for 'Recall data \(RET\), store \(2\), start fresh \(4\) or quit \(5\) \?'
    local line25 cursor
    line25=$(pane | sed -n 25p)
    [ "$line25" = "$question" ] || fail "line 25 is '$line25'"
    cursor=$(tmux -L "$socket" display-message -p -t "$session" '#{cursor_x},#{cursor_y}')
    [ "$cursor" = "$(( ${#question} + 1 )),24" ] || fail "the cursor is at $cursor"
}

# The column plot of the typed table as text on the pane $1: the heading R/Ohm down the
# first column, the unit label and a frequency and a value label.
column_plot_labels() {
    local heading
    heading=$(printf '%s\n' "$1" | head -5 | LC_ALL=C cut -c1 | tr -d '\n')
    [ "$heading" = "R/Ohm" ] || fail "the heading reads '$heading'"
    printf '%s\n' "$1" | grep -qF 'F/MHz-->' || fail "no unit label"
    printf '%s\n' "$1" | grep -qF '200.0' || fail "no frequency label 200.0"
    printf '%s\n' "$1" | grep -qF '50.0' || fail "no value label 50.0"
}

# Answers 5 after a plot: the run stops with exit code 0.
finish() {
    answer 5
    wait_for 'Stop - Program terminated\.'
    wait_for 'exit code 0'
}
