#include "python/batch_rows.h"

#include <stdexcept>

#include "cli/batch_columns.h"
#include "cli/usage_error.h"
#include "python/row_threads.h"
#include "texts/texts.h"

namespace ovra::python {
namespace {

constexpr std::string_view kSource = "frame";  // what the batch's messages call the table

cli::BatchColumns columnsOf(const std::vector<std::string>& header) {
  try {
    return cli::BatchColumns(header, kSource);
  } catch (const cli::UsageError& refusal) {
    throw std::invalid_argument(refusal.what());
  }
}

std::string roleName(cli::BatchColumns::Role role) {
  using Role = cli::BatchColumns::Role;
  switch (role) {
    case Role::Function:
      return "function";
    case Role::Formula:
      return "formula";
    case Role::Mode:
      return "mode";
    case Role::Input:
      return "input";
    case Role::PassThrough:
      return "pass";
    case Role::Dropped:
      return "dropped";
  }
  return "pass";
}

}  // namespace

std::vector<std::string> batchColumnRoles(const std::vector<std::string>& header) {
  std::vector<std::string> roles;
  for (const auto& column : columnsOf(header).columns()) roles.push_back(roleName(column.role));
  return roles;
}

std::shared_ptr<RowOutcomes> runBatch(const std::vector<std::string>& header,
                                      const std::vector<std::vector<std::string>>& cells,
                                      unsigned threads) {
  const cli::BatchColumns columns = columnsOf(header);
  if (cells.size() != header.size())
    throw std::invalid_argument("a column of cells for every name of the header");
  const std::size_t rows = cells.empty() ? 0 : cells.front().size();
  for (const auto& column : cells)
    if (column.size() != rows) throw std::invalid_argument("columns of different lengths");
  auto out = std::make_shared<RowOutcomes>(rows, true);
  ensureDisplayLanguage();  // chosen once, before any worker reads a text
  splitRows(rows, threads, [&](std::size_t begin, std::size_t end) {
    cli::StartedPanels panels;
    cli::CalcOutcome calc;
    std::vector<std::string> row(header.size());
    TextPool& pool = out->newPool();
    for (std::size_t r = begin; r < end; ++r) {
      for (std::size_t c = 0; c < header.size(); ++c) row[c] = cells[c][r];
      try {
        panels.run(columns.request(row, row.size()), true, calc);
        storeOutcome(calc, r, pool, *out);
      } catch (const cli::UsageError& refusal) {
        out->errors[r] = pool.intern(refusal.what());
      }
    }
  });
  return out;
}

}  // namespace ovra::python
