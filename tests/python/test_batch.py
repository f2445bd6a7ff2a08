"""ovra.batch runs a table as `ovra-calc batch` runs the same rows of a CSV file."""

import io
import math

import numpy as np
import pandas as pd
import pytest

import ovra
from conftest import run_json_lines


def mixed_csv(rows):
    """Every function, formula and mode, with refused rows and rows the engine cannot solve."""
    lines = ["id,Function,formula,MODE,diameter,roughness,slope,filling,flow,min-shear,"
             "sewer-type,viscosity,out-flow"]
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
    # ovra-calc copies the id only when asked, and refuses a lone result column such as
    # out-flow, which the module replaces: it reads the table without that column.
    without_result = "".join(line.rsplit(",", 1)[0] + "\n" for line in text.splitlines())
    expected = run_json_lines(ovra_calc, ["batch", "-", "--json", "--keep", "id"],
                              stdin=without_result)
    frame = pd.read_csv(io.StringIO(text), float_precision="round_trip", dtype={"id": str})
    out = ovra.batch(frame, threads=4)
    assert "out-flow" in out.columns and list(out.columns).count("out-flow") == 1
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


@pytest.mark.parametrize("header,message", [
    (["function", "diamter"], "did you mean 'diameter'"),
    (["function", "sewer_type"], "did you mean 'sewer-type'"),
    (["function", "Slope", "slope"], "'slope' is named twice"),
    (["diameter"], "no function column"),
])
def test_a_header_that_would_lose_values_is_refused(header, message):
    with pytest.raises(ValueError, match=message):
        ovra.batch({name: ["flow-rate"] for name in header})


def test_a_dict_of_arrays_gives_a_dict_of_arrays():
    out = ovra.batch({"function": np.array(["flow-rate"] * 2), "diameter": [300, 400],
                      "node": ["a", "b"], "notes": ["", "x"]})
    assert list(out["node"]) == ["a", "b"] and list(out["notes"]) == ["", "x"]
    assert out["out-flow"][1] > out["out-flow"][0] > 0


@pytest.mark.parametrize("frame,error", [
    ([["flow-rate"]], TypeError),
    ({"function": ["flow-rate"], "diameter": [300, 400]}, ValueError),
    ({"function": ["flow-rate"], 3: [1]}, TypeError),
])
def test_a_frame_that_is_not_a_table_is_refused(frame, error):
    with pytest.raises(error):
        ovra.batch(frame)
