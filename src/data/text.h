// Text as the game's files hold it: Windows-1252 bytes in std::string, lines ended by CR LF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::text {

// The Unicode code point of one Windows-1252 byte. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every
// byte has a code point and every code point so produced converts back to its byte.
char32_t toUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when Windows-1252 cannot hold it.
std::optional<unsigned char> fromUnicode(char32_t codePoint);

// Windows-1252 bytes to UTF-8.
std::string toUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252 bytes; nothing when the text is not valid UTF-8 or holds a character
// that Windows-1252 cannot hold.
std::optional<std::string> fromUtf8(std::string_view utf8);

namespace detail {
// The upper case of every byte, made once: folding is on the path of every name lookup and sort.
inline constexpr std::array<unsigned char, 256> kUpperBytes = [] {
    std::array<unsigned char, 256> upper{};
    for (unsigned b = 0; b < 256; ++b) {
        const bool lower = (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7);
        upper[b] = static_cast<unsigned char>(lower ? b - 32 : b);
    }
    upper[0x9A] = 0x8A;  // š
    upper[0x9C] = 0x8C;  // œ
    upper[0x9E] = 0x8E;  // ž
    upper[0xFF] = 0x9F;  // ÿ
    return upper;
}();
}  // namespace detail

// Upper case of one Windows-1252 byte: ASCII letters and the Windows-1252 letter pairs
// (Š/š, Œ/œ, Ž/ž, Ÿ/ÿ, À-Þ/à-þ without ×/÷). Other bytes stay. The length never changes.
inline unsigned char upperByte(unsigned char byte) {
    return detail::kUpperBytes[byte];
}
std::string upper(std::string_view cp1252);

// True when the two texts are equal with letter case folded as upperByte folds it.
bool equalFolded(std::string_view a, std::string_view b);
// True when a comes before b with letter case folded so: byte by byte, a prefix first. Texts
// that fold equal are in no order.
bool lessFolded(std::string_view a, std::string_view b);

// Reads lines from the bytes of a whole file. A line ends at CR LF or at a lone LF; the end of
// the file ends the last line too (a final line end gives no extra empty line). A CR that is not
// followed by LF stays in the line.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    // The next line without its line end, or nothing at the end of the file.
    std::optional<std::string_view> next();
    bool atEnd() const { return pos_ >= rest_.size(); }
    // 1-based number of the line that next() returned last; 0 before the first.
    int lineNumber() const { return lineNumber_; }

  private:
    std::string_view rest_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

// Builds a whole text file: every line, the last one included, ends in CR LF.
class FileText {
  public:
    FileText& line(std::string_view text = {});
    // A line of one TAB and the text, as the entry lines of a section are written.
    FileText& tabbedLine(std::string_view text);
    const std::string& bytes() const& { return bytes_; }
    std::string bytes() && { return std::move(bytes_); }

  private:
    std::string bytes_;
};

// All lines of the bytes, as LineReader reads them.
std::vector<std::string> splitLines(std::string_view bytes);

}  // namespace vh::text
