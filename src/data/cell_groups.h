// The cell groups of one map, ScenShell\Data\cellgroups_<map>.dat: the named groups of cells
// where characters and the two start sets can begin. On the entity screen group g is cell row g.
#pragma once

#include <string>
#include <string_view>

#include "data/model.h"
#include "data/table.h"

namespace vh {

// The groups in the bytes of a cell-group file, each with its three selection flags 0. Comment
// lines before the first group are skipped; from there every line up to the line that is
// exactly "}" (or the end of the file) is a group line: the group's name before its first TAB,
// trimmed, then its cells, separated by any run of spaces and TABs. GroupLine keeps the line as
// read, and the group's Cells() are cut from it. A line without a TAB, or with an empty name
// before it, is no group.
Table<CellGroup> parseCellGroups(std::string_view bytes);

// The path of the map's cell-group file: gDataDir & "cellgroups_" & map & ".dat".
std::string cellGroupPath(const Model& model, std::string_view map);

// The groups of the map's cell-group file, each with its flags 0; the model does not change. A
// missing or unreadable file, or a map name that cannot name a file of the data folder, throws
// FileNotFound or FileUnreadable.
Table<CellGroup> sReadCellGroups(const Model& model, std::string_view map);

// Reads the map's cell-group file and puts its groups in place of the whole gCellGroups table,
// every flag 0; the slots' start groups and start cells stay. Returns the table, from which the
// entity screen builds its cell rows. A missing or unreadable file, or a map name that cannot
// name a file of the data folder, throws FileNotFound or FileUnreadable and leaves the table
// empty.
const Table<CellGroup>& sLoadCellGroups(Model& model, std::string_view map);

}  // namespace vh
