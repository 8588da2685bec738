#!/usr/bin/env python3
"""Writes ant_coax.s1p: the dipole of ant.s1p as an analyser sees it at the shack end of
1.5 m of 50-ohm coax of velocity factor 0.66, taken as lossless, by the transmission-line
equation Zin = Zc (ZL + j Zc tan(beta l)) / (Zc + j ZL tan(beta l)), beta = 2 pi f / (V c).
`kelmora --line=1.5m,vf=0.66 ant_coax.s1p` gives the dipole back.

Usage: examples/make_ant_coax.py   (run from anywhere; writes beside itself)
"""
import cmath
import math
import os

C = 299792458.0
LENGTH_M = 1.5
VELOCITY_FACTOR = 0.66
ZC = 50.0
REFERENCE = 50.0


def through_line(gamma, hz):
    """The reflection at the line's near end of a load whose reflection is `gamma`."""
    zl = REFERENCE * (1 + gamma) / (1 - gamma)
    t = math.tan(2 * math.pi * hz * LENGTH_M / (VELOCITY_FACTOR * C))
    zin = ZC * (zl + 1j * ZC * t) / (ZC + 1j * zl * t)
    return (zin - REFERENCE) / (zin + REFERENCE)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    lines = [
        "! 40 m dipole of ant.s1p through 1.5 m of 50 ohm coax, vf 0.66, at its shack end",
        "! made from ant.s1p by make_ant_coax.py (the line taken as lossless)",
        "# MHZ S RI R 50",
    ]
    with open(os.path.join(here, "ant.s1p")) as source:
        for line in source:
            words = line.split()
            if not words or words[0][0] in "!#":
                continue
            mhz, re, im = (float(w) for w in words)
            gamma = through_line(complex(re, im), mhz * 1e6)
            lines.append(f"{words[0]} {gamma.real:.9f} {gamma.imag:.9f}")
    with open(os.path.join(here, "ant_coax.s1p"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
