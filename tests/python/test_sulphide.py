"""The sulphide model gives what `ovra-calc sulphide --json` gives, bit for bit."""

import json
import math
import subprocess

import numpy as np
import pytest

import ovra

GRAVITY = {"diameter": (150, 1500), "slope": (0.5, 30), "filling": (5, 100),
           "length": (0, 5000), "bod": (0, 800), "temperature": (0, 40),
           "sulphide-in": (0, 3), "density": (1800, 2600), "cement": (0, 500), "cao": (0, 1)}
PRESSURE = {"diameter": (100, 800), "residence-time": (0, 20000), "bod": (0, 800),
            "temperature": (0, 40), "sulphide-in": (0, 3)}


def cli_outcome(ovra_calc, conduit, formula, given):
    args = [ovra_calc, "sulphide", "--json", "--lang", "en", "--conduit", conduit]
    if formula:
        args += ["--formula", formula]
    for name, value in given.items():
        args += [f"--{name}", repr(value)]
    done = subprocess.run(args, capture_output=True, text=True, check=False)
    assert done.returncode in (0, 1), done.stderr
    return json.loads(done.stdout)


CASES = [("gravity", "pc", GRAVITY | {"roughness": (0.1, 3)}),
         ("gravity", "ms", GRAVITY | {"manning": (70, 90)}),
         ("pressure", None, PRESSURE)]


@pytest.mark.parametrize("conduit,formula,ranges", CASES, ids=[c[0] + str(c[1]) for c in CASES])
def test_random_rows_equal_the_command_line(ovra_calc, conduit, formula, ranges):
    rng = np.random.default_rng(len(ranges))
    rows = 12
    values = {name: rng.uniform(low, high, rows) for name, (low, high) in ranges.items()}
    if conduit == "gravity":
        values["filling"][0] = 100  # a full pipe: no wall above the water
    result = ovra.sulphide(conduit=conduit, formula=formula,
                           **{k.replace("-", "_"): v for k, v in values.items()})
    for row in range(rows):
        given = {name: float(v[row]) for name, v in values.items()}
        expected = cli_outcome(ovra_calc, conduit, formula, given)
        by_name = {r["name"]: r["value"] for r in expected["results"]}
        for name in result.names:
            got = float(getattr(result, name)[row])
            want = by_name.get(name.replace("_", "-"))
            assert (math.isnan(got) and want is None) or got == want, (name, given)
        assert result.comments[row] == expected["comments"]
        assert result.error[row] == expected["error"]


def test_a_value_outside_the_model_is_a_row_error():
    result = ovra.sulphide(filling=50, length=500, temperature=[20, 45])
    assert result.error[0] is None and not math.isnan(result.corrosion_rate[0])
    assert "40" in result.error[1] and math.isnan(result.corrosion_rate[1])


def test_an_input_of_the_other_conduit_is_refused_by_name():
    with pytest.raises(ValueError, match="length"):
        ovra.sulphide(conduit="pressure", length=100)
    with pytest.raises(ValueError, match="manning"):
        ovra.sulphide(formula="pc", manning=80)
