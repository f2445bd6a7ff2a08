"""A batch over a table of rows, with the rules of `ovra-calc batch`."""

import math
from collections.abc import Mapping

import numpy as np

from . import _ovra
from ._arguments import thread_count, use_language
from ._names import (COMMENT_SEPARATOR, ERROR_COLUMN, FORMULAS, INPUTS, MESSAGES_COLUMN, MODES,
                     RESULT_PREFIX, RESULTS)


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


def _kept_names(keep):
    """The names of `keep=` as a list of str; None keeps none."""
    if keep is None:
        return []
    if isinstance(keep, str):
        raise TypeError(f"batch(): keep must be a list of column names, not the str {keep!r}; "
                        f"write keep=[{keep!r}]")
    try:
        names = list(keep)
    except TypeError:
        raise TypeError("batch(): keep must be a list of column names, not "
                        f"{type(keep).__name__}") from None
    for name in names:
        if not isinstance(name, str):
            raise TypeError(f"batch(): keep holds {name!r}, not a column name (str)")
    return names


def _refusal(reason, name, nearest, names):
    """The ValueError for a header the batch refuses."""
    if reason == "kept-missing":
        return ValueError(f"batch(): keep names {name!r}, but the table has no such column "
                          f"(its columns: {', '.join(map(repr, names))})")
    if reason == "repeated":
        return ValueError(f"batch(): the column {name!r} is named twice")
    if reason == "result-name":
        return ValueError(f"batch(): the column {name!r} has the name of a column the batch "
                          "writes; rename it (an earlier batch's output, with all its result "
                          "columns, is read with them written anew)")
    if reason == "unknown":
        return ValueError(f"batch(): unknown column {name!r}: did you mean {nearest!r}? (to "
                          f"copy it to the output as it is, give keep=[{name!r}] or "
                          "keep_unknown=True)")
    return ValueError("batch(): the table has no 'function' column")


def _roles(names, keep, keep_unknown):
    """Each column's role, by the command line's header rules: a selection column, a given
    value, "pass" (kept) or "dropped" (an earlier batch's result column)."""
    if not isinstance(keep_unknown, bool):
        raise TypeError("batch(): keep_unknown must be True or False, not "
                        f"{type(keep_unknown).__name__}")
    roles, refusal = _ovra.batch_header(names, _kept_names(keep), keep_unknown)
    if refusal is not None:
        raise _refusal(*refusal, names)
    return roles


def batch(frame, *, keep=(), keep_unknown=False, language=None, threads=None):
    """Runs every row of a table as `ovra-calc batch` runs the rows of a CSV file.

    frame: a pandas DataFrame or a dict of equally long arrays, whose columns are named as
    the batch's header: `function` (required), `formula` (pc, ms), `mode` (simple,
    detailed) and the given values (`diameter`, `roughness`, `manning`, `slope`, `filling`,
    `viscosity`, `flow`, `sewer-type`, `min-shear`), in any case, blanks around them ignored.
    The header rules are those of `ovra-calc batch`: any other column is refused with a
    ValueError naming the known column it most likely means ("diameter_mm", "DN" and the
    window's captions mean `diameter`), since computing every row from a default would be
    silently wrong, unless it is kept: keep=["id", ...] (any case) or keep_unknown=True for
    every such column, which then passes through as it is. The `out-*`, `messages` and `error`
    columns are taken only all together, as an earlier batch wrote them, and written anew; one
    of those names alone is refused. So are a repeated name, a kept name the table lacks and a
    table without a function column.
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
    roles = _roles(names, keep, keep_unknown)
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
    for name, values in zip(RESULTS, outcome.results):
        columns[RESULT_PREFIX + name] = values.copy()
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
