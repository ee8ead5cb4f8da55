// The crossing between the core's Windows-1252 bytes and the widgets' text: bytes become widget
// text and come back the same, and widget text that converts converts back to itself.
#include <QString>

#include "fuzz_input.h"
#include "ui/widget_text.h"

using vh::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = vh::fuzz::bytesOf(data, size);
    const QString shown = vh::ui::toQString(bytes);
    require(shown.size() == static_cast<qsizetype>(bytes.size()) &&
                vh::ui::fromQString(shown) == std::string(bytes),
            "Windows-1252 bytes do not come back from widget text");

    // The input as UTF-16 units, as a text box may hold them (surrogates and all).
    QString typed;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        typed.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    }
    if (const auto converted = vh::ui::fromQString(typed)) {
        require(vh::ui::toQString(*converted) == typed, "widget text that converted changed");
    }
    QString edited = typed;
    int pos = 0;
    const vh::ui::Cp1252Validator validator;
    require((validator.validate(edited, pos) == QValidator::Acceptable) ==
                vh::ui::fromQString(typed).has_value(),
            "the text box accepts other text than converts");
    return 0;
}
