// Draws the section of a partly filled pipe with the pane's own painter, as a PNG for the
// technical reference: the 400 mm pipe at 3.5 mm/m and 60 % filling of its first worked
// example, computed by the panel as the window computes it, on white paper. The labels and
// numbers follow the environment's language and number format, as in the program.
//   ovra-section-figure FILE

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdio>

#include "app/section_painter.h"
#include "app/system_number_locale.h"
#include "curves/pipe_picture.h"
#include "panel/OvraCalculatorCtl.h"
#include "texts/launch_texts.h"

namespace {

constexpr QSize kFigureSize{560, 300};  // pixels
constexpr int kFontPixels = 13;
constexpr int kDiameterRow = 0;
constexpr int kSlopeRow = 2;
constexpr int kFillingRow = 3;

ovra::curves::PipePicture workedExample() {
  ovra::OvraCalculatorCtl panel(ovra::systemNumberLocale());
  panel.Initialize();
  const ovra::NumberLocale& locale = panel.locale();
  panel.optMode_Click(ovra::Mode::Detailed);
  panel.typeInput(kDiameterRow, ovra::generalText(400, locale));
  panel.typeInput(kSlopeRow, ovra::generalText(3.5, locale));
  panel.typeInput(kFillingRow, ovra::generalText(60, locale));
  panel.txtInput_KeyPress(kFillingRow, ovra::OvraCalculatorCtl::kEnterKey);
  return ovra::curves::pipePicture(panel);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  QImage image(kFigureSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPalette palette = QApplication::palette();
  for (auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, Qt::black);
  QFont font = QApplication::font();
  font.setPixelSize(kFontPixels);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ovra::paintSection(painter, QRectF(QPointF(0, 0), QSizeF(kFigureSize)), workedExample(), font,
                       palette);
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    const std::string message =
        ovra::formatText(ovra::text(ovra::LaunchText::ScreenshotNotWritten), {argv[1]});
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  return 0;
}
