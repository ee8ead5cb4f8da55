/*
 * Converts between Windows-1252 bytes and UTF-8, folds letter case with upperByte's table, and
 * reads and builds CR LF text. Bytes 0x80 to 0x9F go through kHighControls, and every other byte
 * equals its code point. Because of this, fromUnicode gives back the byte for every value that
 * toUnicode returns. toUtf8 and fromUtf8 are built on that pair. LineReader keeps a position in
 * the whole text and hands out views into it; splitLines copies those views into strings.
 */
#include "data/text.h"

#include <algorithm>
#include <array>

namespace vh::text {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Every code point toUnicode returns is below 0x10000, so at most three bytes are needed. Byte
// 0xE9 becomes U+00E9, which is written as C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> fromUnicode(char32_t codePoint) {
    // The range 0x80 to 0x9F is left out here because those bytes stand for the table's code
    // points, not for themselves. They are found by the search below.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (const char c : cp1252) {
        appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

// Each step reads a lead byte, then its continuation bytes, and checks the result. It gives
// nothing for a 4-byte or stray lead byte, a cut-off or bad continuation, an overlong form, or a
// code point that Windows-1252 cannot hold.
std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else {
            return std::nullopt;  // four-byte forms lie outside Windows-1252 anyway
        }
        // With i + extra equal to the size, the last continuation byte would lie one past the end.
        if (i + extra >= utf8.size() && extra > 0) {
            return std::nullopt;  // cut off inside a character
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each continuation adds six bits, so C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (cont & 0x3F);
        }
        // A 2-byte form below 0x80, or a 3-byte form below 0x800, could have been written shorter
        // and is refused.
        const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800);
        if (overlong) {
            return std::nullopt;
        }
        const auto byte = fromUnicode(cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
        i += extra + 1;
    }
    return out;
}

std::string upper(std::string_view cp1252) {
    std::string out(cp1252);
    for (char& c : out) {
        c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
    }
    return out;
}

bool equalFolded(std::string_view a, std::string_view b) {
    // upperByte never changes the length, so texts of different sizes cannot fold equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperByte(static_cast<unsigned char>(a[i])) !=
            upperByte(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool lessFolded(std::string_view a, std::string_view b) {
    // "ab" comes before "AC" because 'B' is less than 'C'. "ab" and "AB" are in no order either
    // way.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return upperByte(static_cast<unsigned char>(x)) < upperByte(static_cast<unsigned char>(y));
    });
}

std::optional<std::string_view> LineReader::next() {
    if (pos_ >= rest_.size()) {
        return std::nullopt;
    }
    const std::size_t lf = rest_.find('\n', pos_);
    // Without an LF the line runs to the end of the text, and the next call returns nothing, so a
    // final line end makes no extra empty line.
    std::size_t end = lf == std::string_view::npos ? rest_.size() : lf;
    const std::size_t start = pos_;
    pos_ = lf == std::string_view::npos ? rest_.size() : lf + 1;
    // The CR is dropped only just before an LF. A CR at the very end of the text stays in the
    // line.
    if (lf != std::string_view::npos && end > start && rest_[end - 1] == '\r') {
        --end;
    }
    ++lineNumber_;
    return rest_.substr(start, end - start);
}

FileText& FileText::line(std::string_view text) {
    bytes_.append(text);
    // Every line gets CR LF, the last one included.
    bytes_.append("\r\n");
    return *this;
}

FileText& FileText::tabbedLine(std::string_view text) {
    bytes_.push_back('\t');
    return line(text);
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    LineReader reader(bytes);
    while (const auto line = reader.next()) {
        // Each view is copied into a string, so the lines outlive `bytes`.
        lines.emplace_back(*line);
    }
    return lines;
}

}  // namespace vh::text
