"""Reading keyword arguments: numbers and arrays that broadcast together, threads, language."""

import os

import numpy as np

from . import _ovra
from ._names import LANGUAGES, choice, nearest


def unknown_keyword(caller, name, known):
    return TypeError(f"{caller}() got an unexpected keyword argument {name!r}"
                     + nearest(name, known))


def as_values(value, argument, caller):
    """`value` (a number, a sequence or an array of numbers) as a float64 array."""
    try:
        array = np.asarray(value)
    except Exception as error:  # a ragged list, an object numpy cannot take
        raise TypeError(f"{caller}(): {argument} must be a number or an array of numbers: "
                        f"{error}") from None
    if array.dtype.kind == "O" and array.size:
        try:
            array = array.astype(float)
        except (TypeError, ValueError):
            pass
    if array.dtype.kind not in "iuf" and not (array.dtype.kind == "O" and not array.size):
        raise TypeError(f"{caller}(): {argument} must be a number or an array of numbers, "
                        f"not {type(value).__name__} of {array.dtype}")
    return array.astype(np.float64, copy=False)


def broadcast(arrays, caller):
    """The shape the named arrays broadcast to; a ValueError naming them when they do not."""
    try:
        return np.broadcast_shapes(*(a.shape for a in arrays.values()))
    except ValueError:
        shapes = ", ".join(f"{name} {a.shape}" for name, a in arrays.items())
        raise ValueError(f"{caller}(): the arrays do not broadcast together: {shapes}") from None


def flat(array, shape):
    """`array` broadcast to `shape`, as one contiguous row per element."""
    return np.ascontiguousarray(np.broadcast_to(array, shape).reshape(-1))


def cores():
    """The cores this process may run on."""
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


def thread_count(threads, caller):
    if threads is None:
        return cores()
    if isinstance(threads, bool) or not isinstance(threads, (int, np.integer)):
        raise TypeError(f"{caller}(): threads must be an int, not {type(threads).__name__}")
    if threads < 1:
        raise ValueError(f"{caller}(): threads must be 1 or more, not {threads}")
    return min(int(threads), cores())  # as the batch's --jobs: more than the cores run one each


def use_language(language, caller):
    """Chooses the display language, which holds for the whole process once chosen."""
    if language is None:
        return
    choice(language, LANGUAGES, "language", caller)
    if not _ovra.set_language(language):
        raise ValueError(
            f"{caller}(): language={language!r}, but this process already shows "
            f"{_ovra.display_language()!r}: the language is chosen once, by the first "
            f"calculation or ovra.set_language(), and holds until the process ends")
