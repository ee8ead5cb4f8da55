// The entry lines of the lists that the catalogue, the gun lists and the cell groups hold.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "data/text.h"
#include "data/tokens.h"

namespace vh {

// No list holds more entries than its file has lines: a reader reserves that many once.
inline std::size_t mostEntries(std::string_view bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// The next line that is no comment line, or nothing at the end of the file: the files whose
// first lines may be comments start reading here.
inline std::optional<std::string_view> nextNonComment(text::LineReader& reader) {
    auto line = reader.next();
    while (line && CommentLine(*line)) {
        line = reader.next();
    }
    return line;
}

// Hands each entry line of a list to onEntry. The list runs from the reader's position to the
// first line that holds "}" anywhere, which is not an entry, or to the end of the file. Comment
// lines are skipped; every other line gets the TAB rule and then the trim rule, and a line that
// is empty after them is skipped too. The view handed over lives until onEntry returns.
template <class OnEntry>
void forEachEntryLine(text::LineReader& reader, OnEntry&& onEntry) {
    std::string buffer;
    while (const auto line = reader.next()) {
        if (line->find('}') != std::string_view::npos) {
            return;  // the list is complete
        }
        if (CommentLine(*line)) {
            continue;
        }
        buffer.assign(*line);
        applyTabRule(buffer);
        const std::string_view entry = trimSpaces(buffer);
        if (!entry.empty()) {
            onEntry(entry);
        }
    }
}

}  // namespace vh
