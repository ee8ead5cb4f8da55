// The line rules and the tokenizers on any line: the two forms of each tokenizer agree, and the
// cell list walks the same cells as the readers' loop over sGetCellToken.
#include <string>
#include <vector>

#include "data/cell_list.h"
#include "data/tokens.h"
#include "fuzz_input.h"

namespace {

using vh::fuzz::require;

// The loop that the cell-list readers run: the TAB rule, the trim rule, then a token at a time
// until the line is "killSub"; the list ends at its first empty entry.
std::vector<std::string> cellLoop(std::string line) {
    vh::applyTabRule(line);
    vh::applyTrimRule(line);
    std::vector<std::string> cells;
    bool ended = false;
    while (line != vh::kKillSub) {
        std::string cell = vh::sGetCellToken(line);
        ended = ended || cell.empty();
        if (!ended) {
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = vh::fuzz::bytesOf(data, size);

    // Both forms of both tokenizers, word after word, until the line stops changing.
    std::string line(input);
    std::string_view view = line;
    std::string text(input);
    for (int i = 0; i < 64; ++i) {
        const std::string before = text;
        const std::string token = vh::sGetToken(text);
        const std::string_view viewToken = vh::sGetToken(view);
        require(token == viewToken && text == view, "the two forms of sGetToken differ");
        require(token.find(' ') == std::string::npos, "a token holds a space");
        require(text.size() < before.size() || text == before, "sGetToken grew the line");
        if (text == before) {
            break;
        }
    }

    std::string cellText(input);
    std::string_view cellView = cellText;
    std::string cellCopy(input);
    for (int i = 0; i < 64 && cellCopy != vh::kKillSub; ++i) {
        const std::string token = vh::sGetCellToken(cellCopy);
        const std::string_view viewToken = vh::sGetCellToken(cellView);
        require(token == viewToken && cellCopy == cellView,
                "the two forms of sGetCellToken differ");
    }

    std::vector<std::string> walked;
    for (const std::string_view cell : vh::CellList(input)) {
        require(!cell.empty() && cell.find_first_of(" \t") == std::string_view::npos,
                "a cell that is empty or holds a separator");
        walked.emplace_back(cell);
    }
    require(walked == cellLoop(std::string(input)), "the cell list and the readers' loop differ");
    require(vh::CellList(input).empty() == walked.empty(), "an empty cell list with cells");

    std::string tabbed(input);
    vh::applyTabRule(tabbed);
    require(tabbed.size() == input.size() && tabbed.find('\t') == std::string::npos,
            "the TAB rule changed the length or left a TAB");
    const std::string_view trimmed = vh::trimSpaces(input);
    require(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '),
            "the trim rule left a space at an end");
    require(input.find(trimmed) != std::string_view::npos, "the trimmed line is not in the line");
    return 0;
}
