#include "ui/label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/click.h"
#include "ui/widget_text.h"

namespace vh::ui {

Label::Label(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raiseClicks(*this, [this] { emit Click(); });
}

void Label::setCaption(std::string_view caption) {
    caption_ = caption;
    setText(toQString(caption));
    emit Change();
}

void Label::paintEvent(QPaintEvent* event) {
    // A kept face is for a caption alone: plain text, left to right, no picture.
    if (keepsFace_ && pixmap().isNull() && !text().isRightToLeft()) {
        QStyleOption option;
        option.initFrom(this);
        const KeptFace::Shown shown{
            static_cast<int>(option.state),
            static_cast<qint64>(alignment()) | static_cast<qint64>(wordWrap()) << 16 |
                static_cast<qint64>(frameStyle()) << 20 | static_cast<qint64>(margin()) << 40 |
                static_cast<qint64>(indent() & 0xff) << 48 |
                static_cast<qint64>(autoFillBackground()) << 56,
            text()};
        if (keptFace_.paint(*this, shown, [this](QPaintDevice& face) { drawFace(face); })) {
            return;
        }
    } else {
        keptFace_.forget();
    }
    QLabel::paintEvent(event);
}

void Label::drawFace(QPaintDevice& device) {
    // As the toolkit draws a plain text label: its ground when it fills it, its frame, its text
    // in the contents less the margin and the indent.
    QPainter painter(&device);
    painter.setFont(font());
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    if (autoFillBackground()) {
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    }
    drawFrame(&painter);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int shift = indent();
    if (shift < 0 && frameWidth() != 0) {
        shift = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    }
    if (shift > 0) {
        if (align & Qt::AlignLeft) {
            area.setLeft(area.left() + shift);
        }
        if (align & Qt::AlignRight) {
            area.setRight(area.right() - shift);
        }
        if (align & Qt::AlignTop) {
            area.setTop(area.top() + shift);
        }
        if (align & Qt::AlignBottom) {
            area.setBottom(area.bottom() - shift);
        }
    }
    QStyleOption option;
    option.initFrom(this);
    const int flags =
        static_cast<int>(align) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

void Label::copyLookFrom(const Label& other) {
    caption_ = other.caption_;
    setText(other.text());
    setFrameStyle(other.frameStyle());
    setAlignment(other.alignment());
    setWordWrap(other.wordWrap());
    setMargin(other.margin());
    setIndent(other.indent());
}

}  // namespace vh::ui
