// The cell-group reader on any bytes: it never fails, every group has a name and its line, and
// its cells are words of that line.
#include "data/cell_groups.h"
#include "data/tokens.h"
#include "fuzz_input.h"

using vh::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = vh::fuzz::bytesOf(data, size);
    for (const vh::CellGroup& group : vh::parseCellGroups(bytes)) {
        require(!group.Name.empty() && group.Name == vh::trimSpaces(group.Name),
                "a group name that is empty or has spaces at its ends");
        require(group.GroupLine.find('\t') != std::string::npos &&
                    group.GroupLine.find('\n') == std::string::npos,
                "a group line without a TAB or with a line end");
        require(group.CellGroupSel == 0 && group.VornStartSel == 0 && group.E2StartSel == 0,
                "a flag set on reading");
        for (const std::string_view cell : group.Cells()) {
            require(
                cell.data() >= group.GroupLine.data() &&
                    cell.data() + cell.size() <= group.GroupLine.data() + group.GroupLine.size(),
                "a cell that is not in its line");
        }
    }
    return 0;
}
