// The single-line text box. It takes only characters that Windows-1252 can hold, so its text
// always reaches the core whole.
#pragma once

#include <QLineEdit>
#include <optional>
#include <string>
#include <string_view>

namespace vh::ui {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent);

    // The text as Windows-1252; nothing when code has put in a character the box would refuse.
    std::optional<std::string> text1252() const;
    void setText1252(std::string_view text);
};

}  // namespace vh::ui
