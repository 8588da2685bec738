# The steps the terminal tests share, sourced by them. The test sets $socket (its tmux server)
# and $session (the pane the program runs in) and defines `fail MESSAGE`.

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
