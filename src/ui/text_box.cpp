#include "ui/text_box.h"

#include "ui/widget_text.h"

namespace vh::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Cp1252Validator(this));
}

std::optional<std::string> TextBox::text1252() const {
    return fromQString(text());
}

void TextBox::setText1252(std::string_view text) {
    setText(toQString(text));
}

}  // namespace vh::ui
