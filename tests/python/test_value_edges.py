"""Values no random row draws, given as numbers, against `ovra-calc batch --json` on their
shortest texts: zeros of both signs, the ends of the double range, infinities, and sewer
types that are not whole or neither 0 nor 1. The module hands the panel the numbers, the
batch their texts; numbers, comments, errors and refusals must be the same."""

import math

import numpy as np

import ovra
from conftest import run_json_lines
from test_calculations import batch_csv, inputs_of, same, target_of

EDGES = [0.0, -0.0, 5e-324, 1e-300, 1e-07, 0.1 + 0.2, 1e21, 1e300, np.finfo(float).max, -1.0,
         math.inf, -math.inf]
SEWER_TYPES = [0.0, 1.0, 0.4, 0.5, 1.5, 2.5, -0.5, -1.0, 40000.0, math.inf]
SELECTIONS = [("flow-rate", "pc", "detailed"), ("flow-rate", "ms", None),
              ("diameter", "pc", None), ("critical-slope", "pc", "detailed")]


def shortest(value):
    """The shortest text that reads back as `value`, as the module types it: "-1", not "-1.0"."""
    text = repr(value)
    return text[:-2] if text.endswith(".0") else text


def edge_rows():
    """Per selection, a row for each edge value in each box, the target given elsewhere."""
    groups = []
    for function, formula, mode in SELECTIONS:
        names = inputs_of(function, formula, mode)
        target = next(iter(target_of(function)), "").replace("_", "-")
        values = {name: [] for name in names}
        for name in names:
            for edge in SEWER_TYPES if name == "sewer-type" else EDGES:
                for other in names:
                    values[other].append(edge if other == name
                                         else (1.0 if other == target else math.nan))
        groups.append(((function, formula, mode),
                       {name: np.array(column) for name, column in values.items()}))
    return groups


def test_edge_values_equal_the_batch(ovra_calc):
    groups = edge_rows()
    expected = iter(run_json_lines(ovra_calc, ["batch", "-", "--json"], stdin=batch_csv(groups, shortest)))
    for (function, formula, mode), values in groups:
        result = getattr(ovra, function.replace("-", "_"))(
            formula=formula, mode=mode, **{k.replace("-", "_"): v for k, v in values.items()})
        for row in range(result.shape[0]):
            line = next(expected)
            by_name = {r["name"]: r["value"] for r in line["results"]}
            for name in result.names:
                assert same(float(getattr(result, name)[row]), by_name.get(name.replace("_", "-")))
            assert result.comments[row] == line["comments"], line
            assert result.error[row] == line["error"], line
