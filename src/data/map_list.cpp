/*
 * Builds the model's map names from two sources: names parsed from MapList.dat, and maps found by
 * matching Missions folder entries against cellgroups_*.dat files. Both sets are appended into one
 * table, sorted with letter case ignored, and stored in gMapNames. A failed MapList.dat read is
 * kept as an exception pointer, so discovery still runs.
 */
#include "data/map_list.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "data/game_file.h"
#include "data/text.h"
#include "data/tokens.h"

namespace vh {
namespace {

constexpr std::string_view kHeader = "MapList";
constexpr std::string_view kEnd = "}";
constexpr std::string_view kArchive = ".zip";

// The names in a folder, or none when the folder is missing.
std::vector<std::string> listOrNothing(std::string_view folder, std::string_view pattern,
                                       fsys::Entries entries) {
    // Only FileNotFound is swallowed; any other listing error still reaches the caller.
    try {
        return fsys::list(folder, pattern, entries);
    } catch (const FileNotFound&) {
        return {};
    }
}

}  // namespace

bool isSafeMapName(std::string_view map) {
    if (map.empty() || map.find_first_of("\\/:") != std::string_view::npos ||
        map.find("..") != std::string_view::npos) {
        return false;
    }
    return std::none_of(map.begin(), map.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

Table<std::string> parseMapList(std::string_view bytes) {
    Table<std::string> names;
    text::LineReader reader(bytes);
    // The header is compared on the raw line, so leading spaces or a different letter case make
    // the whole file list nothing.
    if (reader.next() != kHeader) {
        return names;
    }
    while (const auto line = reader.next()) {
        if (*line == kEnd) {
            break;
        }
        const std::string_view name = trimSpaces(*line);
        // The comment test sees the untrimmed line while the name is trimmed; a line blank after
        // trimming fails isSafeMapName because it is empty.
        if (!CommentLine(*line) && isSafeMapName(name)) {
            names.add(std::string(name));
        }
    }
    return names;
}

std::string_view cellGroupMapName(std::string_view fileName) {
    // Example: "cellgroups_Harbor.dat" gives "Harbor"; a name with no underscore is cut only at
    // its first dot.
    const std::size_t underscore = fileName.find('_');
    const std::string_view rest =
        underscore == std::string_view::npos ? fileName : fileName.substr(underscore + 1);
    return rest.substr(0, rest.find('.'));
}

Table<std::string> discoverMaps(const std::vector<std::string>& cellGroupFiles,
                                const std::vector<std::string>& missionsEntries) {
    // How many cell-group files each map has, by its name in upper case.
    std::unordered_map<std::string, int> groupFiles;
    for (const std::string& file : cellGroupFiles) {
        const std::string_view map = cellGroupMapName(file);
        if (!map.empty()) {
            // Keys are upper-cased so the later lookup ignores letter case; several files for one
            // map raise its count, and each count adds one name.
            ++groupFiles[text::upper(map)];
        }
    }
    Table<std::string> maps;
    for (const std::string& entry : missionsEntries) {
        // With no ".zip", find returns npos and substr keeps the whole entry; for example
        // "Dock.zip" gives "Dock".
        const std::string_view name = std::string_view(entry).substr(0, entry.find(kArchive));
        if (entry == "." || entry == ".." || !isSafeMapName(name)) {
            continue;
        }
        const auto found = groupFiles.find(text::upper(name));
        for (int k = 0; found != groupFiles.end() && k < found->second; ++k) {
            maps.add(std::string(name));
        }
    }
    return maps;
}

void sortMapNames(Table<std::string>& names) {
    // Each name folded once; the sort compares the folded forms.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.count());
    for (std::string& name : names) {
        std::string folded = text::upper(name);
        keyed.emplace_back(std::move(folded), std::move(name));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Table indices start at 1, so the sorted names are written back from index 1.
    std::size_t i = 1;
    for (auto& [folded, name] : keyed) {
        names[i++] = std::move(name);
    }
}

MapListRead sGetMaps(Model& model) {
    std::exception_ptr mapListError;
    Table<std::string> names;
    try {
        // On failure, names stays empty and only the discovered maps are added below.
        names = parseMapList(readGameFile(model, model.gDataDir + "MapList.dat"));
    } catch (const CoreError&) {
        mapListError = std::current_exception();
    }
    const Table<std::string> discovered = discoverMaps(
        listOrNothing(model.gDataDir, "cellgroups_*.dat", fsys::Entries::Files),
        listOrNothing(model.gProgramDir + "\\Missions\\", "*", fsys::Entries::FilesAndFolders));
    for (const std::string& map : discovered) {
        names.add(map);
    }
    sortMapNames(names);
    model.gMapNames = std::move(names);
    return {model.gMapNames, mapListError};
}

}  // namespace vh
