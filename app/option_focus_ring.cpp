#include "app/option_focus_ring.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

namespace ovra {
namespace {

constexpr int kRingWidth = 2;  // pixels
constexpr int kRingGap = 1;    // between the ring and what it surrounds, pixels
constexpr const char* kRingName = "optionFocusRing";

// Drawn over the option group; clicks pass through it to the option below.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* group) : QWidget(group) {
    setObjectName(kRingName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  void surround(const QRect& area) {
    const int margin = kRingWidth + kRingGap;
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal half = kRingWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
};

// Shows the ring of the button's group while the button has the focus.
class OptionFocusWatcher : public QObject {
 public:
  OptionFocusWatcher(QRadioButton& button, QLabel* caption)
      : QObject(&button), button_(button), caption_(caption) {
    button.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ring().surround(area());
    if (event->type() == QEvent::FocusOut) ring().hide();
    return false;
  }

 private:
  FocusRing& ring() {
    QWidget* group = button_.parentWidget();
    // One ring per group, made when the first of its buttons gets the focus.
    auto* ring = group->findChild<QWidget*>(kRingName, Qt::FindDirectChildrenOnly);
    return ring != nullptr ? *static_cast<FocusRing*>(ring) : *new FocusRing(group);
  }
  QRect area() const {
    QRect area = button_.geometry();
    if (caption_ == nullptr || caption_->parentWidget() != button_.parentWidget()) return area;
    // The caption's text, not the whole of its label.
    QRect text = caption_->geometry();
    text.setWidth(
        std::min(text.width(), caption_->fontMetrics().horizontalAdvance(caption_->text()) + 2));
    return area.united(text);
  }

  QRadioButton& button_;
  QLabel* caption_;
};

}  // namespace

// Each button's caption is the label named after it: "lblOptFunct_2" beside "optFunct_2".
void installOptionFocusRings(QWidget& panel) {
  for (QRadioButton* button : panel.findChildren<QRadioButton*>()) {
    const QString captionName = QStringLiteral("lblO") + button->objectName().mid(1);
    new OptionFocusWatcher(*button, panel.findChild<QLabel*>(captionName));
  }
}

}  // namespace ovra
