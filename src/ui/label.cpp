/*
 * A QLabel that shows plain text only, never takes the focus, raises Click through raiseClicks,
 * and keeps the Windows-1252 caption beside the text it displays.
 */
#include "ui/label.h"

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

void Label::copyLookFrom(const Label& other) {
    // The caption comes with the text, so caption() matches what shows. Unlike setCaption, no
    // Change is raised.
    caption_ = other.caption_;
    setText(other.text());
    setFrameStyle(other.frameStyle());
    setAlignment(other.alignment());
    setWordWrap(other.wordWrap());
    setMargin(other.margin());
    setIndent(other.indent());
}

}  // namespace vh::ui
