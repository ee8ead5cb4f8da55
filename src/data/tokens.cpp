#include "data/tokens.h"

#include <algorithm>

namespace vh {
namespace {

// Step 3 shared by both tokenizers: the word before position p, the trimmed rest after it.
std::string takeWord(std::string& line, std::size_t space) {
    std::string token = line.substr(0, space);
    line = std::string(trimSpaces(std::string_view(line).substr(space + 1)));
    return token;
}

}  // namespace

std::string sGetToken(std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
        return line;
    }
    return takeWord(line, space);
}

std::string sGetCellToken(std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
        std::string token = std::move(line);
        line = std::string(kKillSub);
        return token;
    }
    return takeWord(line, space);
}

bool CommentLine(std::string_view line) {
    return line.find('{') != std::string_view::npos || line.find("//") != std::string_view::npos;
}

void applyTabRule(std::string& line) {
    std::replace(line.begin(), line.end(), '\t', ' ');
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
