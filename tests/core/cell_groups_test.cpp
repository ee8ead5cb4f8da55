/*
 * Checks how cell group files are parsed and loaded. groupsOf turns each parsed CellGroup into a
 * Group of name, line as read and cells, and checks on the way that its selection flags are zero.
 * The Cases table feeds byte strings, mostly built by fileOf, to parseCellGroups, and two tests
 * read fixture files. The load tests write files under a temporary game folder and call
 * sLoadCellGroups on the shared model. They check that a load replaces the model's table in place
 * and that a failed load empties it.
 */
#include "data/cell_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/errors.h"
#include "data/fsys.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using testing::fileOf;

// Group has defaulted equality, so EXPECT_EQ can compare whole vectors of groups and print them
// through PrintTo.
struct Group {
    std::string name;
    std::string line;
    std::vector<std::string> cells;
    bool operator==(const Group&) const = default;
};

std::vector<Group> groupsOf(const Table<CellGroup>& groups) {
    std::vector<Group> out;
    for (const auto& g : groups) {
        // A parsed or loaded group must have all three selection flags at zero, so every test that
        // goes through groupsOf checks this too.
        EXPECT_EQ(g.CellGroupSel, 0);
        EXPECT_EQ(g.VornStartSel, 0);
        EXPECT_EQ(g.E2StartSel, 0);
        // The cells are copied through iterators into a std::vector, so the comparison does not
        // depend on CellList having an equality of its own.
        const CellList cells = g.Cells();
        out.push_back({g.Name, g.GroupLine, {cells.begin(), cells.end()}});
    }
    return out;
}

// gtest finds this by argument-dependent lookup in this namespace, so a failed comparison shows
// each group as {name | line | cells}.
void PrintTo(const Group& g, std::ostream* os) {
    *os << "{" << g.name << " | " << g.line << " |";
    for (const auto& c : g.cells) {
        *os << " " << c;
    }
    *os << "}";
}

struct CellGroupCase {
    std::string what;
    std::string bytes;
    std::vector<Group> groups;
};

// Each case's what is printed when its groups differ. For example, "K\tE1 killSub" keeps only E1,
// and "Only\tkillSub" gives a group with no cells.
TEST(parseCellGroups, Cases) {
    const std::vector<CellGroupCase> cases = {
        {"comments and { before the groups, two groups",
         fileOf({"// cell groups", "{", "Lobby\tA1 A2", "Hall\tB1", "}"}),
         {{"Lobby", "Lobby\tA1 A2", {"A1", "A2"}}, {"Hall", "Hall\tB1", {"B1"}}}},
        {"cells separated by runs of TABs and spaces",
         fileOf({"Yard\t\t C1\t\tC2 \t C3  \t"}),
         {{"Yard", "Yard\t\t C1\t\tC2 \t C3  \t", {"C1", "C2", "C3"}}}},
        {"the name is trimmed, GroupLine is the line as read",
         fileOf({"{", "  Back Room \tD1"}),
         {{"Back Room", "  Back Room \tD1", {"D1"}}}},
        {"a group line that ends right after its TAB has no cells",
         fileOf({"Empty\t", "Blank\t \t ", "}"}),
         {{"Empty", "Empty\t", {}}, {"Blank", "Blank\t \t ", {}}}},
        {"a last cell spelled killSub is not taken",
         fileOf({"K\tE1 killSub", "Only\tkillSub", "}"}),
         {{"K", "K\tE1 killSub", {"E1"}}, {"Only", "Only\tkillSub", {}}}},
        {"after the first group a comment with a TAB is a group, one without is no group",
         fileOf({"{", "A\ta1", "// note", "{", "//x\tb1", "}"}),
         {{"A", "A\ta1", {"a1"}}, {"//x", "//x\tb1", {"b1"}}}},
        {"a } with a space after it is no end; the groups go on",
         fileOf({"A\ta1", "} ", "B\tb1", "}", "C\tc1"}),
         {{"A", "A\ta1", {"a1"}}, {"B", "B\tb1", {"b1"}}}},
        {"a group without a name is no group",
         fileOf({" \tx1", "\ty1", "N\tn1", "}"}),
         {{"N", "N\tn1", {"n1"}}}},
        {"a lone LF ends a line too",
         "A\ta1\nB\tb1 b2\r\n}\n",
         {{"A", "A\ta1", {"a1"}}, {"B", "B\tb1 b2", {"b1", "b2"}}}},
        {"the } line right after the comments", fileOf({"{", "}", "A\ta1"}), {}},
        {"only comments", fileOf({"{", "// x"}), {}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupsOf(parseCellGroups(c.bytes)), c.groups) << c.what;
    }
}

TEST(parseCellGroups, LinesWithoutTabAreSkipped) {
    const auto groups =
        parseCellGroups(fsys::readFile(VORNHOLD_FIXTURES "/cellgroups_line_without_tab.dat"));
    EXPECT_EQ(groupsOf(groups), (std::vector<Group>{{"Lobby", "Lobby\tA1 A2", {"A1", "A2"}},
                                                    {"Hall", "Hall\tB1", {"B1"}}}));
}

TEST(parseCellGroups, WithoutClosingLineTheFileEndsTheGroups) {
    const auto groups =
        parseCellGroups(fsys::readFile(VORNHOLD_FIXTURES "/cellgroups_without_closing_line.dat"));
    EXPECT_EQ(groupsOf(groups), (std::vector<Group>{{"Lobby", "Lobby\tA1", {"A1"}},
                                                    {"Roof", "Roof\tR1 R2", {"R1", "R2"}}}));
}

using CellGroupLoad = testing::GameFolderTest;

TEST_F(CellGroupLoad, LoadReplacesTheWholeTableAndClearsTheFlags) {
    // The twenty lines G1\tc1 to G20\tc20 make a larger table than the three groups of the small
    // file. A load that left old rows behind would show G4 and later here.
    std::string big = "{\r\n";
    for (int g = 1; g <= 20; ++g) {
        const std::string n = std::to_string(g);
        big.append("G").append(n).append("\tc").append(n).append("\r\n");
    }
    // These file names differ in letter case from the map names "Big" and "Small" passed below, so
    // the load must find its file regardless of case.
    game.write("scenshell/DATA/cellgroups_BIG.dat", big + "}\r\n");
    game.write("scenshell/DATA/CELLGROUPS_small.DAT",
               fileOf({"{", "A\ta1", "B\tb1", "C\tc1", "}"}));
    model.gSlots[1].StartGroups.add("G5");

    ASSERT_EQ(sLoadCellGroups(model, "Big").count(), 20u);
    // A flag is set on the old table so that groupsOf's zero checks prove the next load clears it.
    model.gCellGroups[2].VornStartSel = 1;
    const Table<CellGroup>& groups = sLoadCellGroups(model, "Small");
    // The load returns a reference to the model's own table, not to another table.
    EXPECT_EQ(&groups, &model.gCellGroups);
    EXPECT_EQ(groupsOf(groups),
              (std::vector<Group>{
                  {"A", "A\ta1", {"a1"}}, {"B", "B\tb1", {"b1"}}, {"C", "C\tc1", {"c1"}}}));
    // A slot's StartGroups live outside the table, and reloading groups leaves them as they were,
    // here still G5.
    EXPECT_EQ(model.gSlots[1].StartGroups.items(), std::vector<std::string>{"G5"});
}

// A failed load leaves the table empty: no group of the map loaded before stays to be written
// into a scenario of another map.
TEST_F(CellGroupLoad, AFailedLoadLeavesNoGroup) {
    game.write("scenshell/DATA/cellgroups_Map1.dat", fileOf({"A\ta1", "}"}));
    game.write("outside.dat", fileOf({"X\tx1", "}"}));
    game.mkdir("scenshell/DATA/cellgroups_x");  // so the last map below would reach outside.dat
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Nowhere", "ScenShell\\Data\\cellgroups_Nowhere.dat"},
        {"", "ScenShell\\Data\\cellgroups_.dat"},
        {"x\\..\\..\\..\\outside", "ScenShell\\Data\\cellgroups_x\\..\\..\\..\\outside.dat"},
    };
    for (const auto& [map, file] : cases) {
        // Map1 is loaded first in each round so the table holds group A. Only then does the empty
        // check show that the failed load cleared it.
        sLoadCellGroups(model, "Map1");
        // The expected name is built from the map text as given, ".." parts included, relative to
        // the game folder and with backslashes.
        testing::expectFileNotFound([&] { sLoadCellGroups(model, map); }, file);
        EXPECT_TRUE(model.gCellGroups.empty());
    }
}

}  // namespace
}  // namespace vh
