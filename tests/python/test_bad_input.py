"""Bad arguments raise a TypeError or ValueError that names the argument; a value out of range
is an error of its row, as in a batch."""

import math

import numpy as np
import pytest

import ovra

CASES = [
    ("a typo of a given value", TypeError, "did you mean 'diameter'",
     lambda: ovra.flow_rate(diamter=400)),
    ("a value of another function", TypeError, "'flow'", lambda: ovra.flow_rate(flow=5)),
    ("a text for a number", TypeError, "diameter", lambda: ovra.flow_rate(diameter="400")),
    ("a ragged list", TypeError, "slope", lambda: ovra.flow_rate(slope=[1, [2, 3]])),
    ("shapes that do not broadcast", ValueError, r"diameter \(2,\), slope \(3,\)",
     lambda: ovra.flow_rate(diameter=[300, 400], slope=[1, 2, 3])),
    ("an unknown formula", ValueError, "formula='mx'", lambda: ovra.flow_rate(formula="mx")),
    ("a formula that is not a str", TypeError, "formula", lambda: ovra.flow_rate(formula=0)),
    ("an unknown mode", ValueError, "did you mean 'detailed'",
     lambda: ovra.flow_rate(mode="detail")),
    ("a box the formula does not show", ValueError, "roughness",
     lambda: ovra.flow_rate(formula="ms", roughness=1)),
    ("a function the formula does not offer", ValueError, "formula",
     lambda: ovra.roughness(formula="ms", flow=50)),
    ("a function the mode does not offer", ValueError, "mode",
     lambda: ovra.slope(mode="simple", flow=50)),
    ("the viscosity of the simple critical slope", ValueError, "viscosity",
     lambda: ovra.critical_slope(min_shear=1, mode="simple", viscosity=1.3e-6)),
    ("no target", TypeError, "flow=", lambda: ovra.diameter(slope=5)),
    ("no threads", ValueError, "threads", lambda: ovra.flow_rate(threads=0)),
    ("threads as a text", TypeError, "threads", lambda: ovra.flow_rate(threads="2")),
    ("an unknown language", ValueError, "language", lambda: ovra.flow_rate(language="xx")),
    ("a second language", ValueError, "already shows 'en'",
     lambda: ovra.flow_rate(language="de")),
    ("an unknown sulphide value", TypeError, "did you mean 'bod'",
     lambda: ovra.sulphide(bdo=300)),
    ("an unknown conduit", ValueError, "conduit", lambda: ovra.sulphide(conduit="open")),
]


@pytest.mark.parametrize("case,error,message,call", CASES, ids=[c[0] for c in CASES])
def test_bad_arguments_are_refused_by_name(case, error, message, call):
    with pytest.raises(error, match=message):
        call()


def test_values_the_window_refuses_are_row_errors():
    result = ovra.flow_rate(diameter=[400, 20, math.inf, 400], slope=3.5,
                            filling=[60, 60, 60, -5])
    assert result.error[0] is None and result.flow[0] > 0
    assert all(result.error[1:]) and np.isnan(result.flow[1:]).all()
    assert "diameter" in result.error[1] and result.error_number[1] > 0x80040000
    assert "inf" in result.error[2]
