#include "data/tokens.h"

#include <algorithm>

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
