/*
 * Passes a table's column names to the batch header reader and turns its answer into plain strings
 * for Python. Each column's role becomes one word, and a refusal becomes three strings: reason,
 * name and nearest known name. The two switches hold those words, so a new role or reason needs
 * its own case here.
 */
#include "python/header_roles.h"

#include "panel/names.h"
#include "records/batch_column_names.h"

namespace ovra::python {
namespace {

std::string roleName(const records::HeaderColumn& column) {
  using records::ColumnRole;
  switch (column.role) {
    case ColumnRole::Function:
      return std::string(records::kFunctionColumn);
    case ColumnRole::Formula:
      return std::string(records::kFormulaColumn);
    case ColumnRole::Mode:
      return std::string(records::kModeColumn);
    case ColumnRole::Input:
      return std::string(fieldName(column.field));
    case ColumnRole::PassThrough:
      return "pass";
    case ColumnRole::Dropped:
      break;
  }
  return "dropped";
}

// NoFunctionColumn leaves the switch and gets the final return, as would a reason without a case.
std::string reasonName(records::HeaderRefusal::Reason reason) {
  using Reason = records::HeaderRefusal::Reason;
  switch (reason) {
    case Reason::KeptColumnMissing:
      return "kept-missing";
    case Reason::RepeatedColumn:
      return "repeated";
    case Reason::ResultColumnName:
      return "result-name";
    case Reason::UnknownColumn:
      return "unknown";
    case Reason::NoFunctionColumn:
      break;
  }
  return "no-function";
}

}  // namespace

HeaderRoles headerRoles(std::vector<std::string> names, const records::KeptColumns& kept) {
  HeaderRoles out;
  std::vector<records::HeaderColumn> columns;
  if (const auto refusal = records::readBatchHeader(names, kept, columns))
    out.refusal = {reasonName(refusal->reason), refusal->name, std::string(refusal->nearest)};
  // This loop runs after a refusal too, so having no roles then depends on readBatchHeader leaving
  // columns empty.
  for (const records::HeaderColumn& column : columns) out.roles.push_back(roleName(column));
  return out;
}

}  // namespace ovra::python
