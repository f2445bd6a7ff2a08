// Fitting the captions to their labels: each on one line, condensed or a little smaller where
// the panel's font is too wide, and the captions of one option group all in the same form.

#include <QLabel>
#include <map>

#include "app/fitted_font.h"
#include "app/panel_view.h"

namespace ovra {
namespace {

bool isOptionCaption(const Control& control) { return control.name.rfind("lblOpt", 0) == 0; }

// The labels of one group share their size, so one step fits all of them.
void fitTogether(const std::vector<QLabel*>& labels) {
  QStringList captions;
  for (const QLabel* label : labels) captions << label->text();
  QFont base = labels.front()->parentWidget()->font();
  base.setBold(labels.front()->font().bold());
  const QFont fitted = fontAtStep(base, fitStep(base, captions, labels.front()->size()));
  for (QLabel* label : labels) label->setFont(fitted);
}

}  // namespace

void PanelView::fitCaptions() {
  if (!captionsChanged_) return;
  captionsChanged_ = false;
  std::map<std::string, std::vector<QLabel*>> groups;
  for (const Binding& binding : bindings_) {
    if (binding.control->kind != ControlKind::Label) continue;
    const Control& control = *binding.control;
    const std::string group = isOptionCaption(control) ? control.name : control.objectName();
    groups[group].push_back(static_cast<QLabel*>(binding.widget));
  }
  for (const auto& [group, labels] : groups) fitTogether(labels);
}

}  // namespace ovra
