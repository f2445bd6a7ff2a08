#pragma once
// A ring around the option that has the keyboard focus, its caption included: the panel's
// option buttons carry no text of their own, so the style draws no focus mark for them.

class QWidget;

namespace ovra {

// Watches every option button of `panel`; the rings are children of the option groups.
void installOptionFocusRings(QWidget& panel);

}  // namespace ovra
