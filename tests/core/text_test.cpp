/*
 * Tests the Windows-1252 text helpers: byte to code point and UTF-8 conversion both ways,
 * byte-for-byte upper case with folded equality and order, and line handling where CR LF and a
 * lone LF end a line on reading while FileText always writes CR LF.
 */
#include "data/text.h"

#include <gtest/gtest.h>

namespace vh::text {
namespace {

TEST(Windows1252, EveryByteRoundTripsThroughUnicodeAndUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        all += static_cast<char>(byte);
        const auto back = fromUnicode(toUnicode(byte));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, byte) << b;
    }
    // The string holds all 256 bytes, so one UTF-8 round trip covers the encoding of each byte.
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
}

TEST(Windows1252, KnownCodePoints) {
    EXPECT_EQ(toUnicode(0x80), U'\u20AC');  // euro sign
    EXPECT_EQ(toUnicode(0x92), U'\u2019');  // right single quotation mark
    EXPECT_EQ(toUnicode(0x9F), U'\u0178');  // Y with diaeresis
    EXPECT_EQ(toUnicode(0x81), U'\u0081');  // undefined byte keeps its value
    EXPECT_EQ(toUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(toUtf8("\x80"), "\xE2\x82\xAC");
}

TEST(Windows1252, CharactersOutsideAreRefused) {
    EXPECT_FALSE(fromUnicode(U'\u0100').has_value());
    EXPECT_FALSE(fromUnicode(U'\u4E2D').has_value());
    EXPECT_FALSE(fromUtf8("\xE4\xB8\xAD").has_value());      // a CJK character
    EXPECT_FALSE(fromUtf8("\xF0\x9F\x98\x80").has_value());  // an emoji
    EXPECT_FALSE(fromUtf8("\xC3").has_value());              // cut off
    EXPECT_FALSE(fromUtf8("\xC0\x80").has_value());          // overlong
    // 0xFF never appears in well-formed UTF-8, so a lone one is refused.
    EXPECT_FALSE(fromUtf8("\xFF").has_value());
}

TEST(Windows1252, UpperCaseKeepsLength) {
    EXPECT_EQ(upper("abc xyz_1"), "ABC XYZ_1");
    EXPECT_EQ(upper("\xE9\x9A\xFF\xDF\xF7"), "\xC9\x8A\x9F\xDF\xF7");              // é š ÿ ß ÷
    EXPECT_EQ(upper("\xE0\xFE\x9C\x9E\xD7\x8A`{"), "\xC0\xDE\x8C\x8E\xD7\x8A`{");  // à þ œ ž × Š
    EXPECT_TRUE(equalFolded("ScenShell", "sCENsHELL"));
    EXPECT_FALSE(equalFolded("abc", "abd"));
    EXPECT_FALSE(equalFolded("abc", "abcd"));
    EXPECT_TRUE(lessFolded("abc", "ABD"));
    // A string that is a folded prefix of the other sorts first.
    EXPECT_TRUE(lessFolded("AB", "abc"));
    EXPECT_TRUE(lessFolded("\xE9", "\xCA"));  // é folds to É, before Ê
    // Folding goes to upper case: Z is 0x5A, before _ at 0x5F, whereas a lower-case z at 0x7A
    // would come after it.
    EXPECT_TRUE(lessFolded("Z", "_"));
    EXPECT_FALSE(lessFolded("abc", "ABC"));
    EXPECT_FALSE(lessFolded("ABC", "abc"));
}

TEST(LineReader, SplitsAtCrLfAndLoneLf) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // An empty input gives no lines, and a final line end adds no empty line after it.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\rb\r\n", {"a\rb"}},  // a lone CR is no line end
        {"a\r", {"a\r"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.bytes), c.lines) << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(LineReader, ReportsTheEndAndCountsLines) {
    LineReader reader("one\r\ntwo");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.next(), "one");
    EXPECT_EQ(reader.lineNumber(), 1);
    EXPECT_EQ(reader.next(), "two");
    EXPECT_TRUE(reader.atEnd());
    // Past the end, next() gives nothing and leaves the line count at 2.
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_EQ(reader.lineNumber(), 2);
}

TEST(FileText, EveryLineEndsInCrLf) {
    FileText file;
    file.line("first").line().line("last");
    // The last line gets CR LF too, and splitLines adds no empty line for it, so the written bytes
    // read back as the same three lines.
    EXPECT_EQ(file.bytes(), "first\r\n\r\nlast\r\n");
    EXPECT_EQ(splitLines(file.bytes()), (std::vector<std::string>{"first", "", "last"}));
}

}  // namespace
}  // namespace vh::text
