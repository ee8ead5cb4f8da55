/*
 * Tests the scenario scanner from one line up to a whole folder. sScanMapName takes a map value
 * from one line, and sListedScenName derives the listed name from a file name. sScanScenarioBytes
 * applies both to a file's bytes and skips comment lines. The ScenarioScanTest fixture writes
 * files into a temporary game folder's SCENARIOS directory, runs sScanScenarios on the model's
 * scenarios folder, and checks order, filtering, open descriptors and scenariosOfMap lookups.
 */
#include "data/scenario_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using testing::fileOf;
using Names = std::vector<std::string>;

TEST(sScanMapName, KeyLinesAndTheirValues) {
    struct Case {
        std::string line;
        std::optional<std::string> value;
    };
    // The key matches in any case but must be one unbroken word, so "Map Name" gives no value.
    // With TABs after the key, the value is what follows the last TAB with trailing spaces cut, so
    // "x\tMapName\ta\tb" gives "b". An empty optional means no key line; an empty string means a
    // key line with nothing after it.
    const std::vector<Case> cases = {
        {"\tMapName\tDock", "Dock"},
        {"\tMAPNAME\tDock", "Dock"},  // the first 7 characters go: "\tMAPNAM"
        {" MAPNAME Dock", "E Dock"},  // hence the E when there is no TAB
        {"\tmapname\tDock Yard  ", "Dock Yard"},
        {"MapName=Dock", "Dock"},           // the key and one character
        {"  MapName\t\t  Dock  ", "Dock"},  // only the text after the last TAB
        {"x\tMapName\ta\tb", "b"},
        {"\tMapName", ""},  // ends with the key
        {"\tMapName\t", ""},
        {"MapNameX", ""},
        {"\tMap Name\tDock", std::nullopt},
        {"\tShortName\tDock", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = sScanMapName(c.line);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.line;
        if (value) {
            EXPECT_EQ(*value, *c.value) << c.line;
        }
    }
}

TEST(sListedScenName, TextAfterTheFirstUnderscoreUpToTheNextDot) {
    // A name with no underscore runs from the start to the first dot. "A.B_C.kmv" gives "C"
    // because its only underscore follows a dot. A name with no dot is kept whole, and the
    // extension's case does not matter.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"X.kmv", "X"},     {"X_Y.kmv", "Y"},   {"A.B_C.kmv", "C"}, {"A_B_C.kmv", "B_C"},
        {"A_B.C.kmv", "B"}, {"NODOT", "NODOT"}, {"_.kmv", ""},      {"low.KMV", "low"},
    };
    for (const auto& [file, listed] : cases) {
        EXPECT_EQ(sListedScenName(file), listed) << file;
    }
}

TEST(sScanScenarioBytes, KeyLinesOutsideCommentsAndTheLastLine) {
    struct Case {
        std::string what;
        std::string bytes;
        Names values;
        bool endsInComment;
    };
    // A line holding "{" or "//" counts as a comment, and its key is skipped. EndsInComment looks
    // at the last line with text: "{\r\n}\r\n" ends in "}", so it is false. Only LF splits lines;
    // a CR just before it is dropped, but a lone CR stays in the value.
    const std::vector<Case> cases = {
        {"the writer's line",
         fileOf({"Mission_Info", "{", "\tMapName\tDock", "}"}),
         {"Dock"},
         false},
        {"a key in a comment line", fileOf({"// MapName Roof", "x { mapname Roof"}), {}, true},
        {"two key lines, one in capitals",
         fileOf({"\tMAPNAME\tA", "\tMapName\tB"}),
         {"A", "B"},
         false},
        {"a key at the end of the file without a line end", "x\n\tMapName\tEnd", {"End"}, false},
        {"a key at the line end", "\tMapName\r\n", {""}, false},
        {"a lone LF ends a line; a lone CR does not", "\tMapName\tA\rB\n", {"A\rB"}, false},
        {"a last line that is a comment, without a line end", "\tMapName\tA\n{", {"A"}, true},
        {"a comment before the last line only", "{\r\n}\r\n", {}, false},
        {"mixed case after near misses", "mapnam mapnamx\n\tMaPnAmE\tA\nmapnam", {"A"}, false},
        {"only a line end", "\r\n", {}, false},
        {"empty", "", {}, false},
    };
    for (const Case& c : cases) {
        const ScannedScenario file = sScanScenarioBytes("A_B.kmv", c.bytes);
        EXPECT_EQ(file.MapValues, c.values) << c.what;
        EXPECT_EQ(file.EndsInComment, c.endsInComment) << c.what;
        // Every case passes "A_B.kmv", so the listed name is B whatever the bytes.
        EXPECT_EQ(file.ListedName, "B");
    }
}

class ScenarioScanTest : public testing::GameFolderTest {
  protected:
    void scenario(const std::string& name, const std::string& bytes) {
        game.write("SCENARIOS/" + name, bytes);
    }
    std::vector<ScannedScenario> scan() const { return sScanScenarios(model.gScenariosDir); }
    static Names namesOf(const std::vector<const ScannedScenario*>& files) {
        Names names;
        for (const auto* file : files) {
            names.push_back(file->FileName);
        }
        return names;
    }
};

TEST_F(ScenarioScanTest, EachFileOnceInListingOrderWithItsKeyLines) {
    scenario("b.kmv", fileOf({"Mission_Info", "{", "\tMapName\tDock", "}"}));
    scenario("A_B.kmv", fileOf({"{ MapName Roof", "\tMAPNAME\tDock", "\tMapName\tRoof"}));
    scenario("c.kmv", fileOf({"\tMapName\tdock", "// c"}));
    scenario("d.kmv", "");
    scenario("notes.txt", fileOf({"\tMapName\tDock"}));
    game.mkdir("SCENARIOS/dir.kmv");

    // Only the four regular .kmv files are scanned; notes.txt and the dir.kmv folder are left out.
    // Files come back in name order, A_B.kmv before b.kmv, and each keeps its key lines in file
    // order.
    const auto files = scan();
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].FileName, "A_B.kmv");
    EXPECT_EQ(files[0].ListedName, "B");
    EXPECT_EQ(files[0].BaseName(), "A_B");
    EXPECT_EQ(files[0].MapValues, (Names{"Dock", "Roof"}));  // the comment line is skipped
    EXPECT_FALSE(files[0].EndsInComment);
    EXPECT_EQ(files[1].FileName, "b.kmv");
    EXPECT_EQ(files[1].MapValues, (Names{"Dock"}));
    EXPECT_EQ(files[2].MapValues, (Names{"dock"}));
    EXPECT_TRUE(files[2].EndsInComment);
    EXPECT_EQ(files[3].FileName, "d.kmv");
    EXPECT_TRUE(files[3].MapValues.empty());
}

// The number of descriptors open in the process.
std::size_t openDescriptors() {
    // Each entry of /proc/self/fd is one open descriptor, so this needs Linux. The iterator's own
    // descriptor is counted on both calls and cancels out.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

TEST_F(ScenarioScanTest, AScanLeavesNoFileOpen) {
    for (int i = 0; i < 40; ++i) {
        scenario("s" + std::to_string(i) + ".kmv", fileOf({"\tMapName\tDock"}));
    }
    const std::size_t before = openDescriptors();
    ASSERT_EQ(scan().size(), 40u);
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(ScenarioScanTest, AMapListsEachFileNamingItOnceWithItsExactSpelling) {
    scenario("one.kmv", fileOf({"\tMapName\tDock", "\tMapName\tDock"}));  // two key lines
    scenario("two.kmv", fileOf({"\tMapName\tDOCK"}));                     // another case
    scenario("three.kmv", fileOf({"\tMapName\tRoof", "}", "\tMapName\tDock", "}"}));
    scenario("four.kmv", fileOf({"\tMapName\tDock", "{"}));  // the skip runs into the end
    scenario("five.kmv", fileOf({"\tMapName"}));             // an empty value
    // scenariosOfMap matches the exact case and lists a file once however many lines name the map.
    // It finds keys after a "}", as three.kmv shows. four.kmv is expected to be left out although
    // it names Dock, since its last line opens a comment. An empty map name matches nothing, not
    // even five.kmv.
    const auto files = scan();

    struct Case {
        std::string map;
        Names listed;
    };
    const std::vector<Case> cases = {
        {"Dock", {"one.kmv", "three.kmv"}},
        {"DOCK", {"two.kmv"}},
        {"Roof", {"three.kmv"}},
        {"Nowhere", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namesOf(scenariosOfMap(files, c.map)), c.listed) << c.map;
    }
}

TEST_F(ScenarioScanTest, AMissingFolderOrAnUnreadableFileListsNothing) {
    scenario("locked.kmv", fileOf({"\tMapName\tDock"}));
    scenario("open.kmv", fileOf({"\tMapName\tDock"}));
    std::filesystem::permissions(game.path() / "SCENARIOS/locked.kmv",
                                 std::filesystem::perms::none);
    // Root can still read the locked file, so the expected count is decided by first trying to
    // read it.
    const bool rootReadsAnyway = !game.read("SCENARIOS/locked.kmv").empty();
    const auto files = scan();
    ASSERT_EQ(files.size(), rootReadsAnyway ? 2u : 1u);
    // locked.kmv sorts before open.kmv, so open.kmv is last whichever count applies.
    EXPECT_EQ(files.back().FileName, "open.kmv");

    std::filesystem::remove_all(game.path() / "SCENARIOS");
    // With the folder gone the scan is expected to return an empty list, not to throw.
    EXPECT_TRUE(scan().empty());
}

}  // namespace
}  // namespace vh
