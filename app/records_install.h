#pragma once
// Keeping and sharing a calculation from the window: File ▸ Open, Save, Save As, recent
// files, Print and Export PDF; Edit ▸ Copy results; Help ▸ User guide and About.

namespace ovra {

class OvraCalculatorFrm;

// Adds the entries to the window's menus; the window owns what this creates.
void installRecords(OvraCalculatorFrm& window);

}  // namespace ovra
