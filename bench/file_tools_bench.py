#!/usr/bin/env python3
"""The file tools at scale, whole process, medians of several runs.

  - --to=5,8 on a 1 000 000-point .s1p: nanoseconds a point (target 250), its rows to
    /dev/null, to a file on disk, and to a new file by --output, which is synced to disk
    before it is put in place;
  - the same with each correction (--delay, a lossy --line of another impedance, --deembed of
    a fixture of 1 001 frequencies), runs taken in turns with the plain one: at most 1.2
    times its CPU time a point;
  - the peak resident memory of that run and of a 10 000 000-point one (target 16 MiB each);
  - 1 000 one-port files of 201 points, --report --json in one run (target 1 s), with the
    CPU time beside it to show the cores shared;
  - --report and --check on the 1 000 000-point file and on 1 000 000 points of random noise,
    whose reactance changes sign at every other point (target 0.5 s and 16 MiB each);
  - a 1 000 000-point chart: the Smith chart as a PNG and the VSWR as an SVG (target about
    1 s), and the Smith chart in the terminal;
  - --to=gd on the 1 000 000-point file: the rows of a whole-sweep figure through the
    pipeline's overlapping batches, nanoseconds a point beside --to=5,8;
  - --tdr of a 10 001-point time-domain sweep (target 50 ms) and of a 1 000 000-point one
    (target 3 s and 160 MiB), rows to /dev/null; --tdr --report and --tdr=bandpass of the
    million points.

Usage: bench/file_tools_bench.py BINARY   (RUNS=N for more or fewer runs of each)
"""
import cmath
import math
import os
import statistics
import subprocess
import sys
import tempfile

RUNS = int(os.environ.get("RUNS", "7"))
MIB = 1024 * 1024


def generate(path, points):
    """A sweep in Hz, S in MA against 50 ohms: the magnitudes and angles cover the chart."""
    program = (
        'BEGIN { print "! generated sweep"; print "# HZ S MA R 50";'
        " for (i = 0; i < n; i++)"
        ' printf "%d %.6f %.4f\\n", 1000000 + i * 1000, (i % 997) / 1000.0,'
        " (i % 3601) / 10.0 - 180 }"
    )
    with open(path, "w") as out:
        subprocess.run(["awk", "-v", f"n={points}", program], stdout=out, check=True)


def generate_random(path, points):
    """A sweep of noise: S in RI against 50 ohms, each part uniform in [-1, 1) (a fixed seed),
    so that X changes sign at about every other point and the VSWR crosses every limit."""
    program = (
        'BEGIN { srand(7); print "! random sweep"; print "# HZ S RI R 50";'
        " for (i = 0; i < n; i++)"
        ' printf "%d %.6f %.6f\\n", 1000000 + i * 1000, 2 * rand() - 1, 2 * rand() - 1 }'
    )
    with open(path, "w") as out:
        subprocess.run(["awk", "-v", f"n={points}", program], stdout=out, check=True)


def generate_time_domain(path, points):
    """A time-domain sweep, f_k = k x 100 kHz: two reflections, 6 m and 13.4 m down a cable."""
    program = (
        'BEGIN { print "! generated time-domain sweep"; print "# HZ S RI R 50";'
        " pi = 3.141592653589793;"
        " for (k = 1; k <= n; k++) { f = k * 100000; a = -2 * pi * f * 40e-9;"
        " b = -2 * pi * f * 90e-9;"
        ' printf "%.0f %.6f %.6f\\n", f, 0.2 * cos(a) + 0.5 * cos(b),'
        " 0.2 * sin(a) + 0.5 * sin(b) } }"
    )
    with open(path, "w") as out:
        subprocess.run(["awk", "-v", f"n={points}", program], stdout=out, check=True)


def generate_antennas(folder, count, points):
    """`count` dipole-like one-ports of `points` points each, resonant across 7.0 to 7.5 MHz."""
    names = []
    for f in range(count):
        name = os.path.join(folder, f"ant{f:04d}.s1p")
        resonance = 7.0 + (f % 50) / 100.0
        lines = [f"! antenna {f}", "# MHZ Z RI R 50"]
        for i in range(points):
            mhz = 6.5 + i * 0.005
            r = 0.8 + (f % 17) / 50.0 + 0.1 * (mhz - resonance)
            x = 8.0 * (mhz - resonance) / resonance * 10.0
            lines.append(f"{mhz:.3f} {r:.5f} {x:.5f}")
        with open(name, "w") as out:
            out.write("\n".join(lines) + "\n")
        names.append(name)
    return names


def run_once(args, output):
    """Runs the program once: wall seconds, CPU seconds, peak resident bytes, exit code; through
    the runner built beside it (bench/whole_process/peak_run.cpp)."""
    peak_run = os.path.join(os.path.dirname(args[0]), "kelmora_peak_run")
    result = subprocess.run([peak_run, output] + args, capture_output=True, text=True,
                            check=True)
    wall, cpu, peak_kib, code = result.stdout.split()
    return float(wall), float(cpu), int(peak_kib) * 1024, int(code)


def measure(args, output, runs=RUNS, codes=(0,), written=None):
    """Medians of wall and CPU time and the highest peak memory over `runs` runs, standard
    output to `output`; the file `written` (the run's own output file) removed before each."""
    walls, cpus, peaks = [], [], []
    for _ in range(runs):
        for path in (output, written):
            if path is not None and path != os.devnull and os.path.exists(path):
                os.remove(path)
        wall, cpu, peak, code = run_once(args, output)
        if code not in codes:
            sys.exit(f"{' '.join(args)}: exit status {code}")
        walls.append(wall)
        cpus.append(cpu)
        peaks.append(peak)
    return statistics.median(walls), statistics.median(cpus), max(peaks)


def measure_in_turns(arg_sets, output, runs=RUNS):
    """Medians of wall and CPU time of each argument list, the lists run in turns so that a
    change in the machine's load falls on all of them alike."""
    walls = [[] for _ in arg_sets]
    cpus = [[] for _ in arg_sets]
    for _ in range(runs):
        for k, args in enumerate(arg_sets):
            wall, cpu, _, code = run_once(args, output)
            if code != 0:
                sys.exit(f"{' '.join(args)}: exit status {code}")
            walls[k].append(wall)
            cpus[k].append(cpu)
    return [(statistics.median(w), statistics.median(c)) for w, c in zip(walls, cpus)]


def generate_fixture(path):
    """A fixture across the big sweep (1 MHz to 1.001 GHz, 1 001 frequencies): 10 cm of
    slightly lossy 60-ohm line between 50-ohm ports, S in RI from its chain matrix."""
    lines = ["! bench fixture", "# HZ S RI R 50"]
    for i in range(1001):
        f = 1e6 + i * 1e6
        gl = complex(0.01 * math.sqrt(f / 1e8), 2 * math.pi * f * 0.1 / (0.7 * 299792458.0))
        zc, r = 60.0, 50.0
        a, b, c = cmath.cosh(gl), zc * cmath.sinh(gl), cmath.sinh(gl) / zc
        den = a * r + b + c * r * r + a * r
        s = [(a * r + b - c * r * r - a * r) / den, 2 * r / den, 2 * r / den,
             (-a * r + b - c * r * r + a * r) / den]
        lines.append(" ".join([repr(f)] + [f"{x.real!r} {x.imag!r}" for x in s]))
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def verdict(value, target):
    return "met" if value <= target else "not met"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    with open("/proc/loadavg") as load:
        print("File tools; load average before the run:", " ".join(load.read().split()[:3]))
    with tempfile.TemporaryDirectory() as work:
        big = os.path.join(work, "big.s1p")
        huge = os.path.join(work, "huge.s1p")
        noise = os.path.join(work, "noise.s1p")
        generate(big, 1_000_000)
        generate_random(noise, 1_000_000)
        many_folder = os.path.join(work, "many")
        os.mkdir(many_folder)
        many = generate_antennas(many_folder, 1000, 201)
        # The files on disk before the clock starts: their write-back would take the cores.
        os.sync()
        out = os.path.join(work, "out")
        rows = []

        wall, cpu, peak = measure([binary, "--to=5,8", big], os.devnull)
        per_point = wall / 1_000_000 * 1e9
        rows.append(("--to=5,8, 1 000 000 points: per point",
                     f"{per_point:.0f} ns (CPU {cpu / 1e6 * 1e9:.0f} ns)", "250 ns",
                     verdict(per_point, 250)))
        rows.append(("  its peak memory", f"{peak / MIB:.1f} MiB", "16 MiB",
                     verdict(peak, 16 * MIB)))
        wall, _, _ = measure([binary, "--to=5,8", big], out)
        rows.append(("  standard output to a file on disk", f"{wall / 1e6 * 1e9:.0f} ns",
                     "250 ns", verdict(wall / 1e6 * 1e9, 250)))
        wall, _, _ = measure([binary, "--to=5,8", "--output=" + out, big], os.devnull,
                             written=out)
        rows.append(("  --output (the new file synced to disk)", f"{wall / 1e6 * 1e9:.0f} ns",
                     "-", "the disk's time"))

        fixture = os.path.join(work, "fixture.s2p")
        generate_fixture(fixture)
        corrections = (["--delay=1ns"], ["--line=1.5m,z0=75,loss=0.5dB@100MHz"],
                       ["--deembed=" + fixture])
        timings = measure_in_turns(
            [[binary, "--to=5,8", big]] + [[binary, "--to=5,8"] + c + [big] for c in corrections],
            os.devnull)
        plain_wall, plain_cpu = timings[0]
        # The cost of a point is its CPU time, which the machine's load disturbs least (both
        # cores are kept busy, so the wall time follows it on a quiet machine); the wall
        # time's ratio stands beside it.
        for c, (wall, cpu) in zip(corrections, timings[1:]):
            ratio = cpu / plain_cpu
            rows.append((f"  with {c[0].split('=')[0]}: per point, against none",
                         f"CPU {cpu / 1e6 * 1e9:.0f} ns, {ratio:.2f}x "
                         f"(wall {wall / 1e6 * 1e9:.0f} ns, {wall / plain_wall:.2f}x)",
                         "1.2x", verdict(ratio, 1.2)))

        wall, cpu, _ = measure([binary, "--report", "--json"] + many, out)
        rows.append(("1 000 files of 201 points, --report --json",
                     f"{wall:.3f} s (CPU {cpu:.3f} s)", "1 s", verdict(wall, 1.0)))

        wall, cpu, _ = measure([binary, "--to=5,8"] + many, out)
        rows.append(("1 000 files of 201 points, --to=5,8 to one CSV",
                     f"{wall:.3f} s (CPU {cpu:.3f} s)", "-", ""))

        for name, sweep in (("", big), (" of random noise", noise)):
            for args, what, codes in (
                (["--report"], "--report", (0,)),
                (["--report", "--json"], "--report --json", (0,)),
                (["--check=vswr<=2@1M:2G", "--check=x>=0@1M:2G"], "--check", (0, 1)),
            ):
                wall, _, peak = measure([binary] + args + [sweep], out, codes=codes)
                rows.append((f"{what}, 1 000 000 points{name}",
                             f"{wall:.3f} s ({peak / MIB:.1f} MiB)", "0.5 s, 16 MiB",
                             verdict(wall, 0.5) if peak <= 16 * MIB else "not met"))

        for args, what, output in (
            (["--plot=smith"], "Smith chart as PNG", "chart.png"),
            (["--plot=vswr"], "VSWR as SVG", "chart.svg"),
        ):
            chart = os.path.join(work, output)
            wall, _, peak = measure([binary] + args + ["--output=" + chart, big], os.devnull,
                                    runs=max(3, RUNS // 2), written=chart)
            rows.append((f"chart, 1 000 000 points: {what}",
                         f"{wall:.3f} s ({peak / MIB:.0f} MiB)", "about 1 s",
                         verdict(wall, 1.0)))
        wall, _, _ = measure([binary, "--plot=smith", "--color=never", big], out,
                             runs=max(3, RUNS // 2))
        rows.append(("chart, 1 000 000 points: Smith chart in text", f"{wall:.3f} s",
                     "about 1 s", verdict(wall, 1.0)))

        wall, cpu, _ = measure([binary, "--to=gd", big], os.devnull)
        rows.append(("--to=gd, 1 000 000 points: per point",
                     f"{wall / 1e6 * 1e9:.0f} ns (CPU {cpu / 1e6 * 1e9:.0f} ns)", "-", ""))

        tdr_small = os.path.join(work, "tdr_small.s1p")
        tdr_big = os.path.join(work, "tdr_big.s1p")
        generate_time_domain(tdr_small, 10_001)
        generate_time_domain(tdr_big, 1_000_000)
        os.sync()
        wall, cpu, _ = measure([binary, "--tdr", tdr_small], os.devnull)
        rows.append(("--tdr, 10 001 points", f"{wall * 1e3:.1f} ms (CPU {cpu * 1e3:.1f} ms)",
                     "50 ms", verdict(wall, 0.05)))
        wall, cpu, peak = measure([binary, "--tdr", tdr_big], os.devnull, runs=max(3, RUNS // 2))
        rows.append(("--tdr, 1 000 000 points", f"{wall:.3f} s (CPU {cpu:.3f} s)", "3 s",
                     verdict(wall, 3.0)))
        rows.append(("  its peak memory", f"{peak / MIB:.1f} MiB", "160 MiB",
                     verdict(peak, 160 * MIB)))
        wall, _, peak = measure([binary, "--tdr", "--report", tdr_big], os.devnull,
                                runs=max(3, RUNS // 2))
        rows.append(("--tdr --report, 1 000 000 points", f"{wall:.3f} s ({peak / MIB:.0f} MiB)",
                     "-", ""))
        wall, _, peak = measure([binary, "--tdr=bandpass", tdr_big], os.devnull,
                                runs=max(3, RUNS // 2))
        rows.append(("--tdr=bandpass, 1 000 000 points", f"{wall:.3f} s ({peak / MIB:.0f} MiB)",
                     "-", ""))

        # Last, as it takes a while to write: memory only.
        generate(huge, 10_000_000)
        _, _, peak = measure([binary, "--to=5,8", huge], os.devnull, runs=1)
        rows.insert(4, ("--to=5,8, 10 000 000 points: peak memory", f"{peak / MIB:.1f} MiB",
                        "16 MiB", verdict(peak, 16 * MIB)))

    width = max(len(r[0]) for r in rows)
    value_width = max(len(r[1]) for r in rows)
    print(f"{'what':<{width}}  {'median':<{value_width}}  target")
    for what, value, target, met in rows:
        print(f"{what:<{width}}  {value:<{value_width}}  {target}" +
              ("" if target == "-" else f" ({met})"))
    print(f"medians of {RUNS} runs ({max(3, RUNS // 2)} for the charts and the million-point "
          "time domain); "
          f"{os.cpu_count()} cores")


if __name__ == "__main__":
    main()
