#include "ui/scroll_bar.h"

#include <QSignalBlocker>

#include "ui/form.h"

namespace vh::ui {

ScrollBar::ScrollBar(QWidget* parent, int bottom, int top, int largeChange)
    : QScrollBar(Qt::Vertical, parent) {
    setRange(std::min(bottom, top), std::max(bottom, top));
    // A vertical bar has its minimum at the top; the higher bound goes there when it is `top`.
    setInvertedAppearance(top > bottom);
    setInvertedControls(false);
    setSingleStep(1);
    setPageStep(largeChange);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QScrollBar::valueChanged, this,
            [this] { userEvent(this, [this] { emit Change(); }); });
}

void ScrollBar::showValue(int value) {
    const QSignalBlocker block(this);
    setValue(value);
}

}  // namespace vh::ui
