#!/usr/bin/env python3
"""Speed of the ovra Python module, timed side by side in one run:

- 1,000,000 flow-rate rows in one call, on one thread and on 8, against
  `ovra-calc batch --jobs 1` on the same rows (a CSV file of the same numbers);
- what the machine gives 8 threads at best: 8 interpreters computing the same rows on one
  thread each at the same moment, which share nothing but the machine;
- the module per pipe against a Python loop over python3-fluids' partly-full Manning
  evaluation (the wetted section from `fluids.A_partial_circle`, the velocity from
  `fluids.V_Manning`), when that library is installed.

Goals: one thread at least 3x faster than the batch on one job, 8 threads at least 6x faster
again; per pipe at least 50x faster than the fluids loop. Each time is the best of --repeat
rounds that run every contender once, and a call's time ends when it returns its result
(freeing it later is not counted).
Wall and CPU times and the load average are shown: on a busy machine other work stretches
the times.

    PYTHONPATH=build/release/python python3 bench/python_bench.py [--rows N] [--calc PATH]
"""

import argparse
import math
import os
import pathlib
import resource
import subprocess
import tempfile
import time

import numpy as np

import ovra

ROOT = pathlib.Path(__file__).resolve().parents[1]


def flow_rate_rows(n):
    """The rows scripts/bench-batch times: pipes of every size the window takes."""
    i = np.arange(n)
    return {"diameter": (150 + (i * 7) % 1850).astype(float),
            "roughness": np.round(0.1 + (i % 30) / 10, 2),
            "slope": np.round(0.5 + (i * 3) % 60 / 10, 1),
            "filling": np.round(10 + (i * 11) % 85, 1)}


def timed(run):
    """Wall and CPU seconds of `run()` in this process."""
    wall, cpu = time.perf_counter(), time.process_time()
    result = run()
    times = time.perf_counter() - wall, time.process_time() - cpu
    del result
    return times


def best_of(repeat, runs):
    """The best wall and CPU seconds of each of `runs` (name: function giving its times),
    each run once in every round, so that a change in the machine's load hits all alike."""
    best = {name: (math.inf, math.inf) for name in runs}
    for _ in range(repeat):
        for name, run in runs.items():
            best[name] = min(best[name], run())
    return best


def batch_file(rows, folder):
    path = pathlib.Path(folder) / "flow-rate.csv"
    names = list(rows)
    with open(path, "w") as out:
        out.write("function," + ",".join(names) + "\n")
        for values in zip(*(rows[name].tolist() for name in names)):
            out.write("flow-rate," + ",".join(repr(v) for v in values) + "\n")
    return path


def batch_time(calc, path):
    """Wall and CPU seconds of `ovra-calc batch --jobs 1` on `path`."""
    out = path.with_suffix(".out.csv")
    out.unlink(missing_ok=True)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    wall = time.perf_counter()
    done = subprocess.run([calc, "batch", str(path), "-o", str(out), "--jobs", "1"],
                          check=False, stderr=subprocess.DEVNULL)
    assert done.returncode in (0, 1), "ovra-calc batch failed"  # 1: some rows have errors
    wall = time.perf_counter() - wall
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


_ONE_THREAD = """
import sys, time
sys.path.insert(0, {bench!r})
import ovra
from python_bench import flow_rate_rows
ovra.set_language("en")
rows = flow_rate_rows({rows})
ovra.flow_rate(threads=1, **{{k: v[:1000] for k, v in rows.items()}})
print("ready", flush=True)
sys.stdin.readline()
wall = time.perf_counter()
ovra.flow_rate(threads=1, **rows)
print(time.perf_counter() - wall, flush=True)
"""


def side_by_side(processes, rows):
    """Wall seconds until the last of `processes` interpreters, started together, has
    computed `rows` rows on one thread."""
    import sys
    script = _ONE_THREAD.format(bench=str(ROOT / "bench"), rows=rows)
    children = [subprocess.Popen([sys.executable, "-c", script], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, text=True, env=os.environ)
                for _ in range(processes)]
    for child in children:
        assert child.stdout.readline().strip() == "ready"
    for child in children:
        child.stdin.write("go\n")
        child.stdin.flush()
    walls = [float(child.stdout.readline()) for child in children]
    for child in children:
        child.wait()
    return max(walls), math.nan


def fluids_loop(pipes):
    import fluids
    d, h, s, n = pipes
    flows = []
    for dd, hh, ss in zip(d, h, s):
        area = fluids.A_partial_circle(dd, hh)
        perimeter = dd * math.acos(1 - 2 * hh / dd)
        flows.append(area * fluids.V_Manning(area / perimeter, ss, n))
    return flows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--pipes", type=int, default=200_000, help="pipes of the fluids loop")
    parser.add_argument("--calc", default=str(ROOT / "build/release/cli/ovra-calc"))
    parser.add_argument("--repeat", type=int, default=3, help="runs of each, the best counts")
    args = parser.parse_args()
    ovra.set_language("en")
    rows = flow_rate_rows(args.rows)
    load = ", ".join(f"{x:.1f}" for x in os.getloadavg())
    print(f"{args.rows:,} flow-rate rows; {os.cpu_count()} cores, load average {load}")

    with tempfile.TemporaryDirectory() as folder:
        path = batch_file(rows, folder)
        best = best_of(args.repeat, {
            "batch": lambda: batch_time(args.calc, path),
            1: lambda: timed(lambda: ovra.flow_rate(threads=1, **rows)),
            8: lambda: timed(lambda: ovra.flow_rate(threads=8, **rows)),
            "apart": lambda: side_by_side(8, args.rows)})
    batch, one, eight, apart = best["batch"], best[1], best[8], best["apart"]
    print(f"  ovra-calc batch --jobs 1   {batch[0]:7.2f} s wall {batch[1]:7.2f} s CPU")
    print(f"  ovra.flow_rate threads=1   {one[0]:7.2f} s wall {one[1]:7.2f} s CPU   "
          f"{batch[0] / one[0]:5.2f}x the batch (wall), {batch[1] / one[1]:5.2f}x (CPU), "
          f"{one[1] / args.rows * 1e9:.0f} ns CPU per row")
    print(f"  ovra.flow_rate threads=8   {eight[0]:7.2f} s wall {eight[1]:7.2f} s CPU   "
          f"{one[0] / eight[0]:5.2f}x one thread (wall)")
    print(f"  8 interpreters, 1 thread   {apart[0]:7.2f} s wall{'':20}"
          f"{8 * one[0] / apart[0]:5.2f}x one thread: the machine's best for 8")
    result = ovra.flow_rate(threads=8, **rows)
    wall = time.perf_counter()
    result.comments, result.error
    print(f"  .comments and .error       {time.perf_counter() - wall:7.2f} s wall, read once")
    del result

    try:
        import fluids  # noqa: F401
    except ImportError:
        print("python3-fluids is not installed: no per-pipe comparison")
        return
    rng = np.random.default_rng(1)
    n = args.pipes
    d = rng.uniform(0.15, 2.0, n)
    filling = rng.uniform(0.1, 0.95, n)
    slope = rng.uniform(0.5, 40, n)
    pipes = (d.tolist(), (d * filling).tolist(), (slope / 1000).tolist(), 1 / 80)
    runs = {"loop": lambda: timed(lambda: fluids_loop(pipes))}
    for t in (1, ovra._arguments.cores()):
        runs[t] = lambda t=t: timed(lambda: ovra.flow_rate(
            diameter=d * 1000, slope=slope, filling=filling * 100, manning=80, formula="ms",
            threads=t))
    ours = best_of(args.repeat, runs)
    loop = ours.pop("loop")
    print(f"{n:,} pipes, Manning-Strickler")
    print(f"  python3-fluids loop        {loop[0] / n * 1e6:7.3f} µs per pipe")
    for t, (wall, cpu) in ours.items():
        print(f"  ovra.flow_rate threads={t:<3} {wall / n * 1e6:7.3f} µs per pipe   "
              f"{loop[0] / wall:6.1f}x faster, {cpu / n * 1e6:.3f} µs CPU per pipe")
    cores = max(ours)
    budget = loop[0] / n / 50 * cores * 1e9
    print(f"  50x faster would take {loop[0] / n / 50 * 1e9:.1f} ns per pipe: "
          f"{budget:.0f} ns CPU per pipe on {cores} threads")
    row = ours[1][1] / n * 1e9
    print(f"  the panel model's own row takes {row:.0f} ns CPU on one thread: "
          f"{row / budget:.1f}x what 50x would allow each pipe on {cores} threads")


if __name__ == "__main__":
    main()
