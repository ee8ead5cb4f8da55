#include "data/tokens.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vh {
namespace {

// Position of the first space, or npos. Words are short: an inline loop costs less than memchr.
std::size_t firstSpace(std::string_view line) {
    const auto it = std::find(line.begin(), line.end(), ' ');
    return it == line.end() ? std::string_view::npos : static_cast<std::size_t>(it - line.begin());
}

// Step 3 shared by both tokenizers: the word before the space, the trimmed rest after it.
std::string_view takeWord(std::string_view& line, std::size_t space) {
    const std::string_view token = line.substr(0, space);
    line = trimSpaces(line.substr(space + 1));
    return token;
}

// Runs a view tokenizer on a line held in a string.
std::string onString(std::string& line, std::string_view (*tokenizer)(std::string_view&)) {
    std::string_view rest(line);
    std::string token(tokenizer(rest));
    line = std::string(rest);
    return token;
}

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

// The first space or TAB from p on, or end. Cell lists are long runs of short words, so this
// looks at eight bytes at a time: a byte equal to the one sought becomes zero under XOR, and
// (x - 0x01..) & ~x & 0x80.. marks the lowest zero byte of x exactly.
const char* findSeparator(const char* p, const char* const end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHighs = 0x8080808080808080;
        const auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
        for (; end - p >= 8; p += 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, p, sizeof bytes);
            const std::uint64_t found =
                zeroBytes(bytes ^ (kOnes * ' ')) | zeroBytes(bytes ^ (kOnes * '\t'));
            if (found != 0) {
                return p + std::countr_zero(found) / 8;
            }
        }
    }
    while (p != end && !isSeparator(*p)) {
        ++p;
    }
    return p;
}

}  // namespace

std::string_view sGetToken(std::string_view& line) {
    const std::size_t space = firstSpace(line);
    if (space == std::string_view::npos) {
        return line;
    }
    return takeWord(line, space);
}

std::string_view sGetCellToken(std::string_view& line) {
    const std::size_t space = firstSpace(line);
    if (space == std::string_view::npos) {
        const std::string_view token = line;
        line = kKillSub;
        return token;
    }
    return takeWord(line, space);
}

std::string sGetToken(std::string& line) {
    return onString(line, sGetToken);
}

std::string sGetCellToken(std::string& line) {
    return onString(line, sGetCellToken);
}

void cellWords(std::string_view list, std::vector<std::string_view>& words) {
    words.clear();
    const char* p = list.data();
    const char* const end = p + list.size();
    while (true) {
        while (p != end && isSeparator(*p)) {
            ++p;
        }
        if (p == end) {
            break;
        }
        const char* const start = p;
        p = findSeparator(p, end);
        words.emplace_back(start, static_cast<std::size_t>(p - start));
    }
    if (!words.empty() && words.back() == kKillSub) {
        words.pop_back();
    }
}

bool CommentLine(std::string_view line) {
    return line.find('{') != std::string_view::npos || line.find("//") != std::string_view::npos;
}

void applyTabRule(std::string& line) {
    for (char& c : line) {
        c = c == '\t' ? ' ' : c;  // a select, not a branch, so that the loop can vectorize
    }
}

std::string_view trimSpaces(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = line.find_last_not_of(' ');
    return line.substr(first, last - first + 1);
}

void applyTrimRule(std::string& line) {
    line = std::string(trimSpaces(line));
}

}  // namespace vh
