#pragma once
// The worked examples of the technical reference as data: each example is a table that
// follows a marker line "<!-- checked example: NAME -->", one row per value, with the columns
// role, quantity, key (in backticks) and value. Roles: "choice" (function, formula, mode, or
// the sulphide window's conduit), "given" (typed into a box, display units), "shown" (a
// result box's text, or `messages`), "step" (an intermediate value, SI units unless its row
// says otherwise). A translation names the roles and "none" in its own language and writes
// its numbers with its own decimal separator.

#include <string>
#include <vector>

namespace ovra::docs {

struct ExampleRow {
  std::string role;
  std::string quantity;
  std::string key;
  std::string value;
  int line = 0;  // in the document, from 1
};

// How one translation of the reference writes its tables.
struct Dialect {
  std::string choice = "choice", given = "given", shown = "shown", step = "step";
  std::string none = "none";  // the messages box without an entry
  char decimalSeparator = '.';
};

struct WorkedExample {
  std::string name;
  int line = 0;
  std::vector<ExampleRow> rows;
};

// The examples of `markdown` in their order, with the roles and "none" of `dialect` read as
// the English ones. Throws std::runtime_error naming the line for a marker without a table,
// a row that does not have the four columns or a role that is none of the four.
std::vector<WorkedExample> readExamples(const std::string& markdown, const Dialect& dialect);

// The whole file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

// The number a document writes ("0.1657", "2.6046E+05", "-3") and the half unit of its last
// written digit, the most by which the value it stands for may differ from it.
struct WrittenNumber {
  double value = 0;
  double halfUnit = 0;
};
// Throws std::runtime_error for a text that is not such a number.
WrittenNumber writtenNumber(std::string text, char decimalSeparator = '.');

}  // namespace ovra::docs
