"""ovra: the Marlith hydraulic calculator for partly filled circular sewer pipes.

Every calculation is one run of the calculator window's own panel model, so the numbers,
their rounding, the warnings and the errors are the window's, and equal those of
`ovra-calc batch --json` for the same row. Values are in the window's units: mm, l/s, mm/m
and %.

    >>> import ovra
    >>> r = ovra.flow_rate(diameter=[300, 400], slope=3.5, filling=60)
    >>> r.flow, r.velocity, r.comments, r.error

Functions, one per calculator function, named as on the command line:
    flow_rate, diameter, filling, slope, roughness, critical_slope
Over a table of rows, with the rules of `ovra-calc batch`:
    batch(frame, keep=[...], keep_unknown=False)
The sulphide build-up and pipe-wall corrosion model:
    sulphide(...)
The display language of comments and errors (once per process):
    set_language(iso), language()

Arguments are numbers or numpy arrays that broadcast together; the rows are computed with
the interpreter lock released, split over `threads=` worker threads (one per core by
default), with the same results for any count.
"""

from . import _ovra
from ._batch import batch
from ._calculations import (critical_slope, diameter, filling, flow_rate, roughness,
                            slope)
from ._names import FORMULAS, FUNCTIONS, LANGUAGES, MODES
from ._result import Result
from ._sulphide import SulphideResult, sulphide
from ._arguments import use_language as _use_language

__all__ = ["flow_rate", "diameter", "filling", "slope", "roughness", "critical_slope",
           "batch", "sulphide", "set_language", "language", "Result", "SulphideResult",
           "FUNCTIONS", "FORMULAS", "MODES", "LANGUAGES"]


def set_language(iso):
    """Chooses the display language ("cs", "de", "en", "es", "fr", "nl", "pl") for the rest
    of the process. Without it, the first calculation takes the user's language from
    LANGUAGE, LC_ALL, LC_MESSAGES or LANG. A ValueError when another one is chosen already."""
    _use_language(iso, "set_language")


def language():
    """The display language of comments and errors, choosing it now if none is chosen yet."""
    return _ovra.display_language()
