// The Windows-1252 crossings: bytes to UTF-8 and back give the same bytes, UTF-8 that converts
// converts back to itself, and letter case folds the same whichever way it is asked.
#include <string>

#include "data/fsys.h"
#include "data/text.h"
#include "fuzz_input.h"

using vh::fuzz::require;
namespace text = vh::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = vh::fuzz::bytesOf(data, size);

    // Windows-1252 to UTF-8 and back: every byte has a character.
    const std::string utf8 = text::toUtf8(input);
    const auto back = text::fromUtf8(utf8);
    require(back && *back == input, "Windows-1252 bytes do not come back from UTF-8");

    // UTF-8 from outside (a name on disk): when it converts, it is the one spelling of its bytes.
    if (const auto bytes = text::fromUtf8(input)) {
        require(text::toUtf8(*bytes) == input, "UTF-8 that converted does not convert back");
    }

    // Each byte: its character converts back to it, and so does its upper case.
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        require(text::fromUnicode(text::toUnicode(byte)) == byte, "a byte's character");
        const unsigned char up = text::upperByte(byte);
        require(text::upperByte(up) == up, "upper case is not stable");
    }
    const std::string up = text::upper(input);
    require(up.size() == input.size() && text::equalFolded(up, input), "upper case and folding");

    // Two names cut from the input: the folded order and the listing order are orders.
    const std::size_t half = input.size() / 2;
    const std::string_view a = input.substr(0, half);
    const std::string_view b = input.substr(half);
    require(!(text::lessFolded(a, b) && text::lessFolded(b, a)), "the folded order is no order");
    require(text::equalFolded(a, b) == (!text::lessFolded(a, b) && !text::lessFolded(b, a)),
            "equal when folded and neither before the other differ");
    const bool ab = vh::fsys::listOrderLess(a, b);
    const bool ba = vh::fsys::listOrderLess(b, a);
    require(!(ab && ba) && (ab || ba || a == b), "the listing order is not total");

    // Lines: joined with CR LF they read back as the same lines.
    const auto lines = text::splitLines(input);
    text::FileText file;
    for (const std::string& line : lines) {
        file.line(line);
    }
    const auto again = text::splitLines(file.bytes());
    require(again == lines, "lines written with CR LF do not read back");
    return 0;
}
