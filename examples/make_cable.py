#!/usr/bin/env python3
"""Writes examples/cable.s1p: the reflection at the connector of a coaxial cable with a fault,
computed from the transmission-line formula, as a network analyser's time-domain sweep gives
it (f_k = k x 1 MHz, k = 1..500).

The cable: 10 m of 50-ohm line of velocity factor 0.66, crushed to 38 ohms over 60 cm from
4 m, open at the far end (the antenna disconnected). Its loss is that of a good cable, 0.15 dB
a metre at 500 MHz, rising as the square root of the frequency. Each section turns the
impedance at its far end into the one at its near end:

    Zin = Zc (ZL + Zc tanh(g l)) / (Zc + ZL tanh(g l)),   g = a + j 2 pi f / (vf c)

and the reflection at the connector is (Zin - 50) / (Zin + 50).

Usage: examples/make_cable.py [OUTPUT]   (default: cable.s1p beside this script)
"""
import cmath
import math
import os
import sys

C = 299792458.0
VF = 0.66
LOSS_DB_PER_METRE_AT_500MHZ = 0.15
# From the connector: (impedance in ohms, length in metres).
SECTIONS = [(50.0, 4.0), (38.0, 0.6), (50.0, 5.4)]
STEP_HZ = 1e6
POINTS = 500


def propagation(f):
    """The propagation constant of the line at f hertz, per metre."""
    alpha = LOSS_DB_PER_METRE_AT_500MHZ / (20.0 / math.log(10.0)) * math.sqrt(f / 500e6)
    return complex(alpha, 2.0 * math.pi * f / (VF * C))


def input_impedance(f):
    """The impedance at the connector: the open end brought back through every section."""
    z = None  # the open end
    for zc, length in reversed(SECTIONS):
        t = cmath.tanh(propagation(f) * length)
        z = zc / t if z is None else zc * (z + zc * t) / (zc + z * t)
    return z


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "cable.s1p")
    lines = [
        "! 10 m of 50-ohm coax (vf 0.66), crushed to 38 ohm over 60 cm from 4 m, open at the end",
        "! computed by examples/make_cable.py from the transmission-line formula",
        f"! a time-domain sweep: {POINTS} points from 1 MHz to {POINTS} MHz in steps of 1 MHz",
        "# MHZ S RI R 50",
    ]
    for k in range(1, POINTS + 1):
        f = k * STEP_HZ
        z = input_impedance(f)
        g = (z - 50.0) / (z + 50.0)
        lines.append(f"{k} {g.real:.6f} {g.imag:.6f}")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
