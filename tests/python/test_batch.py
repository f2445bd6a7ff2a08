"""ovra.batch runs a table as `ovra-calc batch` runs the same rows of a CSV file."""

import io
import math
import subprocess

import numpy as np
import pandas as pd
import pytest

import ovra
from conftest import run_json_lines


def mixed_csv(rows):
    """Every function, formula and mode, with refused rows and rows the engine cannot solve."""
    lines = ["id,Function,formula,MODE,diameter,roughness,slope,filling,flow,min-shear,"
             "sewer-type,viscosity,Notes"]
    for i in range(rows):
        d, s, f = 150 + (i * 37) % 1800, 1 + (i * 7) % 40, 5 + (i * 11) % 95
        q, r, k = 1 + (i * 13) % 900, 1 + i % 9, i % 10
        lines.append([
            f"n{i},flow-rate,,,{d},,{s},{f},,,,,7",
            f"n{i},diameter,MS,,,,{s},{f},{q},,,,",
            f"n{i},filling,,detailed,{d},,{s},,{q},,,1.1e-06,",
            f"n{i},slope,,,{d},0.{r},,{f},{q},,,,",
            f"n{i},roughness,,,{d},,{s},{f},{q},,,,",
            f"n{i},critical-slope,,simple,{d},,,{f},,{r},{i % 2},1.2e-06,",
            f"n{i},flow-rate,,,{d}x,,,,,,,,",
            f"n{i},diameter,,,,,{s},{f},,,,,",
            f"n{i},roughness,ms,,{d},,{s},{f},{q},,,,",
            f"n{i},,,,{d},,,,,,,,",
        ][k])
    return "\n".join(lines) + "\n"


def test_rows_equal_the_batch(ovra_calc):
    text = mixed_csv(400)
    expected = run_json_lines(ovra_calc, ["batch", "-", "--json", "--keep", "ID", "--keep",
                                          "notes"], stdin=text)
    frame = pd.read_csv(io.StringIO(text), float_precision="round_trip", dtype={"id": str})
    out = ovra.batch(frame, keep=["ID", "notes"], threads=4)
    assert list(out["id"]) == list(frame["id"])
    for row, line in enumerate(expected):
        for result in ovra._names.RESULTS:
            want = {r["name"]: r["value"] for r in line["results"]}.get(result)
            got = out["out-" + result][row]
            assert (want is None and math.isnan(got)) or got == want, (line, result)
        for given in line["inputs"]:
            if given["name"] in out.columns and given["value"] is not None:
                if given["name"] == "viscosity" and line["mode"] == "simple":
                    continue  # the box shows the default, the column keeps its cell
                assert out[given["name"]][row] == given["value"], (line, given)
        assert out["messages"][row] == " | ".join(line["comments"])
        assert out["error"][row] == line["error"]
        if line["formula"]:
            assert out["formula"][row] == line["formula"]


def run_batch_csv(ovra_calc, text, keep, keep_unknown):
    """ovra-calc batch over `text` with the same keep options: (exit status, stdout, stderr)."""
    options = [arg for name in keep for arg in ("--keep", name)]
    options += ["--keep-unknown"] if keep_unknown else []
    done = subprocess.run([ovra_calc, "batch", "-", *options, "--lang", "en"], input=text,
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout, done.stderr


EARLIER_OUTPUT = ["function", "diameter"] + ["out-" + r for r in ovra._names.RESULTS] + [
    "messages", "error"]


# Header, keep=, keep_unknown=, and for a refused header what both messages name.
@pytest.mark.parametrize("header,keep,keep_unknown,named", [
    (["function", "diameter_mm"], [], False, "diameter"),
    (["function", "Slope J (mm/m)"], [], False, "slope"),
    (["function", "DN"], [], False, "diameter"),
    (["function", "sewer_type"], [], False, "sewer-type"),
    (["function", "diameter", "notes"], ["diameter_mm"], False, "diameter_mm"),
    (["function", "out-flow"], [], False, "out-flow"),
    (["function", "out-flow"], ["out-flow"], True, "out-flow"),
    (["function", "Slope", "slope"], [], False, "slope"),
    (["diameter"], [], False, "function"),
    (["function", " ID ", "notes"], ["id", "NOTES"], False, None),
    (["function", "id", "notes"], [], True, None),
    (EARLIER_OUTPUT, [], False, None),
])
def test_the_header_rules_are_the_command_lines(ovra_calc, header, keep, keep_unknown, named):
    cells = ["flow-rate" if name == "function" else "300" if name == "diameter" else "x"
             for name in header]
    status, stdout, stderr = run_batch_csv(
        ovra_calc, ",".join(header) + "\n" + ",".join(cells) + "\n", keep, keep_unknown)
    frame = pd.DataFrame([cells], columns=header)
    if named is None:
        assert status == 0, stderr
        out = ovra.batch(frame, keep=keep, keep_unknown=keep_unknown)
        written = pd.read_csv(io.StringIO(stdout), dtype=str, keep_default_na=False)
        assert list(out.columns) == list(written.columns)
        assert out["out-flow"][0] > 0 and out["messages"][0] == written["messages"][0]
        for name in header:
            if not name.startswith("out-") and name not in ("messages", "error", "diameter"):
                assert out[name][0] == written[name][0], name
        return
    assert status == 2 and (f"'{named}'" in stderr or f" {named}?" in stderr), stderr
    with pytest.raises(ValueError, match=f"'{named}'"):
        ovra.batch(frame, keep=keep, keep_unknown=keep_unknown)


def test_an_unknown_column_is_refused_with_how_to_keep_it():
    with pytest.raises(ValueError, match=r"unknown column 'kb \(mm\)': did you mean "
                                         r"'roughness'\? .*keep=\['kb \(mm\)'\]"):
        ovra.batch({"function": ["flow-rate"], "kb (mm)": [0.5]})


def test_a_dict_of_arrays_gives_a_dict_of_arrays():
    out = ovra.batch({"function": np.array(["flow-rate"] * 2), "diameter": [300, 400],
                      "node": ["a", "b"], "notes": ["", "x"]}, keep=["node", "notes"])
    assert list(out["node"]) == ["a", "b"] and list(out["notes"]) == ["", "x"]
    assert out["out-flow"][1] > out["out-flow"][0] > 0


@pytest.mark.parametrize("keep,keep_unknown", [
    ("id", False),  # a str alone would keep "i" and "d"
    ([3], False),
    (5, False),
    ([], "yes"),
])
def test_keep_options_of_the_wrong_type_are_refused(keep, keep_unknown):
    with pytest.raises(TypeError, match="keep"):
        ovra.batch({"function": ["flow-rate"], "id": ["a"]}, keep=keep,
                   keep_unknown=keep_unknown)


@pytest.mark.parametrize("frame,error", [
    ([["flow-rate"]], TypeError),
    ({"function": ["flow-rate"], "diameter": [300, 400]}, ValueError),
    ({"function": ["flow-rate"], 3: [1]}, TypeError),
])
def test_a_frame_that_is_not_a_table_is_refused(frame, error):
    with pytest.raises(error):
        ovra.batch(frame)
