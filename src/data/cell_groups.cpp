#include "data/cell_groups.h"

#include <vector>

#include "data/entry_lines.h"
#include "data/errors.h"
#include "data/game_file.h"
#include "data/map_list.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {

Table<CellGroup> parseCellGroups(std::string_view bytes) {
    text::LineReader reader(bytes);
    auto line = nextNonComment(reader);
    // The group lines first, so that the table is made at its size once.
    struct GroupLine {
        std::string_view name;
        std::string_view line;
    };
    std::vector<GroupLine> lines;
    for (; line && *line != "}"; line = reader.next()) {
        const std::size_t tab = line->find('\t');
        if (tab == std::string_view::npos) {
            continue;  // no group: its name would run to the end of the line
        }
        const std::string_view name = trimSpaces(line->substr(0, tab));
        if (name.empty()) {
            continue;  // no group: the table ends at its first empty name
        }
        lines.push_back({name, *line});
    }
    Table<CellGroup> groups;
    groups.reserve(lines.size());
    for (const auto& [name, groupLine] : lines) {
        groups.add({.Name = std::string(name), .GroupLine = std::string(groupLine)});
    }
    return groups;
}

std::string cellGroupPath(const Model& model, std::string_view map) {
    return model.gDataDir + "cellgroups_" + std::string(map) + ".dat";
}

Table<CellGroup> sReadCellGroups(const Model& model, std::string_view map) {
    const std::string path = cellGroupPath(model, map);
    if (!isSafeMapName(map)) {
        throw FileNotFound(model.gameRelative(path));
    }
    return parseCellGroups(readGameFile(model, path));
}

const Table<CellGroup>& sLoadCellGroups(Model& model, std::string_view map) {
    // Emptied first: a load that fails leaves no group of the map loaded before.
    model.clearCellGroups();
    model.gCellGroups = sReadCellGroups(model, map);
    return model.gCellGroups;
}

}  // namespace vh
