#pragma once
// The rows of the calculator functions on values-only panels: each row's given values are
// typed as numbers and its results read back as numbers, with no number text made or read
// on the way, and every number, comment and error is the one a text run of the same row
// gives (panel/value_runs.h). One ValueRows per thread and call; the panels it runs on are
// the thread's, kept from call to call.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "python/panel_rows.h"
#include "python/started_panels.h"

namespace ovra::python {

class ValueRows {
 public:
  ValueRows(const RowSelections& selections, std::span<const GivenColumn> given, RowOutcomes& out);
  ~ValueRows();
  ValueRows(const ValueRows&) = delete;
  ValueRows& operator=(const ValueRows&) = delete;

  // Runs rows [begin, end) into the outcomes.
  void run(std::size_t begin, std::size_t end);

 private:
  static constexpr std::size_t kFieldCount = std::size(kFields);

  // A values-only copy of a started panel and what every row of its selection shares.
  struct Work {
    explicit Work(const OvraCalculatorCtl& started);

    // The started panel as typing into it leaves it, before the typed value: every row types
    // a value first, and that empties the output boxes and the messages box, so a row that
    // starts from here rather than from the started panel does not copy and empty them.
    OvraCalculatorCtl typing;
    OvraCalculatorCtl panel;                  // the row's
    std::int16_t mode = 0, formula = 0;       // the selection the panel shows
    std::array<int, kFieldCount> inputRow{};  // the shown input row of each field, or -1
    std::array<int, kOutputRows> column{};    // the result column of each shown output row,
                                              // or -1
    std::array<std::optional<std::string>, kFieldCount> refusal;  // of a value for the field
    std::bitset<kFieldCount> refused;                             // the fields with a refusal
  };

  // Where a selection's results go among this call's result columns.
  struct Places {
    std::vector<std::pair<int, std::size_t>> shown;  // each output row with a result column,
                                                     // and that column's place
    std::vector<std::size_t> unshown;                // of the columns no output row shows
  };

  // The panel and places of the last row's selection: rows of one selection mostly come
  // together.
  struct Selected {
    std::size_t key = StartedPanels::kSelections;  // none yet
    Work* work = nullptr;
    const Places* places = nullptr;
  };

  void runRow(std::size_t row);
  const Selected& selected(Function function, Formula formula, std::optional<Mode> mode);
  const Places& places(std::size_t key, const Work& work);
  using Works = std::array<std::unique_ptr<Work>, StartedPanels::kSelections>;
  // The calling thread's values-only copies of its started panels, made as rows need them.
  static Works& threadWorks();

  // The panel of the row's selection; raises RowRefusal for a selection the window does not
  // offer.
  Work& work(Function function, Formula formula, std::optional<Mode> mode);
  void store(const Work& work, const Places& places, std::size_t row);

  const RowSelections& selections_;
  std::span<const GivenColumn> given_;
  RowOutcomes& out_;
  TextPool& pool_;
  StartedPanels& panels_;
  Works& works_;
  std::array<std::optional<Places>, StartedPanels::kSelections> places_;
  Selected selected_;
  std::vector<std::pair<Field, double>> values_;  // room for a row's given values
  RowOutcome shown_;                              // of a row that gives no value
};

}  // namespace ovra::python
