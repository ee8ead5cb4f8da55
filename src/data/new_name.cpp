#include "data/new_name.h"

#include <algorithm>
#include <array>

#include "data/text.h"
#include "data/tokens.h"

namespace vh {
namespace {

constexpr std::string_view kForbidden = "><?*\\/_.|\":";

bool isControl(unsigned char byte) {
    // C0 controls and DEL, and the five bytes Windows-1252 leaves undefined (they decode to C1
    // controls).
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

bool isDeviceName(std::string_view upperName) {
    while (!upperName.empty() && upperName.back() == ' ') {
        upperName.remove_suffix(1);
    }
    constexpr std::array<std::string_view, 6> kPlain = {"CON", "PRN",    "AUX",
                                                        "NUL", "CONIN$", "CONOUT$"};
    if (std::find(kPlain.begin(), kPlain.end(), upperName) != kPlain.end()) {
        return true;
    }
    // COM and LPT with one digit 0 to 9, or a superscript one, two or three (Windows-1252 B9,
    // B2, B3), which Windows counts as digits here.
    constexpr std::string_view kPortDigits = "0123456789\xB9\xB2\xB3";
    return upperName.size() == 4 &&
           (upperName.starts_with("COM") || upperName.starts_with("LPT")) &&
           kPortDigits.find(upperName[3]) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> sCheckNewName(std::string_view typed) {
    std::string name = text::upper(typed);
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (kForbidden.find(c) != std::string_view::npos || isControl(byte)) {
            return std::nullopt;
        }
    }
    if (trimSpaces(name).empty() || isDeviceName(name)) {
        return std::nullopt;
    }
    return name;
}

}  // namespace vh
