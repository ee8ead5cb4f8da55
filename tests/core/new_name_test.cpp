#include "data/new_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vh {
namespace {

struct NameCase {
    std::string typed;
    std::optional<std::string> accepted;  // nothing: refused
};

TEST(sCheckNewName, UpperCasesOrRefuses) {
    const std::optional<std::string> refused;
    const std::vector<NameCase> cases = {
        {"abc", "ABC"},
        {"My Map", "MY MAP"},
        {"  lead and trail  ", "  LEAD AND TRAIL  "},  // spaces stay, as typed
        {"x-1'2", "X-1'2"},                            // hyphen and apostrophe pass
        {"caf\xE9", "CAF\xC9"},                        // é -> É
        {"stra\xDF"
         "e",
         "STRA\xDF"
         "E"},                                     // ß stays one character
        {"\xFF\x9A\x9C\x9E", "\x9F\x8A\x8C\x8E"},  // ÿ š œ ž -> Ÿ Š Œ Ž
        {"\xB5", "\xB5"},                          // µ has no capital of one byte
        {"123456789012345", "123456789012345"},
        {"\x80 euro", "\x80 EURO"},
        {"CONSOLE", "CONSOLE"},
        {"COM10", "COM10"},
        {"LPT", "LPT"},
        {"COM\xB4", "COM\xB4"},  // an acute accent, no digit
        {"COM\xBC", "COM\xBC"},  // one quarter, no digit
        {"CONIN", "CONIN"},
        {"CONOUT$$", "CONOUT$$"},
        {"CONIN$X", "CONIN$X"},
        {" NUL", " NUL"},  // a leading space makes it another name
        {"", refused},
        {" ", refused},
        {"     ", refused},
        {"A.B", refused},
        {"A_B", refused},
        {"a\"b", refused},
        {"a>b", refused},
        {"a<b", refused},
        {"a?", refused},
        {"a*", refused},
        {"a\\b", refused},
        {"a/b", refused},
        {"a|b", refused},
        {"a:b", refused},
        {"a\tb", refused},
        {std::string("a\0b", 3), refused},
        {"a\x7F", refused},
        {"a\x81", refused},  // undefined in Windows-1252
        {"a\x9D", refused},
        {"con", refused},
        {"Prn", refused},
        {"aux  ", refused},
        {"nul", refused},
        {"com1", refused},
        {"COM9", refused},
        {"lpt5", refused},
        {"com0", refused},
        {"LPT0 ", refused},
        {"com\xB9", refused},    // superscript one
        {"LPT\xB2", refused},    // superscript two
        {"lpt\xB3  ", refused},  // superscript three
        {"conin$", refused},
        {"CONOUT$", refused},
        {"Conout$ ", refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sCheckNewName(c.typed), c.accepted) << "typed '" << c.typed << "'";
    }
}

}  // namespace
}  // namespace vh
