#include "app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/process_stats.h"
#include "texts/launch_texts.h"

namespace ovra {

FirstPaintProbe::FirstPaintProbe(QWidget& window, LaunchOptions options)
    : window_(window), options_(std::move(options)) {
  if (options_.exitAfterFirstPaint || !options_.screenshotFile.isEmpty())
    QCoreApplication::instance()->installEventFilter(this);
}

// Qt paints only the widgets that show, not a window its children cover, so the first paint
// event of any widget of the window counts. It arrives before the painting is done; act
// once the event loop is free.
bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == &window_) {
    painted_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, &FirstPaintProbe::finish);
  }
  return QObject::eventFilter(watched, event);
}

void FirstPaintProbe::finish() {
  int status = 0;
  if (options_.exitAfterFirstPaint) {
    const auto seconds = secondsSinceProcessStart();
    const auto peak = peakResidentMebibytes();
    // English in every language: scripts/measure-startup reads the figures.
    std::printf("first paint after %.3f s, peak memory %.1f MiB\n", seconds.value_or(-1),
                peak.value_or(-1));
  }
  if (!options_.screenshotFile.isEmpty() && !window_.grab().save(options_.screenshotFile, "PNG")) {
    const std::string message =
        formatText(text(LaunchText::ScreenshotNotWritten), {options_.screenshotFile.toStdString()});
    std::fprintf(stderr, "%s\n", message.c_str());
    status = 1;
  }
  QCoreApplication::exit(status);
}

}  // namespace ovra
