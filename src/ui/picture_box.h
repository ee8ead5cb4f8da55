// The picture box: a focusable control whose face is a bitmap. Buttons and the windows'
// background boxes are picture boxes.
#pragma once

#include "ui/active_control.h"
#include "ui/bitmap.h"
#include "ui/click.h"

namespace vh::ui {

// The mouse button and shift state of a pointer event, as the handlers receive them: button 1
// left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; the position in twips.
struct Pointer {
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};

class PictureBox : public BitmapControl, public FocusEvents {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent);

    // Run by the window's active control.
    void gotFocus() override;
    void lostFocus() override;

    // A pointer move over the box (or, for a window's background box, over a disabled control
    // on the window itself), as one user event.
    void raiseMouseMove(const Pointer& pointer);

  signals:
    // One press and release inside the box raise MouseDown, MouseUp, then Click; the Click
    // comes also when the MouseUp has just disabled the box. A press dragged off the box is
    // cancelled: its release, away from the box, raises PressCancelled alone, and so does the
    // second release of a double click (whose press raises nothing).
    void MouseDown(int Button, int Shift, int X, int Y);
    void MouseMove(int Button, int Shift, int X, int Y);
    void MouseUp(int Button, int Shift, int X, int Y);
    void Click();
    void PressCancelled();
    void GotFocus();
    void LostFocus();

  protected:
    // What a picture button does itself before the window's handler of the same event runs.
    virtual void beforeMouseDown() {}
    virtual void beforeMouseMove() {}
    virtual void beforeMouseUp() {}
    virtual void beforePressCancelled() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    ClickGesture click_;
};

// Loads the bitmap file at the path into the button at once; the button takes its size.
void sPaintButton(BitmapControl& button, std::string_view path);

// The pointer of a mouse event in the handlers' terms; `at` in pixels of the receiving control.
Pointer pointerOf(const QMouseEvent& event, Qt::MouseButtons buttons);
Pointer pointerOf(const QMouseEvent& event, Qt::MouseButtons buttons, QPoint at);

}  // namespace vh::ui
