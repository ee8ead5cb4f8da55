#include "ui/label.h"

#include <QMouseEvent>

#include "ui/form.h"
#include "ui/widget_text.h"

namespace vh::ui {

Label::Label(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(std::string_view caption) {
    caption_ = caption;
    setText(toQString(caption));
    emit Change();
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

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.press();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(*this, *event)) {
        userEvent(this, [&] { emit Click(); });
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    click_.doubleClick();
}

}  // namespace vh::ui
