// The four data readers on a full-size game folder, each against its floor: the same files read
// with plain system calls, cut into lines and words by hand, and the fields the reader keeps
// stored (the map list's floor also lists the same two folders with readdir and sorts the names).
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/gun_lists.h"
#include "data/map_list.h"
#include "data/model.h"
#include "floor.h"
#include "full_size_game.h"
#include "ratio.h"

namespace {

namespace fs = std::filesystem;
using vh::bench::benchModel;
using vh::bench::biggestCellGroupMap;

// The floors: each file read with plain system calls, its lines and words cut by hand, and the
// fields that the reader keeps stored as strings.

namespace plain = vh::bench::plain;

// Class codes that put a character's name on the suspect list; hostageClass below does the same
// for the hostage list, and any other code leaves the name only among the entries.
bool suspectClass(std::string_view c) {
    return c == "BG" || c == "BF" || c == "TA";
}
bool hostageClass(std::string_view c) {
    return c == "MH" || c == "FH" || c == "PR";
}

struct FloorCharacter {
    std::string key, skin, cls, name;
};
struct FloorCatalogue {
    std::vector<FloorCharacter> entries;
    std::vector<std::string> suspects, hostages;
};

// Key (word 1), skin (word 7), its class and the name (after word 8) of every entry line.
FloorCatalogue catalogueFloor(const fs::path& file) {
    // Every kept field is copied into a string, since the bytes are local to this function and
    // gone once it returns.
    const std::string bytes = plain::readPlain(file);
    FloorCatalogue out;
    // The first line is the header: the callback's answer there is whether it reads Characters,
    // and a line holding '}' answers false, as the end of the list.
    bool header = true;
    plain::forEachLine(bytes, [&](std::string_view line) {
        if (header) {
            header = false;
            return line == "Characters";
        }
        if (line.find('}') != line.npos) {
            return false;
        }
        if (plain::commentLine(line)) {
            return true;
        }
        // Word 1 is the key, words 2 to 6 are passed over, word 7 is the skin and word 8 is passed
        // over, so rest() afterwards is the name.
        plain::Words words(line);
        const std::string_view key = words.next();
        for (int i = 0; i < 5; ++i) {
            words.next();
        }
        const std::string_view skin = words.next();
        words.next();
        // A line with no key is dropped only after its words were read; nothing of it is stored.
        if (key.empty()) {
            return true;
        }
        // The class is what comes before the character ahead of the underscore: skin BG1_face has
        // its underscore at 3 and gives substr(0, 2), BG. With no underscore, or one at the start
        // (where underscore - 1 would wrap to npos and take the whole skin), the class is empty
        // and the name joins neither list.
        const std::size_t underscore = skin.find('_');
        const std::string_view cls = underscore == skin.npos || underscore == 0
                                         ? std::string_view()
                                         : skin.substr(0, underscore - 1);
        // c is read before the next emplace_back can move the entries, so its name comes from a
        // live element.
        FloorCharacter& c = out.entries.emplace_back(FloorCharacter{
            std::string(key), std::string(skin), std::string(cls), std::string(words.rest())});
        if (suspectClass(cls)) {
            out.suspects.push_back(c.name);
        } else if (hostageClass(cls)) {
            out.hostages.push_back(c.name);
        }
        return true;
    });
    return out;
}

// Id (word 1) and description (the rest) of every gun line after the section line.
std::vector<vh::GunEntry> gunsFloor(const fs::path& file, std::string_view section) {
    const std::string bytes = plain::readPlain(file);
    std::vector<vh::GunEntry> guns;
    // Comment lines before the section line are passed over; the first other line is taken as the
    // section line, and the walk goes on only if it equals section, such as PriGuns.
    bool inList = false;
    plain::forEachLine(bytes, [&](std::string_view line) {
        if (!inList) {
            if (plain::commentLine(line)) {
                return true;
            }
            inList = true;
            return line == section;
        }
        if (line.find('}') != line.npos) {
            return false;
        }
        if (plain::commentLine(line)) {
            return true;
        }
        plain::Words words(line);
        const std::string_view id = words.next();
        if (!id.empty()) {
            // With no description the id stands in for it: a line holding only AK47 stores AK47 as
            // both id and description.
            const std::string_view desc = words.rest();
            guns.push_back({std::string(id), std::string(desc.empty() ? id : desc)});
        }
        return true;
    });
    return guns;
}

// Name (before the first TAB) and whole line of every group line.
std::vector<vh::CellGroup> cellGroupsFloor(const fs::path& file) {
    const std::string bytes = plain::readPlain(file);
    std::vector<vh::CellGroup> groups;
    // Comment lines are passed over only before the first other line; after it a comment line is
    // kept as a group whenever it holds a TAB.
    bool started = false;
    plain::forEachLine(bytes, [&](std::string_view line) {
        if (!started && plain::commentLine(line)) {
            return true;
        }
        started = true;
        if (line == "}") {
            return false;
        }
        // A line without a TAB is no group; the name is what precedes the first TAB, and GroupLine
        // keeps the whole line, TABs included.
        const std::size_t tab = line.find('\t');
        if (tab != line.npos) {
            groups.push_back(
                {.Name = std::string(line.substr(0, tab)), .GroupLine = std::string(line)});
        }
        return true;
    });
    return groups;
}

// The names of a folder's files (and folders) with their folded form, read with readdir; the
// entry type comes from the listing itself. Names are ASCII here, as Windows-1252 needs no
// conversion for them.
template <class OnName>
void listPlain(const fs::path& folder, bool withFolders, OnName&& onName) {
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened lists nothing and raises nothing.
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        // Only regular files, and folders when asked for, are passed on; an entry whose d_type is
        // neither, DT_UNKNOWN among them, is dropped, as are . and ..
        const bool wanted = entry->d_type == DT_REG || (withFolders && entry->d_type == DT_DIR);
        const std::string_view name(entry->d_name);
        if (wanted && name != "." && name != "..") {
            onName(name);
        }
    }
    ::closedir(dir);
}

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        // ASCII upper case only: 'a' (97) minus 32 gives 'A' (65), and every byte outside a to z
        // stays as it is.
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    return out;
}

bool startsFolded(std::string_view name, std::string_view upperPrefix) {
    // upperPrefix must already be upper case, since only the name's side is folded, and only its
    // first upperPrefix.size() characters.
    return name.size() >= upperPrefix.size() &&
           folded(name.substr(0, upperPrefix.size())) == upperPrefix;
}

// The map list: the names of MapList.dat, then the Missions entries that a cell-group file
// names, all sorted on their folded form, each name folded once.
std::vector<std::string> mapListFloor(const fs::path& mapList, const fs::path& dataDir,
                                      const fs::path& missionsDir) {
    // The folded form is kept beside the spelling so the sort compares folded keys while the
    // result keeps the names as written.
    std::vector<std::pair<std::string, std::string>> maps;  // folded, as spelled
    const std::string bytes = plain::readPlain(mapList);
    bool header = true;
    plain::forEachLine(bytes, [&](std::string_view line) {
        if (header) {
            header = false;
            return line == "MapList";
        }
        if (line == "}") {
            return false;
        }
        plain::Words words(line);
        // The name is words.rest() with no word taken first; blank names and comment lines add
        // nothing.
        const std::string_view name = words.rest();
        if (!name.empty() && !plain::commentLine(line)) {
            maps.emplace_back(folded(name), std::string(name));
        }
        return true;
    });
    std::unordered_map<std::string, int> groupFiles;
    listPlain(dataDir, false, [&](std::string_view name) {
        // CELLGROUPS_ is 11 characters and .DAT 4, so a size above 15 leaves at least one
        // character between them: CellGroups_Site001.dat counts once under SITE001, and names
        // folding to the same key add to one count.
        if (startsFolded(name, "CELLGROUPS_") && name.size() > 15 &&
            folded(name.substr(name.size() - 4)) == ".DAT") {
            ++groupFiles[folded(name.substr(11, name.find('.', 11) - 11))];
        }
    });
    listPlain(missionsDir, true, [&](std::string_view entry) {
        // The name ends before .zip, matched as spelled, so Site001.zip and a folder Site001 both
        // give Site001; each such entry is added once per group file of its key.
        const std::string_view name = entry.substr(0, entry.find(".zip"));
        std::string key = folded(name);
        const auto found = groupFiles.find(key);
        for (int k = 0; found != groupFiles.end() && k < found->second; ++k) {
            maps.emplace_back(key, std::string(name));
        }
    });
    // stable_sort keeps entries with equal folded keys in the order they were added: MapList.dat's
    // names ahead of the Missions names, those in the order readdir gave them.
    std::stable_sort(maps.begin(), maps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(maps.size());
    for (auto& map : maps) {
        names.push_back(std::move(map.second));
    }
    return names;
}

void BM_CatalogueRead(benchmark::State& state) {
    // Each run reads into the same copy of the bench model, and the count is kept alive so the
    // read is not dropped.
    vh::Model model = benchModel();
    for (auto _ : state) {
        vh::sReadCharDat(model);
        benchmark::DoNotOptimize(model.gCatalogue.count());
    }
}
BENCHMARK(BM_CatalogueRead);

void BM_CatalogueFloor(benchmark::State& state) {
    // The path is the model's data folder and the file name joined as strings, then turned by
    // nativePath into the path the floor opens.
    const fs::path file = plain::nativePath(benchModel().gDataDir + "characters.dat");
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogueFloor(file).entries.size());
    }
}
BENCHMARK(BM_CatalogueFloor);
// Pairs the reader with its floor under catalogue_read, as each reader below is paired with its
// own.
VH_BENCH_RATIO(catalogue_read, "BM_CatalogueRead", "BM_CatalogueFloor");

void BM_GunsRead(benchmark::State& state) {
    vh::Model model = benchModel();
    for (auto _ : state) {
        // Both gun lists are read on each run and their counts summed, as the floor sums its two
        // lists.
        benchmark::DoNotOptimize(vh::sLoadPriGuns(model).count() + vh::sLoadSecGuns(model).count());
    }
}
BENCHMARK(BM_GunsRead);

void BM_GunsFloor(benchmark::State& state) {
    const fs::path guns = plain::nativePath(benchModel().gDataDir + "guns.dat");
    const fs::path secGuns = plain::nativePath(benchModel().gDataDir + "sec_guns.dat");
    for (auto _ : state) {
        benchmark::DoNotOptimize(gunsFloor(guns, "PriGuns").size() +
                                 gunsFloor(secGuns, "SecGuns").size());
    }
}
BENCHMARK(BM_GunsFloor);
VH_BENCH_RATIO(guns_read, "BM_GunsRead", "BM_GunsFloor");

void BM_MapListRead(benchmark::State& state) {
    vh::Model model = benchModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::sGetMaps(model).names.count());
    }
}
BENCHMARK(BM_MapListRead);

void BM_MapListFloor(benchmark::State& state) {
    const vh::Model& model = benchModel();
    const fs::path mapList = plain::nativePath(model.gDataDir + "MapList.dat");
    const fs::path dataDir = plain::nativePath(model.gDataDir);
    // The Missions folder is spelled in the model's form with backslashes and passed through
    // nativePath like the other paths.
    const fs::path missionsDir = plain::nativePath(model.gProgramDir + "\\Missions\\");
    for (auto _ : state) {
        benchmark::DoNotOptimize(mapListFloor(mapList, dataDir, missionsDir).size());
    }
}
BENCHMARK(BM_MapListFloor);
VH_BENCH_RATIO(maplist_read, "BM_MapListRead", "BM_MapListFloor");

void BM_CellGroupsRead(benchmark::State& state) {
    vh::Model model = benchModel();
    const std::string& map = biggestCellGroupMap();
    // An empty map name means the game folder has no cell-group file, so the run ends with an
    // error instead of timing anything.
    if (map.empty()) {
        state.SkipWithError("the game folder has no cell-group file");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::sLoadCellGroups(model, map).count());
    }
}
BENCHMARK(BM_CellGroupsRead);

void BM_CellGroupsFloor(benchmark::State& state) {
    const vh::Model& model = benchModel();
    const fs::path file = plain::nativePath(vh::cellGroupPath(model, biggestCellGroupMap()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cellGroupsFloor(file).size());
    }
}
BENCHMARK(BM_CellGroupsFloor);
VH_BENCH_RATIO(cellgroups_read, "BM_CellGroupsRead", "BM_CellGroupsFloor");

}  // namespace
