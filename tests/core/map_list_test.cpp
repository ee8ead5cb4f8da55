/*
 * Tests how map names are gathered. isSafeMapName screens out names that could leave the data
 * folder. parseMapList reads the names a MapList file lists. cellGroupMapName and discoverMaps
 * pair the data folder's cell-group files with entries of the Missions folder, and sortMapNames
 * orders names ignoring case. The MapListLoad fixture then runs sGetMaps over a real game folder,
 * which merges listed and discovered names into model.gMapNames and sorts them; a missing MapList
 * file is handed back as an exception pointer while discovery still runs.
 */
#include "data/map_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using testing::fileOf;
using Names = std::vector<std::string>;

// The safe cases show that a lone dot, a lone brace and a byte above 127 pass. The unsafe ones
// show that the empty name, any '..' run, either slash, a colon and control bytes such as TAB, BEL
// and DEL are refused.
TEST(isSafeMapName, RefusesWhatCouldLeaveTheDataFolderOrIsNoFileNamePart) {
    for (const char* safe : {"Map1", "Dock Yard", "a.b", ".", "}", "Caf\xe9"}) {
        EXPECT_TRUE(isSafeMapName(safe)) << safe;
    }
    for (const char* unsafe :
         {"", "..", "..\\x", "a..b", "a\\b", "a/b", "c:d", "tab\there", "bell\a", "del\x7f"}) {
        EXPECT_FALSE(isSafeMapName(unsafe)) << unsafe;
    }
}

// One parseMapList input: a label printed on failure, the raw file bytes, and the names expected
// in file order.
struct MapListCase {
    std::string what;
    std::string bytes;
    Names names;
};

// The cases fix the format. The first line must be exactly 'MapList', case and trailing space
// included. Lines holding '{' or '//' are skipped, and so are empty and all-space lines. Names are
// trimmed. Only a line that is '}' itself ends the list, since ' } ' trimmed is kept as a name.
// Without '}' the list runs to the end, and both CR LF and a lone LF end a line.
TEST(parseMapList, Cases) {
    const std::vector<MapListCase> cases = {
        {"names trimmed, in file order",
         fileOf({"MapList", "{", "  Zulu ", "alpha", "}"}),
         {"Zulu", "alpha"}},
        {"a comment right before } does not make } a map",
         fileOf({"MapList", "Dock", "// end", "}", "After"}),
         {"Dock"}},
        {"comments anywhere after the first line",
         fileOf({"MapList", "a{b", "One", "x // y", "Two"}),
         {"One", "Two"}},
        {"} with spaces around it is a name",
         fileOf({"MapList", " } ", "Next", "}"}),
         {"}", "Next"}},
        {"empty and all-space lines hide nothing after them",
         fileOf({"MapList", "One", "", "    ", "Two", "}"}),
         {"One", "Two"}},
        {"names that are no safe file name part are dropped",
         fileOf({"MapList", "..\\..\\x", "a/b", "c:d", "tab\tname", "Good", "}"}),
         {"Good"}},
        {"without } the file is read to its end", "MapList\nOne\r\nTwo", {"One", "Two"}},
        {"a first line with a trailing space", fileOf({"MapList ", "One"}), {}},
        {"a first line in small letters", fileOf({"maplist", "One"}), {}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        // Every case shares one test, so c.what names the failing one.
        EXPECT_EQ(parseMapList(c.bytes).items(), c.names) << c.what;
    }
}

// 'cellgroups_a_b.dat' gives 'a_b' because only the first underscore splits, and
// 'cellgroups_x.y.dat' gives 'x' because the first dot ends the name. 'CELLGROUPS_dock.DAT' shows
// that the prefix is matched in any case.
TEST(cellGroupMapName, TextAfterTheFirstUnderscoreUpToTheNextDot) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cellgroups_Map1.dat", "Map1"}, {"CELLGROUPS_dock.DAT", "dock"},
        {"cellgroups_a_b.dat", "a_b"},   {"cellgroups_x.y.dat", "x"},
        {"cellgroups_.dat", ""},
    };
    for (const auto& [file, map] : cases) {
        EXPECT_EQ(cellGroupMapName(file), map) << file;
    }
}

// One discoverMaps input: the data folder's cell-group file names, the Missions folder's entry
// names, and the maps expected.
struct DiscoveryCase {
    std::string what;
    Names cellGroupFiles;
    Names missionsEntries;
    Names maps;
};

// A Missions entry is cut at its first case-exact '.zip', while a folder entry is taken whole. It
// then matches a cell-group map name ignoring case, and the result keeps the Missions spelling and
// order, once per matching cell-group file. For example 'Dock.zip.bak' is cut to 'Dock' and
// matches cellgroups_Dock.dat, while 'Map1.ZIP' stays whole and matches nothing.
TEST(discoverMaps, Cases) {
    const std::vector<DiscoveryCase> cases = {
        {"a folder matches a cell-group file whatever the case, spelled as in the folder",
         {"cellgroups_MAP1.dat"},
         {"Map1"},
         {"Map1"}},
        {"an archive is cut before .zip; folder and archive both count",
         {"cellgroups_Map1.dat"},
         {"Map1", "Map1.zip"},
         {"Map1", "Map1"}},
        {"the cut is exact in case, and at the first .zip",
         {"cellgroups_Map1.dat", "cellgroups_Dock.dat"},
         {"Map1.ZIP", "Dock.zip.bak"},
         {"Dock"}},
        {"an entry matching two cell-group files counts twice",
         {"cellgroups_Map1.dat", "cellgroups_map1.old.dat"},
         {"map1"},
         {"map1", "map1"}},
        {"no Missions entry, no map; no cell-group file, no map",
         {"cellgroups_Lonely.dat"},
         {"Other", "Other.zip"},
         {}},
        {"listing order is kept", {"cellgroups_b.dat", "cellgroups_a.dat"}, {"B", "A"}, {"B", "A"}},
        {"an empty cell-group name hides nothing and matches nothing",
         {"cellgroups_.dat", "cellgroups_Map1.dat"},
         {".zip", "Map1"},
         {"Map1"}},
        {"the dot entries are no maps", {"cellgroups_..dat"}, {".", ".."}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(discoverMaps(c.cellGroupFiles, c.missionsEntries).items(), c.maps) << c.what;
    }
}

// Case is ignored, so all four spellings of alpha come first. They keep their input order, which
// requires a stable sort.
TEST(sortMapNames, AscendingWithCaseIgnoredStableWithDuplicates) {
    Table<std::string> names;
    for (const char* n : {"Bravo", "alpha", "Charlie", "ALPHA", "bravo", "Alpha", "alpha"}) {
        names.add(n);
    }
    sortMapNames(names);
    EXPECT_EQ(names.items(),
              (Names{"alpha", "ALPHA", "Alpha", "alpha", "Bravo", "bravo", "Charlie"}));
}

using MapListLoad = testing::GameFolderTest;

TEST_F(MapListLoad, ListedAndDiscoveredMapsSortedTogether) {
    // Files are written in a letter case other than the one the model asks for, so finding them
    // must not depend on case.
    game.write("scenshell/DATA/maplist.dat", fileOf({"MapList", "{", "Harbor", "dock", "}"}));
    for (const char* file : {"cellgroups_MAP1.dat", "cellgroups_Dock.dat", "cellgroups_Nowhere.dat",
                             "CellGroups_Art.dat"}) {
        game.write(std::string("scenshell/DATA/") + file, "");
    }
    game.mkdir("missions/Map1");
    game.write("missions/Map1.zip", "");
    game.write("missions/DOCK.zip", "");
    game.write("missions/Other.zip", "");
    game.mkdir("scenshell/missions/Art");  // the editor's own pictures: no maps there
    // 'Stale' must be gone afterwards, so sGetMaps empties gMapNames before filling it.
    model.gMapNames.add("Stale");

    const MapListRead read = sGetMaps(model);
    EXPECT_FALSE(read.mapListError);
    // 'dock' and 'Harbor' come from the list, 'DOCK' from DOCK.zip against cellgroups_Dock.dat,
    // and 'Map1' twice from the folder and the archive. Nowhere has no Missions entry, Other has
    // no cell-group file, and ScenShell\Missions\Art is not searched.
    EXPECT_EQ(read.names.items(), (Names{"dock", "DOCK", "Harbor", "Map1", "Map1"}));
    // The names returned are the model's own table, not a separate copy.
    EXPECT_EQ(&read.names, &model.gMapNames);
}

// Without MapList.dat the discovered map is still returned, and the error names the file relative
// to the game folder.
TEST_F(MapListLoad, MissingMapListStillDiscoversAndHandsBackTheError) {
    game.write("scenshell/DATA/cellgroups_Map1.dat", "");
    game.mkdir("missions/map1");
    const MapListRead read = sGetMaps(model);
    EXPECT_EQ(read.names.items(), Names{"map1"});
    ASSERT_TRUE(read.mapListError);
    testing::expectFileNotFound([&] { std::rethrow_exception(read.mapListError); },
                                "ScenShell\\Data\\MapList.dat");
}

// With no Missions folder nothing is discovered, even though cellgroups_Solo.dat exists, and that
// is no error.
TEST_F(MapListLoad, WithoutMissionsFolderOnlyTheListedMaps) {
    std::filesystem::remove(game.path() / "missions");
    game.write("scenshell/DATA/MapList.dat", fileOf({"MapList", "Solo", "}"}));
    game.write("scenshell/DATA/cellgroups_Solo.dat", "");
    const MapListRead read = sGetMaps(model);
    EXPECT_FALSE(read.mapListError);
    EXPECT_EQ(read.names.items(), Names{"Solo"});
}

// The fixture holds an empty line among its names, and the names after it must still be merged
// with the discovered 'Found'.
TEST_F(MapListLoad, EmptyLineDoesNotHideTheDiscoveredMaps) {
    game.write("scenshell/DATA/MapList.dat",
               fsys::readFile(VORNHOLD_FIXTURES "/maplist_with_empty_line.dat"));
    game.write("scenshell/DATA/cellgroups_Found.dat", "");
    game.write("missions/Found.zip", "");
    EXPECT_EQ(sGetMaps(model).names.items(), (Names{"After", "Before", "Found"}));
}

}  // namespace
}  // namespace vh
