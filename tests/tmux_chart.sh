#!/bin/bash
# Charts of whole files in a real terminal. tmux runs the file tools' chart:
#  - the Smith chart and a VSWR sweep at 80 by 24 and at 200 by 60 in a UTF-8 locale: the
#    chart fills the columns and all lines but the last, its first line still at the top of
#    the pane (nothing scrolled off), the readout whole beside or under it;
#  - a wire with 16 resonances at 80 by 24: at least 16 lines of chart, the readout cut
#    with a count of what it leaves out;
#  - in colour on the terminal (--color=auto), in none with NO_COLOR set, --color=never or
#    TERM=dumb;
#  - in the C locale: plain ASCII, the trace in characters the grid never uses.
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

# A 40 m end-fed wire from 1 to 30 MHz (an open 420-ohm line with loss, 12 ohm of ground):
# a resonance every 1.78 MHz or so, 16 in all.
python3 - "$work/wire.s1p" <<'PYTHON'
import cmath, math, sys
with open(sys.argv[1], "w") as out:
    out.write("# HZ S RI R 50\n")
    for i in range(1161):
        f = 1.0e6 + 25e3 * i
        gl = complex(0.0011 * math.sqrt(f / 1e6) / 40.0, 2 * math.pi * f / (3e8 * 0.95)) * 40.0
        z = 420.0 / cmath.tanh(gl) + 12.0
        g = (z - 50) / (z + 50)
        out.write(f"{f:.1f} {g.real:.12f} {g.imag:.12f}\n")
PYTHON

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
    for text in 'ant.s1p' '1 first 6.9 MHz' 'last 7.3 MHz' 'min 7.1 MHz' 'j0.5' '-j2'; do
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

what="16 resonances at 80 by 24"
run 80 24 "LC_ALL=C.UTF-8" --plot=smith wire.s1p
chart_lines=$(pane | python3 -c 'import sys; print(sum(any(0x2801 <= ord(c) <= 0x28FF for c in l) for l in sys.stdin.read().splitlines()))')
[ "$chart_lines" -ge 16 ] || fail "only $chart_lines lines of chart"
pane | grep -qE '\+[0-9]+ more' || fail "no count of the entries left out"
pane | grep -qF '+6 resonances not marked' || fail "no count of the resonances not marked"

what="a dumb terminal"
run 80 24 "LC_ALL=C.UTF-8 TERM=dumb" --plot=vswr ant.s1p
coloured && fail "colour on a dumb terminal"
pane | grep -qF 'Frequency (MHz)' || fail "no frequency axis"

what="ASCII in the C locale, no colour asked"
run 100 30 "LC_ALL=C" --plot=smith --color=never ant.s1p
pane | LC_ALL=C grep -q $'[\x80-\xff]' && fail "a byte above 127"
coloured && fail "colour with --color=never"
pane | grep -qF 'Smith chart' || fail "no heading"
# The trace in '=', which the grid never is drawn with.
run 100 30 "LC_ALL=C" --plot=smith --color=never --markers=none wire.s1p
[ "$(pane | tr -cd '=' | wc -c)" -ge 40 ] || fail "the trace is not drawn in its own characters"
echo "ok"
