#pragma once
// The per-row Python objects of an outcome, made when they are first read: each row's
// comment lines as a list of its own and each row's error as a str or None, in a numpy array
// of objects. Rows mostly share a few texts, so every text is made into str objects once.

#include <pybind11/numpy.h>

#include <cstddef>
#include <functional>
#include <string>

namespace ovra::python {

// The kept text of row `row`: its comment lines joined by '\n', or its error; null or empty
// for none.
using RowText = std::function<const std::string*(std::size_t row)>;

// Per row, a new list of the lines of its text.
pybind11::array lineLists(std::size_t rows, const RowText& textOf);

// Per row, its text as a str, or None.
pybind11::array textsOrNone(std::size_t rows, const RowText& textOf);

}  // namespace ovra::python
