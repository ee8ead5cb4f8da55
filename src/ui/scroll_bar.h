// The vertical scroll bar: a value between two bounds that the user sets with the bar's arrows,
// its track and its thumb. Code shows a value without running a handler; the user's change
// raises Change.
#pragma once

#include <QScrollBar>

namespace vh::ui {

class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    // The bar runs from `bottom` (at its lower end) to `top` (at its upper end); the arrows step
    // by 1, the track by `largeChange`.
    ScrollBar(QWidget* parent, int bottom, int top, int largeChange);

    // Shows the value (clamped to the bounds) and runs no handler.
    void showValue(int value);
    // The value shown, between the bounds.
    int shownValue() const;

  private:
    // A vertical bar has its minimum at the top: a bar whose higher bound is at the top runs on
    // the negated values, so its arrows and track move the way they point.
    int sign_ = 1;

  signals:
    // The user moved the bar to another value.
    void Change();
};

}  // namespace vh::ui
