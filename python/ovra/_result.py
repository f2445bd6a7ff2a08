"""Result objects: one numpy array per result value, the comments and the errors per row."""

import numpy as np

from ._names import python_name


def _shaped_objects(items, shape):
    """An object array of per-row items in `shape`; the item itself for a scalar."""
    return items[0] if shape == () else items.reshape(shape)


def _shaped(values, shape):
    array = values.reshape(shape)
    return array[()] if shape == () else array


class Result:
    """The outcome of a calculation over rows that broadcast to one shape.

    Every result value is an attribute holding a float64 array of that shape (a numpy
    scalar for scalar arguments), NaN where a row has no such value: `flow` (l/s),
    `velocity` (m/s), `diameter` (mm), `roughness` (mm), `slope` and `critical_slope`
    (mm/m), `filling` (%), `shear_stress` (N/m²), `wetted_perimeter` (m),
    `wetted_section` (m²), `hydraulic_radius` (m) and `reynolds` (-). `comments` holds
    each row's warnings and recommendations as a list of lines, `error` each row's error
    text or None, `error_number` the engine's error number (0x80040000 + catalogue text
    id) or 0 where the row failed otherwise or did not fail.
    """

    def __init__(self, names, outcome, shape):
        self._names = tuple(python_name(n) for n in names)
        self._outcome = outcome
        self._shape = tuple(shape)
        self._none = set()  # results no row has: made full of NaN when first read
        for name, values in zip(self._names, outcome.results):
            if values is None:
                self._none.add(name)
            else:
                setattr(self, name, _shaped(values, self._shape))
        self._comments = None
        self._errors = None

    def __getattr__(self, name):
        if name in self.__dict__.get("_none", ()):
            values = np.full(int(np.prod(self._shape, dtype=np.int64)), np.nan)
            setattr(self, name, _shaped(values, self._shape))
            return getattr(self, name)
        raise AttributeError(f"'Result' object has no attribute {name!r}")

    @property
    def names(self):
        """The names of the result values, in the batch's order."""
        return self._names

    @property
    def shape(self):
        return self._shape

    @property
    def comments(self):
        """Per row, the warnings and recommendations as a list of lines."""
        if self._comments is None:
            self._comments = _shaped_objects(self._outcome.comments(), self._shape)
        return self._comments

    @property
    def error(self):
        """Per row, None or the error's text."""
        if self._errors is None:
            self._errors = _shaped_objects(self._outcome.errors(), self._shape)
        return self._errors

    @property
    def error_number(self):
        """Per row, the engine's error number, or 0."""
        numbers = self._outcome.error_numbers.astype(np.int64) & 0xFFFFFFFF
        return _shaped(numbers, self._shape)

    def __repr__(self):
        return f"<ovra.Result of {self._shape or 'one row'}: {', '.join(self._names)}>"
