/*
 * Wraps a vertical QScrollBar, negating values when the higher bound is at the top; showValue
 * blocks signals, so only the user's moves raise Change.
 */
#include "ui/scroll_bar.h"

#include <QSignalBlocker>
#include <algorithm>

#include "ui/form.h"

namespace vh::ui {

ScrollBar::ScrollBar(QWidget* parent, int bottom, int top, int largeChange)
    : QScrollBar(Qt::Vertical, parent) {
    // Bottom 0 and top 100 give sign -1 and range -100 to 0.
    sign_ = top > bottom ? -1 : 1;
    setRange(std::min(sign_ * top, sign_ * bottom), std::max(sign_ * top, sign_ * bottom));
    setSingleStep(1);
    setPageStep(largeChange);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QScrollBar::valueChanged, this,
            [this] { userEvent(this, [this] { emit Change(); }); });
}

void ScrollBar::showValue(int value) {
    const QSignalBlocker block(this);
    setValue(sign_ * value);
}

int ScrollBar::shownValue() const {
    return sign_ * value();
}

}  // namespace vh::ui
