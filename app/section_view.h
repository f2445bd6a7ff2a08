#pragma once
// The section of the pipe in the pane: paints the picture it was last given.

#include <QWidget>

#include "curves/pipe_picture.h"

namespace ovra {

class SectionView : public QWidget {
  Q_OBJECT

 public:
  explicit SectionView(QWidget* parent = nullptr);

  void setPicture(curves::PipePicture picture);
  const curves::PipePicture& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  curves::PipePicture picture_;
};

}  // namespace ovra
