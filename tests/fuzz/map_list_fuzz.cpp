// The map list on any bytes, and the map discovery on any folder entries: every map it gives can
// name its cell-group file inside the data folder, and the sort keeps every name.
#include <algorithm>
#include <string>
#include <vector>

#include "data/cell_groups.h"
#include "data/map_list.h"
#include "data/text.h"
#include "fuzz_input.h"

using vh::fuzz::require;

namespace {

void requireSafe(const vh::Table<std::string>& maps) {
    static const vh::Model model = [] {
        vh::Model m;
        m.setFolders("/game");
        return m;
    }();
    for (const std::string& map : maps) {
        require(vh::isSafeMapName(map), "a map name that is not safe");
        const std::string path = vh::cellGroupPath(model, map);
        require(path.find_first_of("\\/", model.gDataDir.size()) == std::string::npos,
                "a cell-group file outside the data folder");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = vh::fuzz::bytesOf(data, size);
    vh::Table<std::string> names = vh::parseMapList(input);
    requireSafe(names);

    // The lines of the input as folder entries: those before the first empty line the names in
    // the data folder, the rest those of the Missions folder.
    const std::vector<std::string> lines = vh::text::splitLines(input);
    const auto blank = std::find(lines.begin(), lines.end(), std::string());
    const std::vector<std::string> groupFiles(lines.begin(), blank);
    const std::vector<std::string> entries(blank == lines.end() ? blank : blank + 1, lines.end());
    const vh::Table<std::string> found = vh::discoverMaps(groupFiles, entries);
    requireSafe(found);
    for (const std::string& map : found) {
        names.add(map);
    }

    std::vector<std::string> before = names.items();
    vh::sortMapNames(names);
    for (std::size_t i = 2; i <= names.count(); ++i) {
        require(!vh::text::lessFolded(names[i], names[i - 1]), "the maps are not in order");
    }
    std::vector<std::string> after = names.items();
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    require(before == after, "the sort lost or made up a name");
    return 0;
}
