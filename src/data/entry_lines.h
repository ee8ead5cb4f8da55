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

// Hands each entry of a list's lines to onEntry: the line after the TAB rule and then the trim
// rule, unless they leave it empty. The view handed over lives until onEntry returns.
template <class OnEntry>
void forEachEntry(const std::vector<std::string_view>& lines, OnEntry&& onEntry) {
    std::string buffer;
    for (const std::string_view line : lines) {
        buffer.assign(line);
        applyTabRule(buffer);
        const std::string_view entry = trimSpaces(buffer);
        if (!entry.empty()) {
            onEntry(entry);
        }
    }
}

}  // namespace vh
