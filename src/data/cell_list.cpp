#include "data/cell_list.h"

#include <algorithm>

#include "data/tokens.h"

namespace vh {
namespace {

// A lambda rather than a function, so that the searches below test each byte inline.
constexpr auto isSeparator = [](char c) { return c == ' ' || c == '\t'; };

}  // namespace

CellList::iterator::iterator(std::string_view text) {
    const auto start = std::find_if_not(text.begin(), text.end(), isSeparator);
    if (start == text.end()) {
        return;  // no cell left
    }
    const auto stop = std::find_if(start, text.end(), isSeparator);
    const std::string_view cell(start, stop);
    const std::string_view rest(stop, text.end());
    const bool last = std::all_of(rest.begin(), rest.end(), isSeparator);
    if (last && cell == kKillSub) {
        return;  // the end mark of the list, no cell
    }
    cell_ = cell;
    rest_ = rest;
}

}  // namespace vh
