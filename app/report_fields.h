#pragma once
// File ▸ "Report details…": project, reach or manhole, engineer and revision of the window's
// calculation, each optional, printed at the head of the report and kept in its file.

#include "records/calculation.h"

class QWidget;

namespace ovra {

class OvraCalculatorFrm;

// The details of `window`'s calculation; empty ones where none were given.
records::ReportFields reportFieldsOf(const QWidget& window);
void setReportFields(QWidget& window, const records::ReportFields& fields);

// Adds the entry (object name "actionReportDetails") to the File menu before Print; its
// dialog ("reportDetails") has the boxes "reportProject", "reportReach", "reportEngineer" and
// "reportRevision".
void installReportFields(OvraCalculatorFrm& window);

}  // namespace ovra
