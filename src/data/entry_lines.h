// The entry lines of the lists that the catalogue, the gun lists and the cell groups hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"
#include "data/tokens.h"

namespace vh {

// The next line that is no comment line, or nothing at the end of the file: the files whose
// first lines may be comments start reading here.
inline std::optional<std::string_view> nextNonComment(text::LineReader& reader) {
    auto line = reader.next();
    while (line && CommentLine(*line)) {
        line = reader.next();
    }
    return line;
}

// The lines of a list as read: from the reader's position to the first line that holds "}"
// anywhere, which is not an entry, or to the end of the file, comment lines left out. They are
// views into the reader's bytes. No list holds more entries than it has lines, so a reader makes
// its table that size once.
inline std::vector<std::string_view> listLines(text::LineReader& reader) {
    std::vector<std::string_view> lines;
    while (const auto line = reader.next()) {
        if (line->find('}') != std::string_view::npos) {
            break;  // the list is complete
        }
        if (!CommentLine(*line)) {
            lines.push_back(*line);
        }
    }
    return lines;
}

// The words of an entry line as the TAB rule, the trim rule and the word tokenizer cut them,
// without a copy of the line: a TAB counts as a space. The words are views into the line.
class EntryWords {
  public:
    explicit EntryWords(std::string_view line) : rest_(trimBlanks(line)) {}

    bool empty() const { return rest_.empty(); }

    // As sGetToken: the word before the first space, the trimmed rest kept; with no space left
    // the word is the whole rest, which stays, so that asking again gives the last word again.
    std::string_view next() {
        std::size_t blank = 0;
        while (blank < rest_.size() && !isBlank(rest_[blank])) {
            ++blank;
        }
        const std::string_view word = rest_.substr(0, blank);
        if (blank < rest_.size()) {
            rest_ = trimBlanks(rest_.substr(blank + 1));
        }
        return word;
    }

    // The rest of the line as the TAB rule leaves it: each TAB a space.
    std::string rest() const {
        std::string text(rest_);
        applyTabRule(text);
        return text;
    }

  private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static std::string_view trimBlanks(std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            return {};
        }
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    }

    std::string_view rest_;
};

// Hands each entry of a list's lines to onEntry as its EntryWords, unless the TAB rule and the
// trim rule leave the line empty.
template <class OnEntry>
void forEachEntry(const std::vector<std::string_view>& lines, OnEntry&& onEntry) {
    for (const std::string_view line : lines) {
        EntryWords words(line);
        if (!words.empty()) {
            onEntry(words);
        }
    }
}

}  // namespace vh
