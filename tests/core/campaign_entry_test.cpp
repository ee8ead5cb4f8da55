/*
 * Drives the campaign entry code from a scenario's bytes to the rows stored. Objectives read from
 * a file become outcome rows and objective tables. An entry's rows are then loaded, ranked, routed
 * and saved, and a plan found in a game folder is entered. Shared fixtures give a fixed catalogue,
 * scenario files wrapped around objective lines, and a model that draws entry numbers from a
 * scripted queue and counts each draw.
 */
#include "data/campaign_entry.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/campaign_files.h"
#include "data/errors.h"
#include "data/model.h"
#include "data/ui_texts.h"
#include "support/file_lines.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using vh::testing::fileOf;

const Table<CatalogueEntry>& catalogue() {
    // Built once on first use and shared by the read tests: the two K07 entries check which entry
    // names a duplicate key, and lower-case k09 checks that keys keep their case.
    static const Table<CatalogueEntry> entries = [] {
        Table<CatalogueEntry> t;
        t.add({"K07", "BGa_07", "BG", "Viktor Kessel"});
        t.add({"K08", "MHa_08", "MH", "Ana Brandt"});
        t.add({"K07", "BGb_07", "BG", "Viktor the Second"});  // the later entry names the key
        t.add({"k09", "FHa_09", "FH", "Lower Case"});
        return t;
    }();
    return entries;
}

// An objective as the tests write it: target, verb, count and the expected catalogue name.
EntryObjective obj(std::string target, std::string verb, int count, std::string name = "") {
    // EntryObjective's fields run target, name, verb, count, so the name moves from the last
    // argument to the second field.
    return {std::move(target), std::move(name), std::move(verb), count};
}

// A scenario file around the given lines of its Objectives section.
std::string scenarioWith(std::initializer_list<std::string_view> objectiveLines) {
    std::vector<std::string> lines = {"Mission_Info", "{", "\tMapName\tMAPA", "}",
                                      "Objectives",   "{"};
    lines.insert(lines.end(), objectiveLines.begin(), objectiveLines.end());
    for (const char* line :
         {"}", "VORN_Start", "{", "}", "Terr_Start", "{", "}", "Characters", "{", "}"}) {
        lines.emplace_back(line);
    }
    return fileOf(lines);
}

struct ObjectivesCase {
    const char* name;
    std::string bytes;
    std::vector<EntryObjective> expected;
};

TEST(EntryObjectivesTest, ReadsTheSectionAsTheEntryScreenUsesIt) {
    // K09 gets no name because the catalogue holds k09, and -0 reads as 0 and +4 as 4. In the
    // blank-and-comment case only the Hostage line counts: the '{' line and every line after it
    // yield nothing, among them a full objective with a trailing // comment. A file may also end
    // its lines with LF alone.
    const std::vector<ObjectivesCase> cases = {
        {"no section", fileOf({"Mission_Info", "{", "}"}), {}},
        {"empty section", scenarioWith({}), {}},
        {"three lines, catalogue names",
         scenarioWith({"\tHostage\tRescue\t2", "\tSuspect\tNeutralize\t3", "\tK07\tArrest\t1"}),
         {obj("Hostage", "Rescue", 2), obj("Suspect", "Neutralize", 3),
          obj("K07", "Arrest", 1, "Viktor the Second")}},
        {"key compared exactly",
         scenarioWith({"k07 Arrest 1", "K09 Arrest 1", "k09 Arrest 1"}),
         {obj("k07", "Arrest", 1), obj("K09", "Arrest", 1), obj("k09", "Arrest", 1, "Lower Case")}},
        {"counts: sign, leading zeros, bounds",
         scenarioWith(
             {"A Rescue 03", "B Rescue +4", "C Rescue -32768", "D Rescue 32767", "E Rescue -0"}),
         {obj("A", "Rescue", 3), obj("B", "Rescue", 4), obj("C", "Rescue", -32768),
          obj("D", "Rescue", 32767), obj("E", "Rescue", 0)}},
        {"spaces, TABs, a fourth word",
         scenarioWith({"  Hostage   Rescue \t 2  ", "Suspect Neutralize 3 extra words"}),
         {obj("Hostage", "Rescue", 2), obj("Suspect", "Neutralize", 3)}},
        {"blank and comment lines passed over",
         scenarioWith({"", "\t \t", "// Rescue them all", "Hostage Rescue 2", "{", "   ",
                       "Suspect Neutralize 3 // two of them"}),
         {obj("Hostage", "Rescue", 2)}},
        {"section without its closing line ends at the end of the file",
         fileOf({"Objectives", "{", "Hostage Rescue 2", "Suspect Neutralize 1"}),
         {obj("Hostage", "Rescue", 2), obj("Suspect", "Neutralize", 1)}},
        {"lines after the section are not objectives",
         fileOf({"Objectives", "{", "Hostage Rescue 2", "}", "garbage", "Suspect Arrest x"}),
         {obj("Hostage", "Rescue", 2)}},
        {"a second section replaces the first",
         fileOf({"Objectives", "{", "A Rescue 1", "B Rescue 2", "C Rescue 3", "}", "Objectives",
                 "{", "D Arrest 4", "}"}),
         {obj("D", "Arrest", 4)}},
        {"an empty second section leaves none",
         fileOf({"Objectives", "{", "A Rescue 1", "}", "Objectives", "{", "}"}),
         {}},
        {"header in another case is no section",
         fileOf({"objectives", "{", "A Rescue 1", "}"}),
         {}},
        {"lone LF line ends",
         "Objectives\n{\nHostage Rescue 2\n}\n",
         {obj("Hostage", "Rescue", 2)}},
    };
    for (const ObjectivesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryObjectives read =
            sReadEntryObjectives(c.bytes, "Scenarios\\BANK.kmv", catalogue());
        EXPECT_EQ(read.Lines, c.expected);
        EXPECT_FALSE(read.TooMany);
        // Two rows for the scenario and two (success and failure) for each objective: three
        // objectives give 2 + 2 × 3 = 8, and none gives 2.
        EXPECT_EQ(read.lastRow(), 2 + 2 * static_cast<int>(c.expected.size()));
    }
}

struct FaultCase {
    const char* name;
    std::string bytes;
    int line;
};

TEST(EntryObjectivesTest, AnyOtherLineIsAFormatErrorNamingFileAndLine) {
    const std::vector<FaultCase> cases = {
        {"one word", scenarioWith({"Hostage Rescue 2", "Hostage"}), 8},
        {"two words", scenarioWith({"Hostage Rescue"}), 7},
        {"two words whose last is a number", scenarioWith({"Hostage 2"}), 7},
        {"a word for the count", scenarioWith({"Hostage Rescue two"}), 7},
        {"past the top", scenarioWith({"Hostage Rescue 32768"}), 7},
        {"past the bottom", scenarioWith({"Hostage Rescue -32769"}), 7},
        {"digits and letters", scenarioWith({"Hostage Rescue 3a"}), 7},
        {"a sign alone", scenarioWith({"Hostage Rescue -"}), 7},
        {"two signs", scenarioWith({"Hostage Rescue +-3"}), 7},
        {"a decimal point", scenarioWith({"Hostage Rescue 2.0"}), 7},
        {"a later section's line", fileOf({"Objectives", "{", "}", "Objectives", "{", "x y z"}), 6},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            sReadEntryObjectives(c.bytes, "Scenarios\\BANK.kmv", catalogue());
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "Scenarios\\BANK.kmv");
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

TEST(EntryObjectivesTest, UsesTheFirst49LinesAndTellsWhenThereAreMore) {
    // A file whose section holds `count` numbered lines and then `last`; an empty `last` is a
    // blank line, which the read passes over.
    const auto section = [](int count, std::string_view last) {
        std::vector<std::string> lines = {"Objectives", "{"};
        for (int i = 1; i <= count; ++i) {
            lines.push_back("T" + std::to_string(i) + " Rescue " + std::to_string(i));
        }
        lines.emplace_back(last);
        lines.emplace_back("}");
        return fileOf(lines);
    };
    const EntryObjectives full = sReadEntryObjectives(section(49, ""), "f", catalogue());
    EXPECT_EQ(full.Lines.size(), 49U);
    EXPECT_FALSE(full.TooMany);
    // Forty-nine objectives give 2 + 2 × 49 = 100 rows, the same as kLastCampRow.
    EXPECT_EQ(full.lastRow(), kLastCampRow);

    const EntryObjectives more =
        sReadEntryObjectives(section(50, "T51 Arrest 1"), "f", catalogue());
    EXPECT_EQ(more.Lines.size(), 49U);
    EXPECT_EQ(more.Lines.back(), obj("T49", "Rescue", 49));
    EXPECT_TRUE(more.TooMany);
    EXPECT_EQ(more.lastRow(), kLastCampRow);

    // Lines past the 49th are still lines of the file: a broken one is reported.
    EXPECT_THROW(sReadEntryObjectives(section(50, "T51 Arrest"), "f", catalogue()), FormatError);
    EXPECT_EQ(gStrTooManyObjectives,
              "This scenario has more than 49 objectives. Only the first 49 are used in the "
              "campaign.");
}

TEST(OutcomeRowTextsTest, GiveTheConditionsAndCaptionsOfEveryRow) {
    const EntryObjectives objectives{
        {obj("Hostage", "Rescue", 2), obj("K07", "Arrest", 1, "Viktor Kessel")}, false};
    // Rows 1 and 2 are the scenario's own success and failure, and each objective adds a success
    // row then a failure row. Conditions name the target key. Captions give the catalogue name, or
    // the key when the objective has none, as with Hostage.
    const std::vector<OutcomeRowText> expected = {
        {"[SCENARIO SUCCESSFUL]", "BANK---SUCCESSFUL"},
        {"[SCENARIO FAILED]", "BANK---FAILED"},
        {"[Rescue 2 Hostage SUCCESSFUL]", "Rescue 2 Hostage---SUCCESSFUL"},
        {"[Rescue 2 Hostage FAILED]", "Rescue 2 Hostage---FAILED"},
        {"[Arrest 1 K07 SUCCESSFUL]", "Arrest 1 Viktor Kessel---SUCCESSFUL"},
        {"[Arrest 1 K07 FAILED]", "Arrest 1 Viktor Kessel---FAILED"},
    };
    EXPECT_EQ(outcomeRowTexts("BANK", objectives), expected);
}

// A model showing entry e of a campaign, with a scripted source of entry numbers.
struct EntryModel {
    explicit EntryModel(std::deque<int> numbers = {}) : numbers_(std::move(numbers)) {
        // Each number the model draws comes off the front of the scripted queue and is counted in
        // drawn, so a test can check which numbers were drawn and how many.
        model.gEntryNumbers = EntryNumberSource([this] {
            const int n = numbers_.front();
            numbers_.pop_front();
            ++drawn;
            return n;
        });
    }
    // Sets the shown entry, the entry it was reached from, and its map and scenario.
    void show(int e, int prev, std::string map, std::string scen) {
        model.gCampEntry.gCurEntry = e;
        model.gCampEntry.gPrevEntry = prev;
        model.gCampEntry.gCurMapName = std::move(map);
        model.gCampEntry.gCurScenName = std::move(scen);
    }
    Model model;
    int drawn = 0;

  private:
    std::deque<int> numbers_;
};

TEST(EntryBuildTest, WritesConditionsRowsOneAndTwoAndTheObjectiveTables) {
    EntryModel m;
    m.show(4242, 1, "MAPB", "TWO");
    CampaignEntry& entry = m.model.gCampEntry;
    // Every slot starts at 9 so the final check sees which ones the build rewrote.
    entry.gRowPrioTab.fill(9);
    // Row 2 starts disabled with load data in it; the build gives it its condition and enables it,
    // while its route fields stay.
    m.model.gCampRows.row(4242, 2) = {"MAPB", "TWO", "old", 1, 2, false, 2, "", "X", "Y", 5};
    const EntryObjectives objectives{
        {obj("Hostage", "Rescue", 2), obj("K07", "Arrest", 1, "Viktor Kessel")}, false};

    applyEntryBuild(m.model, objectives);

    const CampaignRows& rows = m.model.gCampRows;
    EXPECT_EQ(rows.get(4242, 1).Condition, "[SCENARIO SUCCESSFUL]");
    EXPECT_EQ(rows.get(4242, 2).Condition, "[SCENARIO FAILED]");
    EXPECT_EQ(rows.get(4242, 6).Condition, "[Arrest 1 K07 FAILED]");
    EXPECT_TRUE(rows.get(4242, 1).Enabled);
    EXPECT_TRUE(rows.get(4242, 2).Enabled);  // whatever the table held
    // Objective rows are built disabled, unlike the two scenario rows.
    EXPECT_FALSE(rows.get(4242, 3).Enabled);
    EXPECT_EQ(rows.get(4242, 2).NextMap, "X");  // the rows' data is the load's
    // Only six rows exist for two objectives, so row 7 stays at its defaults.
    EXPECT_EQ(rows.get(4242, 7), CampaignRow{});
    // The objective tables are indexed by row and filled at each objective's first (success) row
    // only: Hostage at 3 and K07 at 5, with 4 left empty.
    EXPECT_EQ(entry.gObjTarget[5], "K07");
    EXPECT_EQ(entry.gObjTargetName[5], "Viktor Kessel");
    EXPECT_EQ(entry.gObjVerb[3], "Rescue");
    EXPECT_EQ(entry.gObjCount[3], 2);
    EXPECT_EQ(entry.gObjTarget[4], "");
    // Priorities become the row numbers for the six rows built and 0 for every slot after, so none
    // of the 9s remain.
    for (int k = 1; k <= kLastCampRow; ++k) {
        EXPECT_EQ(entry.gRowPrioTab[static_cast<std::size_t>(k)], k <= 6 ? k : 0) << k;
    }
}

TEST(EntryNumberCheckTest, OnlyEntries1To9999CanBeShown) {
    for (const int ok : {1, 2, 8146, 9998, 9999}) {
        EXPECT_NO_THROW(checkEntryNumber(ok)) << ok;
    }
    // Numbers just outside either end, and the extremes of a 16-bit value, all throw.
    for (const int bad : {0, -1, 10000, 12000, -32768, 32767}) {
        EXPECT_THROW(checkEntryNumber(bad), BoundExceeded) << bad;
    }
}

TEST(FindListedScenarioTest, FindsTheFileListedUnderTheNameOnTheEntrysMap) {
    // Each scan entry gives the file name, the name it is listed under, the maps its key lines
    // name, and whether it ends in a comment line.
    const std::vector<ScannedScenario> scan = {
        {"ALPHA.kmv", "ALPHA", {"MAPA"}},            // 0
        {"X_BRAVO.kmv", "BRAVO", {"MAPA"}},          // 1: listed as BRAVO only
        {"Charlie.kmv", "Charlie", {"MAPB"}},        // 2
        {"CHARLIE.kmv", "CHARLIE", {"MAPC"}},        // 3
        {"old_charlie.kmv", "charlie", {"MAPA"}},    // 4
        {"DELTA.kmv", "DELTA", {"MAPA"}},            // 5
        {"Y_DELTA.kmv", "DELTA", {"MAPX", "MAPB"}},  // 6: the second key line names MAPB
        {"NOMAP.kmv", "NOMAP", {}},                  // 7
        {"FOXTROT.kmv", "FOXTROT", {"MAPA"}, true},  // ends in a comment line: listed nowhere
    };
    struct Case {
        const char* name;
        const char* map;
        int found;  // -1: nothing
    };
    const std::vector<Case> cases = {
        {"ALPHA", "MAPA", 0},
        {"alpha", "MAPA", 0},  // letter case ignored
        {"ALPHA", "MAPZ", 0},  // no file on the map: the first listed under the name
        {"BRAVO", "MAPA", 1},  // found through its listed name, not its file name
        {"X_BRAVO", "MAPA", -1},
        {"CHARLIE", "MAPC", 3},  // the exact spelling on the map
        {"CHARLIE", "MAPB", 2},  // another spelling on the map beats the exact one off it
        {"CHARLIE", "MAPZ", 3},  // none on the map: the exact spelling first
        {"Charlie", "MAPZ", 2},
        {"chARLie", "MAPZ", 2},  // none spelled so: the first in listing order
        {"charlie", "MAPA", 4},
        {"DELTA", "MAPB", 6},  // any key line names the map
        {"DELTA", "mapb", 5},  // the map compared exactly
        {"NOMAP", "MAPA", 7},
        {"ECHO", "MAPA", -1},  // deleted
        {"FOXTROT", "MAPA", -1},
        {"..\\..\\ROOF", "MAPA", -1},  // never a path
        {"X/ALPHA", "MAPA", -1},
        {"", "MAPA", -1},  // a row not in use names no scenario
    };
    // The cases show the order of choice: the name matches in any letter case, and among matches
    // one whose key lines name the map (compared exactly) beats one off it. With none on the map,
    // the exact spelling comes first, then listing order. A name no scanned scenario is listed
    // under, a file name that is not the listed name, and an empty name find nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.map);
        const ScannedScenario* found = findListedScenario(scan, c.name, c.map);
        if (c.found < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, &scan[static_cast<std::size_t>(c.found)]);
        }
    }
    EXPECT_EQ(findListedScenario({}, "ALPHA", "MAPA"), nullptr);
}

TEST(FollowRouteTest, AnEntryReachedByAnotherRouteTakesItsMapAndScenario) {
    CampaignRows rows;
    rows.row(7, 1) = {"MAPA", "ONE", "[SCENARIO SUCCESSFUL]", 1, 1, true, 2, "m", "MAPB",
                      "TWO",  42};
    rows.row(7, 2) = {"MAPA", "ONE", "[SCENARIO FAILED]", 1, 2, true, 1, "", "MAPA", "ONE", 43};
    rows.row(7, 4).Condition = "[Rescue 1 Hostage FAILED]";  // written by a build, not in use
    rows.row(8, 1) = {"MAPA", "ONE", "c", 7, 1, true, 1, "", "MAPA", "ONE", 44};
    const CampaignRows before = rows;

    // followRoute reports false and changes nothing when the entry's rows already name this map
    // and scenario, or when the entry has no rows.
    EXPECT_FALSE(followRoute(rows, 7, "MAPA", "ONE"));  // the same route
    EXPECT_FALSE(followRoute(rows, 9, "MAPA", "ONE"));  // a new entry: its load gives the values
    EXPECT_EQ(rows, before);

    // A new scenario on the same map rewrites Scen on rows 1 and 2 of entry 7 only. Row 4, holding
    // just a condition, keeps its own, and so does entry 8, whose row holds the same route.
    EXPECT_TRUE(followRoute(rows, 7, "MAPA", "THREE"));
    CampaignRows expected = before;
    expected.row(7, 1).Scen = "THREE";
    expected.row(7, 2).Scen = "THREE";
    EXPECT_EQ(rows, expected);

    EXPECT_TRUE(followRoute(rows, 7, "MAPC", "THREE"));
    EXPECT_EQ(rows.get(7, 2).Map, "MAPC");
    // A new map reaches the rows that were rewritten before, while row 4 keeps its empty map.
    EXPECT_EQ(rows.get(7, 4).Map, "");
    EXPECT_EQ(rows.get(8, 1), before.get(8, 1));
}

TEST(PriorityTest, ALoadShowsEachPriorityOnceInTheOrderStored) {
    // Each row shows its rank among the stored values, ties going to the earlier row: in {0, 2, 2,
    // 5}, 0 gets rank 1, the two 2s ranks 2 and 3 in row order, and 5 rank 4. Values already 1 to
    // n keep their places.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{4, 2, 3, 1}, {4, 2, 3, 1}},
        {{2, 7, 1, 3}, {2, 4, 1, 3}},
        {{-1, -1, 3, 4}, {1, 2, 3, 4}},
        {{0, 2, 2, 5}, {1, 2, 3, 4}},
        {{3, 3, 3}, {1, 2, 3}},
        {{9, 8, 7, 6, 5, 4, 3, 2}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{2, 1}, {2, 1}},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(normalisedPriorities(stored), shown) << ::testing::PrintToString(stored);
    }
}

TEST(PriorityTest, AChoiceSwapsWithTheRowThatHeldIt) {
    struct Case {
        std::vector<int> before;
        int index;
        int chosen;
        std::vector<int> after;
        bool changed;
    };
    // The chosen priority moves to the row, and the row that held it takes the old one: {2, 1, 3,
    // 4} with row 1 choosing 3 gives row 3 the 2. Choosing the same priority, or a row past the
    // last, changes nothing and returns false.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, 1, 4, {4, 2, 3, 1}, true},
        {{2, 1, 3, 4}, 1, 3, {3, 1, 2, 4}, true},
        {{2, 1, 3, 4}, 4, 2, {4, 1, 3, 2}, true},
        {{1, 2, 3, 4}, 3, 3, {1, 2, 3, 4}, false},  // the priority it had
        {{1, 2}, 2, 1, {2, 1}, true},
        {{1, 2}, 3, 1, {1, 2}, false},  // no such row
    };
    for (const Case& c : cases) {
        CampaignEntry entry;
        // The table is read from slot 1: row k's priority sits at index k, and the slot after the
        // last row must stay 0.
        for (std::size_t k = 0; k < c.before.size(); ++k) {
            entry.gRowPrioTab[k + 1] = c.before[k];
        }
        const int lastRow = static_cast<int>(c.before.size());
        EXPECT_EQ(swapPriority(entry, lastRow, c.index, c.chosen), c.changed);
        const std::vector<int> after(entry.gRowPrioTab.begin() + 1,
                                     entry.gRowPrioTab.begin() + 1 + lastRow);
        EXPECT_EQ(after, c.after) << "row " << c.index << " chose " << c.chosen;
        EXPECT_EQ(entry.gRowPrioTab[static_cast<std::size_t>(lastRow) + 1], 0);
    }
}

TEST(LoadCampDataTest, AFirstVisitGivesEveryRowItsFirstValuesInRowOrder) {
    // 4242 is the shown entry and 77 a row's onward entry elsewhere: both are drawn again.
    EntryModel m({4242, 77, 501, 502, 503, 504});
    m.model.gCampRows.row(1, 1) = {"MAPA", "ONE", "c", 0, 1, true, 1, "", "MAPB", "TWO", 4243};
    m.model.gCampRows.row(1, 2) = {"MAPA", "ONE", "c", 0, 2, true, 2, "", "MAPA", "ONE", 77};
    m.show(4242, 1, "MAPB", "TWO");
    applyEntryBuild(m.model, EntryObjectives{{obj("Hostage", "Rescue", 2)}, false});

    // The 4 is the entry's last row, and MAPA, ONE is the route each fresh row is given. Entry
    // 4242 has no rows yet, so every row is new and draws an onward entry number in row order.
    const std::vector<ShownRow> shown = sLoadCampData(m.model, 4, "MAPA", "ONE");

    EXPECT_EQ(shown, (std::vector<ShownRow>{{1, "", "MAPA", "ONE"},
                                            {2, "", "MAPA", "ONE"},
                                            {3, "", "MAPA", "ONE"},
                                            {4, "", "MAPA", "ONE"}}));
    const CampaignRows& rows = m.model.gCampRows;
    // A fresh row takes the shown map and scenario, its built condition and enabled flag, a
    // priority equal to its row, no media, the given route and the next free number.
    EXPECT_EQ(rows.get(4242, 1), (CampaignRow{"MAPB", "TWO", "[SCENARIO SUCCESSFUL]", 1, 1, true, 1,
                                              "", "MAPA", "ONE", 501}));
    EXPECT_EQ(rows.get(4242, 2).NextEntry, 502);
    EXPECT_EQ(rows.get(4242, 3), (CampaignRow{"MAPB", "TWO", "[Rescue 2 Hostage SUCCESSFUL]", 1, 3,
                                              false, 3, "", "MAPA", "ONE", 503}));
    EXPECT_FALSE(rows.get(4242, 4).Enabled);
    EXPECT_EQ(rows.get(4242, 4).NextEntry, 504);
    // Six draws for four rows: 4242, the shown entry, and 77, already an onward entry of entry 1,
    // are drawn and passed over.
    EXPECT_EQ(m.drawn, 6);
    EXPECT_EQ(m.model.gCampEntry.gRowPrioTab[4], 4);
}

TEST(LoadCampDataTest, ARevisitKeepsTheRowsAndShowsTheirPrioritiesOnceEach) {
    EntryModel m;
    m.show(7, 1, "MAPB", "TWO");
    const std::vector<int> stored = {2, 7, 1, 3};
    for (int r = 1; r <= 4; ++r) {
        m.model.gCampRows.row(7, r) = {"MAPB",
                                       "TWO",
                                       "",
                                       1,
                                       r,
                                       r <= 2,
                                       stored[r - 1u],
                                       "media " + std::to_string(r),
                                       "Campaign--Failure",
                                       "",
                                       100 + r};
    }
    const CampaignRows before = m.model.gCampRows;

    // Entry 7 already has rows, so they are shown as stored with only their priorities ranked ({2,
    // 7, 1, 3} shows as {2, 4, 1, 3}). The route arguments go unused and nothing is drawn.
    const std::vector<ShownRow> shown = sLoadCampData(m.model, 4, "MAPA", "ONE");

    EXPECT_EQ(shown[0], (ShownRow{2, "media 1", "Campaign--Failure", ""}));
    EXPECT_EQ(shown[1].Priority, 4);
    EXPECT_EQ(shown[2].Priority, 1);
    EXPECT_EQ(shown[3].Priority, 3);
    EXPECT_EQ(m.model.gCampRows, before);  // the tables take the shown priorities at the store
    EXPECT_EQ(m.drawn, 0);
    const auto& tab = m.model.gCampEntry.gRowPrioTab;
    EXPECT_EQ(std::vector<int>(tab.begin() + 1, tab.begin() + 5), (std::vector<int>{2, 4, 1, 3}));
}

TEST(LoadCampDataTest, RefusesBeforeAnyChangeWhenTooFewEntryNumbersAreLeft) {
    EntryModel m({5000});
    // Every number but 5000 and 5001 is the onward entry of a row of entries 1 to 100.
    std::vector<int> taken;
    for (int n = 2; n <= kDrawnEntryNumbers; ++n) {
        if (n != 5000 && n != 5001) {
            taken.push_back(n);
        }
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const int r = 1 + static_cast<int>(i % kLastCampRow);
        m.model.gCampRows.row(1 + static_cast<int>(i / kLastCampRow), r) = {
            "M", "S", "", 0, r, true, r, "", "M", "S", taken[i]};
    }
    ASSERT_EQ(freeEntryNumbers(m.model.gCampRows), 2);
    m.show(5001, 1, "M", "S");  // its own number is taken by its first row
    const CampaignRows before = m.model.gCampRows;

    // Two fresh rows need two numbers, but 5001 is the shown entry's own, so only 5000 is free and
    // the load throws before drawing or writing. The queue holds only 5000, so the one-row load
    // after it also shows the refused load drew nothing.
    EXPECT_THROW(sLoadCampData(m.model, 2, "M", "S"), BoundExceeded);
    EXPECT_EQ(m.model.gCampRows, before);
    EXPECT_EQ(m.drawn, 0);

    EXPECT_EQ(sLoadCampData(m.model, 1, "M", "S").size(), 1U);
    EXPECT_EQ(m.model.gCampRows.get(5001, 1).NextEntry, 5000);
}

TEST(SaveEntriesTest, StoresWhatTheRowsShowAndClearsRowsPastTheLast) {
    CampaignRows rows;
    for (int r = 1; r <= 8; ++r) {
        rows.row(9, r) = {"MAPA", "ONE",  "cond " + std::to_string(r), 3, r, true, r, "", "MAPA",
                          "ONE",  200 + r};
    }
    rows.row(10, 5) = {"MAPA", "ONE", "other entry", 9, 5, true, 5, "", "MAPA", "ONE", 1};

    // The scenario lost two objective lines: R went from 8 to 4.
    sSaveEntries(rows, 9,
                 {{4, "intro", "MAPB", "TWO"},
                  {2, "", "Campaign--Failure", ""},
                  {3, "", "MAPA", "ONE"},
                  {1, "x", "Campaign--Success", ""}});

    // Shown row k is stored in row k of the entry, giving its priority, media, next map and next
    // scenario; map, scenario, condition, enabled flag and onward entry stay. Rows 5 to 8, past
    // the four shown, are cleared.
    EXPECT_EQ(rows.get(9, 1),
              (CampaignRow{"MAPA", "ONE", "cond 1", 3, 1, true, 4, "intro", "MAPB", "TWO", 201}));
    EXPECT_EQ(rows.get(9, 4).NextMap, "Campaign--Success");
    for (int r = 5; r <= 8; ++r) {
        CampaignRow cleared;
        cleared.Condition = "cond " + std::to_string(r);
        // A cleared row keeps only its condition; every other field returns to its default.
        EXPECT_EQ(rows.get(9, r), cleared) << r;
    }
    // Entry 10's row 5 has the same row number but belongs to another entry, so it stays.
    EXPECT_EQ(rows.get(10, 5).Map, "MAPA");
    // Cleared rows reach neither file.
    const std::string text = sSaveCampText(rows, "T.txt");
    // The text written holds only rows in use: cond 4 is there and the cleared cond 5 is not.
    EXPECT_EQ(text.find("cond 5"), std::string::npos);
    EXPECT_NE(text.find("cond 4"), std::string::npos);

    // With nothing in use past the last row, nothing past it is touched.
    rows.row(9, 6).Enabled = true;
    const CampaignRows before = rows;
    sSaveEntries(rows, 9,
                 {{1, "", "MAPA", "ONE"},
                  {2, "", "MAPA", "ONE"},
                  {3, "", "MAPA", "ONE"},
                  {4, "x", "Campaign--Success", ""}});
    // Only the fields a shown row carries change: rows 1, 2 and 4 differ from the first save, row
    // 3 matches it, and row 6 keeps its enabled flag.
    CampaignRows expected = before;
    expected.row(9, 1).Priority = 1;
    expected.row(9, 1).Media = "";
    expected.row(9, 1).NextMap = "MAPA";
    expected.row(9, 1).NextScen = "ONE";
    expected.row(9, 2).Priority = 2;
    expected.row(9, 2).NextMap = "MAPA";
    expected.row(9, 2).NextScen = "ONE";
    expected.row(9, 4).Priority = 4;
    EXPECT_EQ(rows, expected);
}

TEST(RouteListsTest, MapsNamedBySomeFileThenTheEndsAndEachMapsScenariosOnce) {
    Table<std::string> maps;
    for (const char* map : {"Dock", "Harbor", "Harbor", "Roof", "Yard"}) {
        maps.add(map);
    }
    const std::vector<ScannedScenario> scan = {
        {"A.kmv", "A", {"Roof"}},
        {"X_B.kmv", "B", {"Harbor", "Harbor"}},  // two key lines naming one map
        {"F.kmv", "F", {"Dock", "Roof"}, true},  // ends in a comment line: listed nowhere
        {"C.kmv", "C", {"harbor", "Roof"}},
        {"D.kmv", "D", {"Nowhere"}},
        {"E.kmv", "E", {}},
    };
    // Map items follow the map table, duplicate included, and keep only maps that some listed
    // scenario names exactly, then add the two ends. Dock is named only by F, which is listed
    // nowhere; Yard is named by none; and C's harbor differs in case.
    EXPECT_EQ(routeMapItems(maps, scan),
              (std::vector<std::string>{"Harbor", "Harbor", "Roof", "Campaign--Success",
                                        "Campaign--Failure"}));
    EXPECT_EQ(routeMapItems(maps, {}),
              (std::vector<std::string>{"Campaign--Success", "Campaign--Failure"}));
    // Scenarios under a map come in scan order, each once: B's two Harbor key lines give one B,
    // and an end has none.
    EXPECT_EQ(routeScenarios(scan, "Roof"), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(routeScenarios(scan, "Harbor"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(routeScenarios(scan, "Dock"), std::vector<std::string>{});
    EXPECT_EQ(routeScenarios(scan, "Campaign--Success"), std::vector<std::string>{});
    EXPECT_TRUE(isEndChoice("Campaign--Failure"));
    EXPECT_FALSE(isEndChoice("campaign--failure"));

    const std::vector<std::string> items = routeMapItems(maps, scan);
    struct Case {
        const char* nextMap;
        const char* nextScen;
        RouteChoice choice;
    };
    const std::vector<Case> cases = {
        {"Roof", "C", {2, {"A", "C"}, 1}},
        {"Harbor", "B", {1, {"B"}, 0}},  // the later of two equal items
        {"Campaign--Failure", "", {4, {}, std::nullopt}},
        {"Roof", "GONE", {2, {"A", "C"}, 0}},  // a scenario no longer listed: the first
        {"Dock", "A", {0, {"B"}, 0}},          // a map no longer listed: the first, its first
        {"", "", {0, {"B"}, 0}},
    };
    const RouteLists lists(items, scan);
    // A choice gives the map item's index, that map's scenarios and the scenario's index. A stored
    // map not among the items falls back to item 0 and its first scenario, an unlisted scenario
    // falls back to index 0, and an end gets its own item with no scenario.
    for (const Case& c : cases) {
        EXPECT_EQ(lists.choice(c.nextMap, c.nextScen), c.choice) << c.nextMap << " " << c.nextScen;
    }
}

TEST(RouteListsTest, NameEachStoredScenarioThatTheyNoLongerOfferOnce) {
    Table<std::string> maps;
    for (const char* map : {"Dock", "Harbor", "Roof"}) {
        maps.add(map);
    }
    const std::vector<ScannedScenario> scan = {{"A.kmv", "A", {"Roof"}},
                                               {"B.kmv", "B", {"Harbor"}}};
    const std::vector<std::string> items = routeMapItems(maps, scan);
    RouteLists lists(items, scan);
    const auto route = [](const char* map, const char* scen) { return ShownRow{1, "", map, scen}; };
    const std::vector<ShownRow> rows = {
        route("Roof", "A"),               // listed
        route("Roof", "GONE"),            // its map listed, the scenario not
        route("Campaign--Success", ""),   // an end
        route("Campaign--Failure", "A"),  // an end, whatever scenario it kept
        route("Dock", "D"),               // a map no scenario names any more
        route("Roof", "GONE"),            // named once
        route("Harbor", "A"),             // a scenario listed under another map
        route("", ""),                    // names nothing
        route("roof", "A"),               // maps are matched exactly
    };
    // A route is named when its map is not an end and its scenario is not offered under that map,
    // once each in the order first met; an empty route and both ends are left out.
    EXPECT_EQ(unlistedScenarios(lists, rows),
              (std::vector<StoredScenario>{
                  {"Roof", "GONE"}, {"Dock", "D"}, {"Harbor", "A"}, {"roof", "A"}}));
    EXPECT_TRUE(lists.offers("Harbor", "B"));
    // A map offers only the scenarios listed under it; an empty name is not one of them.
    EXPECT_FALSE(lists.offers("Harbor", ""));
}

// A game folder with scenarios, a catalogue and a map list in the model.
class EntryMoveTest : public testing::GameFolderTest {
  protected:
    EntryMoveTest() {
        for (const char* map : {"MAPA", "MAPB"}) {
            // The map list, catalogue and three scenario files that every test of the fixture
            // works from: OLD_TWO on MAPB with one objective, and TWO on MAPA with two.
            model.gMapNames.add(map);
        }
        model.gCatalogue.add({"K07", "BGa_07", "BG", "Viktor Kessel"});
        scenario("ONE.kmv", "MAPA", {});
        scenario("OLD_TWO.kmv", "MAPB", {"\tHostage\tRescue\t2"});
        scenario("TWO.kmv", "MAPA", {"\tK07\tArrest\t1", "\tSuspect\tNeutralize\t3"});
    }
    void scenario(const std::string& file, const std::string& map,
                  std::initializer_list<std::string_view> objectives) {
        std::vector<std::string> lines = {"Mission_Info", "{", "\tMapName\t" + map, "}",
                                          "Objectives",   "{"};
        lines.insert(lines.end(), objectives.begin(), objectives.end());
        lines.emplace_back("}");
        game.write("SCENARIOS/" + file, fileOf(lines));
    }
};

TEST_F(EntryMoveTest, ThePlanFindsReadsAndListsWithoutChangingAnything) {
    const EntryPlan two = planEntryMove(model, 4242, 1, "MAPB", "TWO");
    EXPECT_EQ(two.FileName, "OLD_TWO.kmv");  // listed as TWO and on the route's map
    EXPECT_EQ(two.Objectives.Lines, (std::vector<EntryObjective>{obj("Hostage", "Rescue", 2)}));
    // The plan carries the scan of all three files and the map items built from it.
    EXPECT_EQ(two.Scan.size(), 3U);
    EXPECT_EQ(two.MapItems,
              (std::vector<std::string>{"MAPA", "MAPB", "Campaign--Success", "Campaign--Failure"}));

    // On MAPA the lower-case name finds TWO.kmv, read with its catalogue name.
    const EntryPlan onA = planEntryMove(model, 4242, 1, "MAPA", "two");
    EXPECT_EQ(onA.FileName, "TWO.kmv");
    EXPECT_EQ(onA.Objectives.Lines[0], obj("K07", "Arrest", 1, "Viktor Kessel"));
    EXPECT_EQ(onA.Scen, "two");  // the tables keep the name as the route holds it
    // Planning writes nothing: the model still has no campaign rows.
    EXPECT_TRUE(model.gCampRows.empty());
}

TEST_F(EntryMoveTest, AFailedCheckNamesItsCause) {
    game.write("SCENARIOS/BAD.kmv", fileOf({"Objectives", "{", "Hostage Rescue", "}"}));
    game.write("ROOF.kmv", fileOf({"\tMapName\tMAPA"}));
    const auto fails = [this](int entry, const char* scen) {
        try {
            planEntryMove(model, entry, 1, "MAPA", scen);
        } catch (const CoreError& e) {
            // Each failure is reduced to its type, its file relative to the game folder and its
            // line, so one string compares all three.
            return std::string(typeid(e).name()) + " " + model.gameRelative(e.file()) + " " +
                   std::to_string(e.line());
        }
        return std::string("no error");
    };
    const std::string bound = typeid(BoundExceeded).name();
    const std::string notListed = typeid(ScenarioNotListed).name();
    const std::string format = typeid(FormatError).name();
    EXPECT_EQ(fails(0, "ONE"), bound + "  0");
    EXPECT_EQ(fails(12000, "ONE"), bound + "  0");
    // A scenario not listed names the Scenarios folder itself. ROOF.kmv exists but outside that
    // folder, so the path-like name finds nothing, as does an empty one.
    EXPECT_EQ(fails(7, "GONE"), notListed + " Scenarios\\ 0");
    EXPECT_EQ(fails(7, "..\\..\\ROOF"), notListed + " Scenarios\\ 0");
    EXPECT_EQ(fails(7, ""), notListed + " Scenarios\\ 0");
    // BAD.kmv is read, and its third line, the two-word objective, is reported.
    EXPECT_EQ(fails(7, "BAD"), format + " Scenarios\\BAD.kmv 3");
}

TEST_F(EntryMoveTest, EnteringAnEntryReachedByAnotherRouteRewritesAndRebuildsIt) {
    // Numbers are drawn from 600 upward.
    model.gEntryNumbers = EntryNumberSource([n = 600]() mutable { return n++; });
    CampaignRows& rows = model.gCampRows;
    for (int r = 1; r <= 2; ++r) {
        // Entry 7 starts with two rows for MAPA and ONE, priorities 2 and 1, both leading to
        // Campaign--Success with onward entry 90.
        rows.row(7, r) = {"MAPA", "ONE", "old", 1, r, true, 3 - r, "m", "Campaign--Success",
                          "",     90};
    }

    // Entering with TWO rewrites entry 7's scenario and rebuilds the entry from TWO.kmv's two
    // objectives. Rows 1 and 2 keep their media, route, onward entry and priority and take new
    // conditions. Rows 3 to 6 are new, drawing 600 to 603.
    const std::vector<ShownRow> shown =
        enterEntry(model, planEntryMove(model, 7, 1, "MAPA", "TWO"));

    const CampaignEntry& entry = model.gCampEntry;
    EXPECT_EQ(entry.gCurEntry, 7);
    EXPECT_EQ(entry.gPrevEntry, 1);
    EXPECT_EQ(entry.gCurScenName, "TWO");
    EXPECT_EQ(rows.get(7, 1), (CampaignRow{"MAPA", "TWO", "[SCENARIO SUCCESSFUL]", 1, 1, true, 2,
                                           "m", "Campaign--Success", "", 90}));
    EXPECT_EQ(rows.get(7, 6), (CampaignRow{"MAPA", "TWO", "[Neutralize 3 Suspect FAILED]", 1, 6,
                                           false, 6, "", "MAPA", "ONE", 603}));
    EXPECT_EQ(shown.size(), 6U);
    // Shown rows keep the stored priorities 2 and 1, while the new rows take their row numbers.
    EXPECT_EQ(shown[0], (ShownRow{2, "m", "Campaign--Success", ""}));
    EXPECT_EQ(shown[1].Priority, 1);
    EXPECT_EQ(shown[5], (ShownRow{6, "", "MAPA", "ONE"}));
}

}  // namespace
}  // namespace vh
