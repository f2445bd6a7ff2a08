"""The calculator functions give the numbers, comments and errors of `ovra-calc batch --json`
for the same rows, bit for bit: random rows over every function, formula and mode."""

import io
import math

import numpy as np
import pytest

import ovra
from conftest import run_json_lines

ROWS = 10_000

# Given values drawn per row in display units, each one time in twenty far outside what the
# window takes, so that errors come from every check.
def _draw(low, high, wild_low, wild_high):
    def draw(rng, n):
        values = rng.uniform(low, high, n)
        wild = rng.random(n) < 0.05
        values[wild] = rng.uniform(wild_low, wild_high, int(wild.sum()))
        return values
    return draw


DRAWS = {
    "diameter": _draw(150, 2000, 0, 9000),
    "roughness": _draw(0.1, 3, -1, 30),
    "manning": _draw(70, 90, 0, 200),
    "slope": _draw(0.5, 40, -5, 2000),
    "filling": _draw(5, 100, -10, 200),
    "viscosity": _draw(1.0e-6, 1.5e-6, 0, 1e-3),
    "flow": _draw(1, 800, -50, 1e5),
    "sewer-type": lambda rng, n: rng.integers(0, 2, n).astype(float),
    "min-shear": _draw(0.5, 4, -1, 50),
}


def target_of(function):
    """The function's target as a keyword: {"flow": 1} or {"min_shear": 1} or {}."""
    name = ovra._ovra.target(ovra.FUNCTIONS.index(function))
    return {name.replace("-", "_"): 1} if name else {}


def offered_selections():
    """Every function, formula and mode (none: the default) the panel offers."""
    selections = []
    for function in ovra.FUNCTIONS:
        for formula in ovra.FORMULAS:
            for mode in (None, *ovra.MODES):
                try:
                    getattr(ovra, function.replace("-", "_"))(
                        formula=formula, mode=mode, **target_of(function))
                except (ValueError, TypeError):
                    continue
                selections.append((function, formula, mode))
    return selections


def inputs_of(function, formula, mode):
    """The given values the selection takes, found by asking for each on its own."""
    call = getattr(ovra, function.replace("-", "_"))
    taken = []
    for name in ovra._names.OFFERED[function]:
        arguments = {**target_of(function), name.replace("-", "_"): 1}
        try:
            call(formula=formula, mode=mode, **arguments)
        except ValueError:
            continue
        taken.append(name)
    return taken


def random_rows(rng):
    """Rows of every offered selection, each value given or (one time in five) left empty."""
    selections = offered_selections()
    picks = rng.integers(0, len(selections), ROWS)
    groups = []
    for index, (function, formula, mode) in enumerate(selections):
        n = int((picks == index).sum())
        values = {}
        for name in inputs_of(function, formula, mode):
            drawn = DRAWS[name](rng, n)
            if name != ovra._ovra.target(ovra.FUNCTIONS.index(function)):
                drawn[rng.random(n) < 0.2] = np.nan
            values[name] = drawn
        groups.append(((function, formula, mode), values))
    return groups


def batch_csv(groups, cell=repr):
    """The rows as a batch's CSV, each given value written by `cell`."""
    names = list(DRAWS)
    out = io.StringIO()
    out.write(",".join(["function", "formula", "mode", *names]) + "\n")
    for (function, formula, mode), values in groups:
        n = len(next(iter(values.values()))) if values else 0
        for row in range(n):
            cells = [function, formula, mode or ""]
            for name in names:
                v = values.get(name)
                cells.append("" if v is None or math.isnan(v[row]) else cell(float(v[row])))
            out.write(",".join(cells) + "\n")
    return out.getvalue()


def same(a, b):
    return (math.isnan(a) and b is None) or a == b


def test_random_rows_equal_the_batch_bit_for_bit(ovra_calc):
    groups = random_rows(np.random.default_rng(24))
    expected = iter(run_json_lines(ovra_calc, ["batch", "-", "--json", "--jobs", "4"],
                                   stdin=batch_csv(groups)))
    checked = 0
    for (function, formula, mode), values in groups:
        call = getattr(ovra, function.replace("-", "_"))
        result = call(formula=formula, mode=mode, threads=3,
                      **{k.replace("-", "_"): v for k, v in values.items()})
        for row in range(result.shape[0] if result.shape else 0):
            line = next(expected)
            by_name = {r["name"]: r["value"] for r in line["results"]}
            for name in result.names:
                got = float(getattr(result, name)[row])
                want = by_name.get(name.replace("_", "-"))
                assert same(got, want), (line, name, got, want)
            assert result.comments[row] == line["comments"], line
            assert result.error[row] == line["error"], line
            checked += 1
    assert checked == ROWS


def test_scalars_give_numpy_scalars_and_one_row_of_texts():
    result = ovra.flow_rate(diameter=400, slope=3.5, filling=60)
    assert result.shape == ()
    assert f"{result.flow:.2f}" == "95.09"
    assert result.error is None and isinstance(result.comments, list)
    assert math.isnan(result.diameter)  # a flow-rate run shows no diameter


def test_arrays_broadcast_to_one_shape():
    result = ovra.flow_rate(diameter=[[300], [400]], slope=[2, 3.5, 5], filling=60)
    assert result.flow.shape == (2, 3) and result.error.shape == (2, 3)
    single = ovra.flow_rate(diameter=400, slope=3.5, filling=60)
    assert result.flow[1, 1] == single.flow


def test_rows_with_the_same_comments_have_lists_of_their_own():
    result = ovra.flow_rate(diameter=[[300], [400]], slope=[2, 3.5, 5], filling=60, roughness=1)
    comments = result.comments
    assert comments.shape == (2, 3) and comments[0, 0]
    shown = list(comments[0, 0])
    comments[0, 0].append("a note of the user's")
    assert all(list(row) == shown for row in comments.flat[1:])


def test_a_failing_row_never_stops_the_others():
    result = ovra.diameter(flow=[50, -1, 80], slope=5, filling=80)
    assert result.error[0] is None and result.error[2] is None
    assert "diameter" in result.error[1]
    assert result.error_number[1] > 0x80040000
    assert np.isnan(result.diameter[1]) and result.diameter[0] > 0
    assert list(result.error_number[[0, 2]]) == [0, 0]


def test_a_row_without_its_target_gets_the_batch_error():
    result = ovra.diameter(flow=[50, np.nan], slope=5, filling=80)
    assert result.error[1] == "diameter needs a value in the flow column"


def test_threads_give_identical_outcomes():
    rng = np.random.default_rng(8)
    n = 20_000
    arguments = dict(flow=rng.uniform(1, 900, n), slope=rng.uniform(0.5, 30, n),
                     filling=rng.uniform(5, 100, n))
    one, eight = (ovra.diameter(threads=t, **arguments) for t in (1, 8))
    for name in one.names:
        np.testing.assert_array_equal(getattr(one, name), getattr(eight, name))
    assert list(one.comments) == list(eight.comments)
    assert list(one.error) == list(eight.error)


def test_another_language_gives_the_command_lines_texts(ovra_calc):
    """The language holds per process, so a German run goes to a process of its own."""
    import json
    import subprocess
    import sys
    script = ("import json, ovra; ovra.set_language('de'); "
              "r = ovra.diameter(flow=[50, -1], slope=0.2, filling=80); "
              "print(json.dumps([list(r.comments[0]), r.error[1]]))")
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                          check=True)
    comments, error = json.loads(done.stdout)
    expected = [run_json_lines(ovra_calc, ["batch", "-", "--json"], language="de",
                               stdin=f"function,flow,slope,filling\ndiameter,{q},0.2,80\n")[0]
                for q in (50, -1)]
    assert comments == expected[0]["comments"] and comments
    assert error == expected[1]["error"] and error


def test_the_interpreter_runs_on_while_rows_are_computed():
    """A long call leaves the interpreter lock free: Python code in another thread keeps
    running all along, which it could not if the call held the lock."""
    import threading
    import time
    n = 20_000
    done = threading.Event()
    worker = threading.Thread(target=lambda: (ovra.flow_rate(diameter=np.full(n, 400.0),
                                                             threads=1), done.set()))
    start = time.perf_counter()
    worker.start()
    ticks = [start]
    while not done.is_set():
        time.sleep(0.001)
        ticks.append(time.perf_counter())
    worker.join()
    took = time.perf_counter() - start
    assert max(np.diff(ticks)) < took / 2, (max(np.diff(ticks)), took)
