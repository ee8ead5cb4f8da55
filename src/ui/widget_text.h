// The one crossing of text between the core (Windows-1252 bytes) and the widgets (QString).
#pragma once

#include <QString>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

namespace vh::ui {

// Windows-1252 bytes as widget text. Every byte has a character, so nothing is lost.
QString toQString(std::string_view cp1252);

// Widget text as Windows-1252 bytes, or nothing when a character has no Windows-1252 byte.
std::optional<std::string> fromQString(const QString& text);

// For text boxes: a character that Windows-1252 cannot hold is refused as it is typed or
// pasted, so the box never holds text the core cannot take.
class Cp1252Validator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace vh::ui
