#!/bin/bash
# Charts of whole files in a real terminal. tmux runs the file tools' chart:
#  - the Smith chart and a VSWR sweep at 80 by 24 and at 200 by 60 in a UTF-8 locale: the
#    chart fills the columns and all lines but the last, its first line still at the top of
#    the pane (nothing scrolled off), the readout whole beside or under it;
#  - in colour on the terminal (--color=auto), in none with NO_COLOR set or --color=never;
#  - in the C locale: plain ASCII.
set -u
binary=$1
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: test skipped"
    exit 77
fi

socket="kelmora-tmux-chart-$$"
session=chart
work=$(mktemp -d)
cleanup() {
    tmux -L "$socket" kill-server 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
tmux -L "$socket" new-session -d -s keeper -x 80 -y 24 "sleep 600"

source "$(dirname "$0")/support/tmux_session.sh"

fail() {
    echo "FAIL ($what): $1"
    pane
    exit 1
}

cat > "$work/ant.s1p" <<'DATA'
! dipole on 40 m
# MHZ Z RI R 50
6.9 1.2 -0.8
7.0 1.2 -0.4
7.1 1.2 0.02
7.2 1.2 0.45
7.3 1.2 0.9
DATA

# run WIDTH HEIGHT ENVIRONMENT ARGS...: the chart in a new pane, waited for.
run() {
    local width=$1 height=$2 environment=$3
    shift 3
    tmux -L "$socket" kill-session -t "$session" 2>/dev/null
    tmux -L "$socket" new-session -d -s "$session" -x "$width" -y "$height" \
        "cd '$work' && $environment '$binary' $*; printf \"exit code %s\" \$?; sleep 60"
    wait_for 'exit code 0'
}

coloured() { tmux -L "$socket" capture-pane -e -p -t "$session" | grep -q $'\e\[38;5;'; }

for size in "80 24" "200 60"; do
    set -- $size
    width=$1 height=$2
    what="Smith chart at $width by $height"
    run "$width" "$height" "LC_ALL=C.UTF-8" --plot=smith ant.s1p
    first=$(pane | head -n 1)
    printf '%s\n' "$first" | grep -q 'Smith chart' || fail "the first line is not at the top"
    for text in 'ant.s1p' 'first  6.9 MHz' 'last  7.3 MHz' 'min VSWR' 'j0.5' '-j2'; do
        pane | grep -qF -- "$text" || fail "no '$text'"
    done
    [ "$(pane | wc -l)" -eq "$height" ] || fail "not $height lines"
    widest=$(pane | python3 -c 'import sys; print(max(len(l) for l in sys.stdin.read().splitlines()))')
    [ "$widest" -le "$width" ] || fail "a line wider than the pane"
    [ "$widest" -gt $((width * 3 / 4)) ] || fail "the chart does not fill the pane ($widest)"
    pane | python3 -c 'import sys; sys.exit(0 if any(0x2801 <= ord(c) <= 0x28FF for c in sys.stdin.read()) else 1)' ||
        fail "no braille"
    coloured || fail "no colour on a terminal"

    what="VSWR sweep at $width by $height without colour"
    run "$width" "$height" "LC_ALL=C.UTF-8 NO_COLOR=1" --plot=vswr --vswr=2 ant.s1p
    pane | head -n 1 | grep -q 'VSWR' || fail "the first line is not at the top"
    pane | grep -qF 'Frequency (MHz)' || fail "no frequency axis"
    coloured && fail "colour with NO_COLOR set"
done

what="ASCII in the C locale, no colour asked"
run 100 30 "LC_ALL=C" --plot=smith --color=never ant.s1p
pane | LC_ALL=C grep -q $'[\x80-\xff]' && fail "a byte above 127"
coloured && fail "colour with --color=never"
pane | grep -qF 'Smith chart' || fail "no heading"
echo "ok"
