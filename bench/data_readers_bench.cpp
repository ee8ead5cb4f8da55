// The four data readers on a full-size game folder, each against a plain line loop over the
// same files read the same way (through fsys; the map list's floor also lists the same two
// folders).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include "data/catalogue.h"
#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/gun_lists.h"
#include "data/map_list.h"
#include "data/model.h"
#include "ratio.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 500;  // catalogue entries, guns per list, maps with cell-group files

// A full-size game folder in a temporary folder, for runs without VORNHOLD_BENCH_GAME; removed
// when the benchmarks end.
class GeneratedGame {
  public:
    GeneratedGame() { fill(); }

    std::string path() const { return folder_.str(); }

  private:
    static std::string number(int i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", i);
        return digits;
    }

    // One cell-group file of `groups` groups of `cells` cells.
    static std::string cellGroups(int groups, int cells) {
        std::string bytes = "// cell groups\r\n{\r\n";
        for (int g = 1; g <= groups; ++g) {
            bytes.append("Group ").append(number(g)).append("\t");
            for (int c = 1; c <= cells; ++c) {
                bytes.append(1, 'C').append(number(g)).append(1, 'x').append(number(c));
                bytes.append(c < cells ? "\t" : "\r\n");
            }
        }
        return bytes + "}\r\n";
    }

    void fill() const {
        const std::string data = "ScenShell/Data/";
        static const char* const kSkins[] = {"BGa", "BFb", "TAc", "MHd", "FHe", "PRf", "CVg"};
        std::string characters = "Characters\r\n{\r\n";
        std::string guns = "PriGuns\r\n{\r\n";
        std::string secGuns = "SecGuns\r\n{\r\n";
        for (int i = 1; i <= kEntries; ++i) {
            const std::string n = number(i);
            characters += "key" + n + " 1 0 0 1 0\t" + kSkins[i % 7] + "_" + n +
                          " 0 Character Number " + n + "\r\n";
            guns += "gun" + n + "\tPrimary gun number " + n + "\r\n";
            secGuns += "sec" + n + " Secondary gun number " + n + "\r\n";
        }
        folder_.write(data + "characters.dat", characters + "}\r\n");
        folder_.write(data + "guns.dat", guns + "}\r\n");
        folder_.write(data + "sec_guns.dat", secGuns + "}\r\n");

        std::string mapList = "MapList\r\n{\r\n";
        for (int i = 1; i <= 20; ++i) {
            mapList += "Listed Map " + number(i) + "\r\n";
        }
        folder_.write(data + "MapList.dat", mapList + "}\r\n");

        // Map 1 has the big file: 500 groups of 50 cells.
        for (int i = 1; i <= kEntries; ++i) {
            const std::string map = "Map" + number(i);
            folder_.write(data + "cellgroups_" + map + ".dat",
                          i == 1 ? cellGroups(500, 50) : cellGroups(10, 5));
            if (i % 2 == 0) {
                folder_.mkdir("Missions/" + map);
            } else {
                folder_.write("Missions/" + map + ".zip", "");
            }
        }
    }

    vh::testing::TempFolder folder_;
};

const vh::Model& benchModel() {
    static const vh::Model model = [] {
        vh::Model m;
        std::string folder = vh::bench::fullSizeGameFolder();
        if (folder.empty()) {
            static const GeneratedGame generated;
            folder = generated.path();
        }
        m.setFolders(folder);
        return m;
    }();
    return model;
}

// The map whose cell-group file is the largest in the data folder.
const std::string& biggestCellGroupMap() {
    static const std::string map = [] {
        const vh::Model& model = benchModel();
        std::string best;
        std::uintmax_t bestSize = 0;
        for (const std::string& file :
             vh::fsys::list(model.gDataDir, "cellgroups_*.dat", vh::fsys::Entries::Files)) {
            const std::uintmax_t size = fs::file_size(*vh::fsys::resolve(model.gDataDir + file));
            if (size > bestSize) {
                bestSize = size;
                best = std::string(vh::cellGroupMapName(file));
            }
        }
        return best;
    }();
    return map;
}

// The floor: the file read through fsys, then a plain loop over its lines.
std::size_t lineLoop(const std::string& path) {
    const std::string bytes = vh::fsys::readFile(path);
    const std::string_view view(bytes);
    std::size_t total = 0;
    for (std::size_t start = 0, lf; (lf = view.find('\n', start)) != view.npos; start = lf + 1) {
        total += lf - start;
    }
    return total;
}

void BM_CatalogueRead(benchmark::State& state) {
    vh::Model model = benchModel();
    for (auto _ : state) {
        vh::sReadCharDat(model);
        benchmark::DoNotOptimize(model.gCatalogue.count());
    }
}
BENCHMARK(BM_CatalogueRead);

void BM_CatalogueFloor(benchmark::State& state) {
    const vh::Model& model = benchModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lineLoop(model.gDataDir + "characters.dat"));
    }
}
BENCHMARK(BM_CatalogueFloor);
VH_BENCH_RATIO(catalogue_read, "BM_CatalogueRead", "BM_CatalogueFloor");

void BM_GunsRead(benchmark::State& state) {
    vh::Model model = benchModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::sLoadPriGuns(model).count() + vh::sLoadSecGuns(model).count());
    }
}
BENCHMARK(BM_GunsRead);

void BM_GunsFloor(benchmark::State& state) {
    const vh::Model& model = benchModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lineLoop(model.gDataDir + "guns.dat") +
                                 lineLoop(model.gDataDir + "sec_guns.dat"));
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
    for (auto _ : state) {
        std::size_t total = lineLoop(model.gDataDir + "MapList.dat");
        for (const auto& [folder, pattern, entries] :
             {std::tuple{model.gDataDir, "cellgroups_*.dat", vh::fsys::Entries::Files},
              std::tuple{model.gProgramDir + "\\Missions\\", "*",
                         vh::fsys::Entries::FilesAndFolders}}) {
            for (const std::string& name : vh::fsys::list(folder, pattern, entries)) {
                total += name.size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MapListFloor);
VH_BENCH_RATIO(maplist_read, "BM_MapListRead", "BM_MapListFloor");

void BM_CellGroupsRead(benchmark::State& state) {
    vh::Model model = benchModel();
    const std::string& map = biggestCellGroupMap();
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
    const std::string path = vh::cellGroupPath(model, biggestCellGroupMap());
    for (auto _ : state) {
        benchmark::DoNotOptimize(lineLoop(path));
    }
}
BENCHMARK(BM_CellGroupsFloor);
VH_BENCH_RATIO(cellgroups_read, "BM_CellGroupsRead", "BM_CellGroupsFloor");

}  // namespace
