// The rule both name dialogs apply to a typed name before it becomes a scenario or campaign file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vh {

// The name box's text (Windows-1252) upper-cased one character at a time, so its length never
// changes, or nothing when the name is refused. Leading and trailing spaces stay in the name.
// Refused: a name that is blank once its spaces are trimmed; one holding any of
// > < ? * \ / _ . | " or a colon, a TAB or any other control character; a name that Windows
// reserves for a device (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM and LPT followed by one of
// 0 to 9 or a superscript 1, 2 or 3; also with trailing spaces), which would create no usable
// file.
std::optional<std::string> sCheckNewName(std::string_view typed);

}  // namespace vh
