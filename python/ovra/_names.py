"""The names the module shares with the command line, taken from the compiled core."""

import difflib

from . import _ovra

_TABLE = _ovra.names()

#: The calculator's functions, as the command line names them.
FUNCTIONS = tuple(_TABLE["functions"])
#: The flow laws: Prandtl-Colebrook and Manning-Strickler.
FORMULAS = tuple(_TABLE["formulas"])
#: The modes of the panel.
MODES = tuple(_TABLE["modes"])
#: The display languages, by their ISO 639-1 names.
LANGUAGES = tuple(_TABLE["languages"])

#: Given values and results as the batch names them ("sewer-type") ...
INPUTS = tuple(_TABLE["inputs"])
RESULTS = tuple(_TABLE["results"])
SULPHIDE_INPUTS = tuple(_TABLE["sulphide_inputs"])
SULPHIDE_RESULTS = tuple(_TABLE["sulphide_results"])
#: The columns a batch adds after the input columns: "out-<result>", then these two.
RESULT_PREFIX = _TABLE["result_prefix"]
MESSAGES_COLUMN = _TABLE["messages_column"]
ERROR_COLUMN = _TABLE["error_column"]
COMMENT_SEPARATOR = _TABLE["comment_separator"]
#: ... and the given values each function takes.
OFFERED = {name: tuple(inputs) for name, inputs in _TABLE["offered"].items()}


def python_name(name):
    """A command-line name as a Python identifier: "sewer-type" becomes "sewer_type"."""
    return name.replace("-", "_")


def nearest(name, known, cutoff=0.6):
    """' (did you mean x?)' for the known name closest to `name`, or ''."""
    match = difflib.get_close_matches(str(name), list(known), n=1, cutoff=cutoff)
    return f" (did you mean {match[0]!r}?)" if match else ""


def choice(value, known, argument, caller):
    """`value` when it is one of `known`; else a TypeError or ValueError naming `argument`."""
    if not isinstance(value, str):
        raise TypeError(f"{caller}(): {argument} must be a str, one of {', '.join(known)}; "
                        f"got {type(value).__name__}")
    if value not in known:
        raise ValueError(f"{caller}(): {argument}={value!r} is not one of {', '.join(known)}"
                         + nearest(value, known))
    return value
