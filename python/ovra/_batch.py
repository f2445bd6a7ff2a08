"""A batch over a table of rows, with the rules of `ovra-calc batch`."""

import math
from collections.abc import Mapping

import numpy as np

from . import _ovra
from ._arguments import thread_count, use_language
from ._names import (COMMENT_SEPARATOR, ERROR_COLUMN, FORMULAS, INPUTS, MESSAGES_COLUMN, MODES,
                     RESULT_PREFIX, RESULTS, nearest)

_SELECTION = ("function", "formula", "mode")
_BYTE_ORDER_MARK = "\ufeff"
# How close an unknown column name must come to a known one to be taken for its typo:
# "diamter" and "sewer_type" are, "node" and "notes" are not.
_TYPO_CUTOFF = 0.8


def _cell_text(cell):
    """A cell as the batch would read it from a file: empty for a missing value."""
    if cell is None or (isinstance(cell, (float, np.floating)) and math.isnan(cell)):
        return ""
    if isinstance(cell, (bool, np.bool_)):
        raise TypeError(f"batch(): a cell holds {cell!r}, not a number or a text")
    if isinstance(cell, (float, np.floating)):
        return repr(float(cell))  # the shortest text that reads back as the same double
    return str(cell).strip()


def _columns(frame):
    """The table's column names and a 1-D array per column."""
    try:
        import pandas as pd
    except ImportError:  # a dict of arrays needs no pandas
        pd = None
    if pd is not None and isinstance(frame, pd.DataFrame):
        names = list(frame.columns)
        arrays = [frame.iloc[:, i].to_numpy() for i in range(len(names))]
    elif isinstance(frame, Mapping):
        names = list(frame)
        arrays = [np.asarray(frame[name]) for name in names]
    else:
        raise TypeError("batch(): frame must be a pandas DataFrame or a dict of arrays, not "
                        f"{type(frame).__name__}")
    for name, array in zip(names, arrays):
        if not isinstance(name, str):
            raise TypeError(f"batch(): column names must be str, not {name!r}")
        if array.ndim != 1:
            raise ValueError(f"batch(): column {name!r} must be one-dimensional")
    lengths = {len(a) for a in arrays}
    if len(lengths) > 1:
        raise ValueError("batch(): the columns differ in length: "
                         + ", ".join(f"{n} {len(a)}" for n, a in zip(names, arrays)))
    return names, arrays, (lengths.pop() if lengths else 0)


def _roles(names):
    """Each column's role: a selection column, a given value, "pass" or "dropped"."""
    known = _SELECTION + INPUTS
    lowered = [name.removeprefix(_BYTE_ORDER_MARK).strip().lower() for name in names]
    roles = []
    for name, low in zip(names, lowered):
        if lowered.count(low) > 1:
            raise ValueError(f"batch(): the column {low!r} is named twice")
        if low in known:
            roles.append(low)
        elif low.startswith(RESULT_PREFIX) or low in (MESSAGES_COLUMN, ERROR_COLUMN):
            roles.append("dropped")  # an earlier batch's output, written anew
        elif nearest(low, known, _TYPO_CUTOFF):
            raise ValueError(f"batch(): unknown column {name!r}"
                             + nearest(low, known, _TYPO_CUTOFF)
                             + "; passing it through would drop its values")
        else:
            roles.append("pass")
    if "function" not in roles:
        raise ValueError("batch(): the table has no function column")
    return roles


def batch(frame, *, language=None, threads=None):
    """Runs every row of a table as `ovra-calc batch` runs the rows of a CSV file.

    frame: a pandas DataFrame or a dict of equally long arrays, whose columns are named as
    the batch's header: `function` (required), `formula` (pc, ms), `mode` (simple,
    detailed), the given values (`diameter`, `roughness`, `manning`, `slope`, `filling`,
    `viscosity`, `flow`, `sewer-type`, `min-shear`) and any others, which pass through.
    Names are taken in any case; a name close to a known one ("diamter", "sewer_type") is
    refused with a ValueError, as are a repeated name and a table without a function column.
    An empty cell (NaN, None, "") is a value not given; every row must give its function's
    target. A row the batch refuses (an unknown function, a value that is not a number, a
    box the selection does not show) gets the batch's error and the others go on.

    Returns a table of the same kind: the columns again (the input, formula and mode columns
    holding the values each calculation used), then `out-<result>` for every result value
    (NaN where none), `messages` (the comments joined by " | ") and `error` (None or the
    row's error). language and threads as for the calculator functions.
    """
    use_language(language, "batch")
    threads = thread_count(threads, "batch")
    names, arrays, rows = _columns(frame)
    roles = _roles(names)
    texts = {role: [_cell_text(c) for c in array] for role, array in zip(roles, arrays)
             if role not in ("pass", "dropped")}
    outcome = _ovra.run_batch(texts.get("function", []), texts.get("formula", []),
                              texts.get("mode", []),
                              [(name, texts[name]) for name in INPUTS if name in texts],
                              rows, threads)
    return _output(frame, names, roles, arrays, outcome)


def _output(frame, names, roles, arrays, outcome):
    ran = outcome.mode >= 0
    columns = {}
    for name, role, array in zip(names, roles, arrays):
        if role == "dropped":
            continue
        if role == "formula":
            array = np.where(ran, np.array(FORMULAS, dtype=object)[outcome.formula], array)
        elif role == "mode":
            array = np.where(ran, np.array(MODES, dtype=object)[outcome.mode], array)
        elif role in INPUTS:
            # A row that ran shows the value its box held; a box the selection does not
            # show, and the viscosity the simple critical slope does not take, its cell.
            used = outcome.used[INPUTS.index(role)]
            shown = ran & ~np.isnan(used)
            if role == "viscosity":
                shown &= ~((outcome.mode == 0) & _is_critical_slope(roles, arrays))
            if array.dtype.kind not in "iuf":
                used = used.astype(object)
            array = np.where(shown, used, array)
        columns[name] = array
    for i, name in enumerate(RESULTS):
        columns[RESULT_PREFIX + name] = outcome.results[i].copy()
    columns[MESSAGES_COLUMN] = np.array([COMMENT_SEPARATOR.join(c) for c in outcome.comments()],
                                        dtype=object)
    columns[ERROR_COLUMN] = np.array(outcome.errors(), dtype=object)
    try:
        import pandas as pd
        if isinstance(frame, pd.DataFrame):
            return pd.DataFrame(columns, index=frame.index)
    except ImportError:
        pass
    return columns


def _is_critical_slope(roles, arrays):
    array = arrays[roles.index("function")]
    return np.array([str(c).strip().lower() == "critical-slope" for c in array], dtype=bool)
