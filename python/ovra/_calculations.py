"""The six calculator functions, vectorised over numpy arrays."""

import inspect

import numpy as np

from . import _ovra
from ._arguments import (as_values, broadcast, flat, thread_count, unknown_keyword,
                         use_language)
from ._names import FORMULAS, FUNCTIONS, MODES, OFFERED, RESULTS, choice, python_name
from ._result import Result

_OPTIONS = ("formula", "mode", "language", "threads")

_UNITS = {"diameter": "mm", "roughness": "mm", "manning": "m^(1/3)/s", "slope": "mm/m",
          "filling": "%", "viscosity": "m²/s", "flow": "l/s", "sewer_type": "0 or 1",
          "min_shear": "N/m²"}


def calculate(function, arguments):
    """Runs `function` (a command-line name) over the broadcast `arguments`."""
    caller = python_name(function)
    options = {key: arguments.pop(key, None) for key in _OPTIONS}
    offered = {python_name(name): name for name in OFFERED[function]}
    for key in arguments:
        if key not in offered:
            raise unknown_keyword(caller, key, list(offered) + list(_OPTIONS))
    use_language(options["language"], caller)
    threads = thread_count(options["threads"], caller)
    formula = choice(_or_default(options["formula"], "pc"), FORMULAS, "formula", caller)
    mode = options["mode"]
    if mode is not None:
        choice(mode, MODES, "mode", caller)
    codes = (FUNCTIONS.index(function), FORMULAS.index(formula),
             -1 if mode is None else MODES.index(mode))
    values = {key: as_values(value, key, caller)
              for key, value in arguments.items() if value is not None}
    target = _ovra.target(codes[0])
    if target and python_name(target) not in values:
        raise TypeError(f"{caller}() needs {python_name(target)}=, the value it solves for")
    _check_selection(caller, (formula, mode), codes, values, offered)
    shape = broadcast(values, caller) if values else ()
    given = [(offered[key], flat(array, shape)) for key, array in values.items()]
    selection = [np.array([code], dtype=np.int16) for code in codes]  # the same for every row
    outcome = _ovra.run(*selection, given, threads)
    return Result(RESULTS, outcome, shape)


def _or_default(value, default):
    return default if value is None else value


def _check_selection(caller, chosen, codes, values, offered):
    refusal = _ovra.refusal(*codes, [])
    if refusal:
        raise ValueError(f"{caller}(): formula={chosen[0]!r}, mode={chosen[1]!r}: {refusal}")
    for key in values:
        refusal = _ovra.refusal(*codes, [offered[key]])
        if refusal:
            raise ValueError(f"{caller}(): {key}: {refusal}")


def _make(function, summary):
    name = python_name(function)
    inputs = [python_name(i) for i in OFFERED[function]]
    parameters = [inspect.Parameter(i, inspect.Parameter.KEYWORD_ONLY, default=None)
                  for i in inputs]
    parameters += [inspect.Parameter(o, inspect.Parameter.KEYWORD_ONLY, default=None)
                   for o in _OPTIONS]

    def run(**arguments):
        return calculate(function, arguments)

    given = "\n".join(f"    {i}: {_UNITS[i]}" for i in inputs)
    run.__name__ = run.__qualname__ = name
    run.__signature__ = inspect.Signature(parameters, return_annotation=Result)
    run.__doc__ = f"""{summary}

Given values, each a number or an array of numbers; the arrays broadcast together and a
value not given (or NaN in a row) takes the window's default:
{given}
formula: "pc" (Prandtl-Colebrook, default) or "ms" (Manning-Strickler).
mode: "simple" or "detailed"; by default simple where the function offers it.
language: the display language of comments and errors ("cs", "de", "en", "es", "fr",
    "nl", "pl"); chosen once per process.
threads: worker threads the rows are split over; by default, and at most, one per core.

Returns a Result: one array per result value, `.comments` and `.error` per row. A row
whose values the calculator refuses gets its error and the other rows go on."""
    return run


flow_rate = _make("flow-rate", "The flow rate (l/s) a partly filled pipe carries.")
diameter = _make("diameter", "The inside diameter (mm, whole mm) that carries a flow rate.")
filling = _make("filling", "The filling ratio (%) at which a pipe carries a flow rate.")
slope = _make("slope", "The slope (mm/m) at which a pipe carries a flow rate.")
roughness = _make("roughness",
                  "The operating roughness (mm) at which a pipe carries a flow rate.")
critical_slope = _make("critical-slope",
                       "The critical slope (mm/m) that keeps a minimum bottom shear stress.")
