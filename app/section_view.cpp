/*
 * Keeps one picture and repaints it in full from that copy, so a repaint needs no model.
 */
#include "app/section_view.h"

#include <QPainter>

#include "app/section_painter.h"
#include "texts/pane_texts.h"

namespace ovra {

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
  setObjectName("sectionView");
  const std::string_view tip = text(PaneText::SectionTooltip);
  setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
  // The painter fills the whole rectangle first, so Qt can skip erasing the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionView::setPicture(curves::PipePicture picture) {
  picture_ = std::move(picture);
  update();
}

void SectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintSection(painter, QRectF(rect()), picture_, font(), palette());
}

}  // namespace ovra
