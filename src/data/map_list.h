// The map list: the game's maps that the main window steps through and the campaign editor
// offers. It comes from ScenShell\Data\MapList.dat and from the maps found in the game's
// Missions folder that have a cell-group file, sorted with letter case ignored.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/model.h"
#include "data/table.h"

namespace vh {

// True when the map name can stand in the file name cellgroups_<map>.dat: it is not empty and
// holds no "\", "/", ":", ".." and no control character (a TAB included).
bool isSafeMapName(std::string_view map);

// The names in the bytes of MapList.dat, in file order. The first line must be exactly
// "MapList", else the file lists nothing. Then one name per line, with its spaces around it
// removed, up to the first line that is exactly "}" or the end of the file. Comment lines,
// lines that are empty after trimming and names that are not safe map names are left out.
Table<std::string> parseMapList(std::string_view bytes);

// The map of a cell-group file name: the text after its first "_" up to the next ".".
std::string_view cellGroupMapName(std::string_view fileName);

// The maps found among the entries of the Missions folder (in listing order): an entry's name,
// cut before its first ".zip" (exact letter case), is a map once for each cell-group file whose
// map it equals with letter case ignored, and keeps its spelling from the folder.
Table<std::string> discoverMaps(const std::vector<std::string>& cellGroupFiles,
                                const std::vector<std::string>& missionsEntries);

// Ascending with letter case ignored; equal names keep their order and duplicates stay.
void sortMapNames(Table<std::string>& names);

struct MapListRead {
    const Table<std::string>& names;  // the model's gMapNames: entry 1 is the map to show
    // Set when MapList.dat is missing or unreadable (FileNotFound or FileUnreadable); the
    // discovered maps are in the table all the same.
    std::exception_ptr mapListError;
};

// Builds gMapNames afresh: the names of gDataDir & "MapList.dat", then the maps discovered in
// the program folder's "Missions" folder, sorted. A missing Missions or data folder adds no
// discovered maps.
MapListRead sGetMaps(Model& model);

}  // namespace vh
