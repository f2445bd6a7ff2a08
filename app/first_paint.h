#pragma once
// Acts on the window's first paint for the developer options: saves a screenshot and
// prints the start-up figures, then ends the program. Does nothing without an option.

#include <QObject>

#include "app/launch_options.h"

class QWidget;

namespace ovra {

class FirstPaintProbe : public QObject {
  Q_OBJECT

 public:
  FirstPaintProbe(QWidget& window, LaunchOptions options);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void finish();

  QWidget& window_;
  LaunchOptions options_;
  bool painted_ = false;
};

}  // namespace ovra
