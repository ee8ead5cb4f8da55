// The image control: a bitmap that answers clicks but never takes the focus (cell radios, row
// locks, toggles, thumbnails, portraits).
#pragma once

#include "ui/bitmap.h"

namespace vh::ui {

class Image : public BitmapControl {
    Q_OBJECT
  public:
    explicit Image(QWidget* parent);

    // Pointer moves over the image raise MouseMove (and stop there); without it they are
    // dropped, as over a label.
    void setRaisesMouseMove(bool on);

    // The flat look (no border) or the 3D look (a raised border drawn over the picture's edge);
    // the size stays.
    void setLook3D(bool on);
    bool look3D() const;

  signals:
    void Click();
    void MouseMove(int Button, int Shift, int X, int Y);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool look3D_ = false;
};

}  // namespace vh::ui
