// The calculator's pipe for the sulphide window: read, never changed.

#include "panel/OvraCalculatorCtl.h"
#include "sulphide/SulphideCalculatorCtl.h"

namespace ovra::sulphide {

// A run that succeeded leaves its results in the output boxes; an edit empties them at once
// and a failed run shows its error instead. Only in between do the engine's stored values
// belong to what the window shows.
std::optional<PipeValues> currentPipe(const OvraCalculatorCtl& panel) {
  if (panel.lastRunFailed()) return std::nullopt;
  bool resultsShown = false;
  for (int row = 0; row < OvraCalculatorCtl::kOutputRows; ++row)
    resultsShown = resultsShown || !panel.txtOutput(row).text().empty();
  if (!resultsShown) return std::nullopt;
  const OvraCalculatorCls& e = panel.engine();
  return PipeValues{static_cast<std::int16_t>(e.Formula()),
                    e.Diameter(),
                    e.Roughness(),
                    e.CoeffManning(),
                    e.Slope(),
                    e.Filling(),
                    e.KinematicViscosity()};
}

}  // namespace ovra::sulphide
