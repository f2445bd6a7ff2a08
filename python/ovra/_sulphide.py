"""The engine's sulphide build-up and pipe-wall corrosion model, vectorised."""

import inspect

import numpy as np

from . import _ovra
from ._arguments import (as_values, broadcast, flat, thread_count, unknown_keyword,
                         use_language)
from ._names import FORMULAS, SULPHIDE_INPUTS, SULPHIDE_RESULTS, choice, python_name
from ._result import Result

_CONDUITS = ("gravity", "pressure")
_OPTIONS = ("conduit", "formula", "language", "threads")


class SulphideResult(Result):
    """The outcome of the sulphide model over rows that broadcast to one shape.

    One float64 array per result, NaN where a row has none: `residence_time` (s),
    `sulphide_limit` and `sulphide_out` (mg/l), `flux_atmosphere` and `flux_pipe_wall`
    (g/m²/h), `alkalinity` (-) and `corrosion_rate` (mm/yr); a pressure line has only its
    residence time, outlet concentration and alkalinity. `comments` holds each row's
    warnings, `error` the first error of a row (a value outside the model's range, a result
    the engine cannot compute) or None.
    """

    @property
    def error_number(self):
        raise AttributeError("the sulphide model reports errors by their text only")


def _or_default(value, default):
    return default if value is None else value


def sulphide(**arguments):
    """Sulphide build-up, sulphide fluxes and pipe-wall corrosion.

    conduit: "gravity" (default, the partly filled pipe over its length) or "pressure"
    (running full, for its residence time). formula: "pc" or "ms" (gravity line).
    Given values, numbers or arrays that broadcast together, the engine's defaults where
    not given (or NaN in a row): diameter (mm); gravity line: roughness (mm, pc), manning
    (ms), slope (mm/m), filling (%), viscosity (m²/s, pc), length (m); pressure line:
    residence_time (s); both: bod (mg/l), temperature (°C), sulphide_in (mg/l), density
    and cement (kg/m³), cao (-). language and threads as for the calculator functions.

    Returns a SulphideResult. The engine's default filling of 100 % is a full pipe, which
    has no wall above the water: give filling below 100 for the flux to the wall and the
    corrosion rate.
    """
    caller = "sulphide"
    options = {key: arguments.pop(key, None) for key in _OPTIONS}
    known = {python_name(name): name for name in SULPHIDE_INPUTS}
    for key in arguments:
        if key not in known:
            raise unknown_keyword(caller, key, list(known) + list(_OPTIONS))
    use_language(options["language"], caller)
    threads = thread_count(options["threads"], caller)
    conduit = _CONDUITS.index(choice(_or_default(options["conduit"], "gravity"), _CONDUITS,
                                     "conduit", caller))
    formula_given = options["formula"] is not None
    formula = FORMULAS.index(choice(_or_default(options["formula"], "pc"), FORMULAS, "formula",
                                    caller))
    if formula_given and conduit != 0:
        raise ValueError(f"{caller}(): formula: a pressure line runs full and has no formula")
    values = {key: as_values(value, key, caller)
              for key, value in arguments.items() if value is not None}
    for key in values:
        refusal = _ovra.sulphide_refusal(known[key], conduit, formula)
        if refusal:
            raise ValueError(f"{caller}(): {key}: {refusal}")
    shape = broadcast(values, caller) if values else ()
    rows = int(np.prod(shape, dtype=np.int64))
    given = [(known[key], flat(array, shape)) for key, array in values.items()]
    outcome = _ovra.run_sulphide(conduit, formula, given, rows, threads)
    return SulphideResult(SULPHIDE_RESULTS, outcome, shape)


sulphide.__signature__ = inspect.Signature(
    [inspect.Parameter(name, inspect.Parameter.KEYWORD_ONLY, default=None)
     for name in _OPTIONS[:2] + tuple(python_name(i) for i in SULPHIDE_INPUTS) + _OPTIONS[2:]],
    return_annotation=SulphideResult)
