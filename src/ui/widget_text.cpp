#include "ui/widget_text.h"

#include <QStringView>

#include "data/text.h"

namespace vh::ui {

QString toQString(std::string_view cp1252) {
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* at = out.data();
    for (const char c : cp1252) {
        // Every Windows-1252 character lies in the Basic Multilingual Plane.
        *at++ = QChar(static_cast<char16_t>(text::toUnicode(static_cast<unsigned char>(c))));
    }
    return out;
}

std::optional<std::string> fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        // A surrogate (half of a character outside the plane) has no byte either.
        const auto byte = c.isSurrogate() ? std::nullopt : text::fromUnicode(c.unicode());
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

QValidator::State Cp1252Validator::validate(QString& input, int& /*pos*/) const {
    return fromQString(input) ? Acceptable : Invalid;
}

}  // namespace vh::ui
