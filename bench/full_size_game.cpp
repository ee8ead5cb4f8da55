/*
 * Supplies the model the benchmarks share. Its folders are those of VORNHOLD_BENCH_GAME when that
 * is set, else those of a game that GeneratedGame writes into a temporary folder: characters, two
 * gun lists, a map list, cell-group files and mission entries. Both functions keep their result in
 * a function-local static, so the work happens on the first call only. biggestCellGroupMap calls
 * benchModel, so any generation is done before the data folder is scanned.
 */
#include "full_size_game.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/cell_groups.h"
#include "data/fsys.h"
#include "data/map_list.h"
#include "ratio.h"
#include "support/temp_folder.h"

namespace vh::bench {
namespace {

namespace fs = std::filesystem;

// Counts the character lines, the lines of each gun list and the cell-group files written.
constexpr int kEntries = 500;  // catalogue entries, guns per list, maps with cell-group files

// A full-size game folder in a temporary folder, for runs without VORNHOLD_BENCH_GAME; removed
// when the benchmarks end.
class GeneratedGame {
  public:
    // The TempFolder member exists before the body runs, so fill can write into it.
    GeneratedGame() { fill(); }

    std::string path() const { return folder_.str(); }

  private:
    // Zero-padded to three digits: 7 gives "007" and 500 gives "500". The 8-byte buffer holds up
    // to seven digits.
    static std::string number(int i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", i);
        return digits;
    }

    // One cell-group file of `groups` groups of `cells` cells.
    static std::string cellGroups(int groups, int cells) {
        // With groups = 1 and cells = 2 the body is "Group 001\tC001x001\tC001x002\r\n". The last
        // cell of a line ends in CR LF, the others in TAB.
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
        // Picked by i % 7, so entry 7 gets "BGa" and entry 1 gets "BFb".
        static const char* const kSkins[] = {"BGa", "BFb", "TAc", "MHd", "FHe", "PRf", "CVg"};
        std::string characters = "Characters\r\n{\r\n";
        std::string guns = "PriGuns\r\n{\r\n";
        std::string secGuns = "SecGuns\r\n{\r\n";
        for (int i = 1; i <= kEntries; ++i) {
            const std::string n = number(i);
            // Entry 1 gives "key001 1 0 0 1 0\tBFb_001 0 Character Number 001". Primary guns split
            // name and text with a TAB, secondary guns with a space.
            characters += "key" + n + " 1 0 0 1 0\t" + kSkins[i % 7] + "_" + n +
                          " 0 Character Number " + n + "\r\n";
            guns += "gun" + n + "\tPrimary gun number " + n + "\r\n";
            secGuns += "sec" + n + " Secondary gun number " + n + "\r\n";
        }
        folder_.write(data + "characters.dat", characters + "}\r\n");
        folder_.write(data + "guns.dat", guns + "}\r\n");
        folder_.write(data + "sec_guns.dat", secGuns + "}\r\n");

        std::string mapList = "MapList\r\n{\r\n";
        // Only 20 maps are listed, although 500 maps get cell-group files.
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

}  // namespace

const vh::Model& benchModel() {
    // Runs once, and the generated game is made only when the variable is unset.
    static const vh::Model model = [] {
        vh::Model m;
        std::string folder = fullSizeGameFolder();
        if (folder.empty()) {
            static const GeneratedGame generated;
            folder = generated.path();
        }
        m.setFolders(folder);
        return m;
    }();
    return model;
}

const std::string& biggestCellGroupMap() {
    static const std::string map = [] {
        const vh::Model& model = benchModel();
        std::string best;
        std::uintmax_t bestSize = 0;
        // Only a strictly larger size replaces the best, so on a tie the first listed file wins.
        // With no matching file the result is empty.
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

}  // namespace vh::bench
