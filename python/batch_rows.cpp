/*
 * Turns the text cells of each table row into a RowRequest, runs it on a panel and stores the
 * outcome. The rows are shared out in chunks among workers that only read the cells and write to
 * one common outcome table, each through its own text pool. A RowRefusal thrown while reading or
 * running a row becomes that row's error, and the worker goes on with the next row.
 */
#include "python/batch_rows.h"

#include "panel/names.h"
#include "python/row_threads.h"
#include "texts/batch_texts.h"
#include "texts/command_line_texts.h"
#include "texts/texts.h"

namespace ovra::python {
namespace {

// Changes only the ASCII letters, whatever the locale; other bytes, such as those of UTF-8
// letters, pass through unchanged.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Joins the names in table order with a comma and a space between them, for the refusal that lists
// what a cell may hold.
template <typename Names, typename NameOf>
std::string choices(const Names& names, NameOf nameOf) {
  std::string list;
  for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(nameOf(entry));
  return list;
}

// The code of the name `cell` among `names`, in any case; raises RowRefusal with `unknown`.
template <typename Code, typename Names, typename NameOf>
Code codeOf(const Names& names, NameOf nameOf, const std::string& cell, CommandLineText unknown) {
  // Only the cell is lowered, so the names in the table must be in lower case to match. The
  // position found becomes the code, so each table must follow the order of its enum. The refusal
  // quotes the cell as it was written.
  const std::string name = lowerCase(cell);
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (nameOf(names[i]) == name) return static_cast<Code>(i);
  throw RowRefusal(formatText(text(unknown), {cell, choices(names, nameOf)}));
}

RowRequest requestOf(const BatchCells& cells, std::size_t row) {
  const auto same = [](std::string_view name) { return name; };
  RowRequest request;
  // An empty vector means the table has no such column, so it is tested before the row is indexed;
  // the formula and mode tests below do the same.
  if (cells.function.empty() || cells.function[row].empty())
    throw RowRefusal(std::string(text(BatchText::NoFunction)));
  request.function =
      codeOf<Function>(kFunctionNames, same, cells.function[row], CommandLineText::UnknownFunction);
  if (!cells.formula.empty() && !cells.formula[row].empty())
    request.formula = codeOf<Formula>(
        kFormulaNames, [](const FormulaName& n) { return n.option; }, cells.formula[row],
        CommandLineText::UnknownFormula);
  if (!cells.mode.empty() && !cells.mode[row].empty())
    request.mode = codeOf<Mode>(kModeNames, same, cells.mode[row], CommandLineText::UnknownMode);
  const std::optional<Field> target = targetOf(request.function);
  // A function without a target counts as satisfied from the start, so the refusal below
  // dereferences target only when there is one.
  bool targetGiven = !target;
  for (const auto& [field, column] : cells.given) {
    if (column[row].empty()) continue;
    request.given.push_back({field, column[row]});
    targetGiven = targetGiven || field == target;
  }
  if (!targetGiven)
    throw RowRefusal(formatText(text(BatchText::MissingTarget),
                                {functionName(request.function), fieldName(*target)}));
  return request;
}

}  // namespace

std::shared_ptr<RowOutcomes> runBatch(const BatchCells& cells, std::size_t rows, unsigned threads) {
  auto out = std::make_shared<RowOutcomes>(rows, true);
  ensureDisplayLanguage();  // chosen once, before any worker reads a text
  shareRows(rows, threads, [&](RowChunks& chunks) {
    // The panels, the outcome buffer and the pool are set up once per worker and reused for all
    // the rows it takes.
    StartedPanels& panels = threadPanels();
    RowOutcome shown;
    TextPool& pool = out->newPool();
    std::size_t begin = 0, end = 0;
    // Each chunk is half open: begin 0 and end 3 run rows 0, 1 and 2. The try sits inside the row
    // loop, so a refusal costs one row and not the rest of the chunk.
    while (chunks.next(begin, end))
      for (std::size_t row = begin; row < end; ++row) try {
          out->clear(row);
          panels.run(requestOf(cells, row), true, shown);
          storeOutcome(shown, row, pool, *out);
        } catch (const RowRefusal& refusal) {
          // The exception's text ends with this handler, so the pool, which belongs to the
          // outcome, has to hold the text that errors refers to.
          out->errors[row] = pool.intern(refusal.what());
        }
  });
  return out;
}

}  // namespace ovra::python
