/*
 * Tests reading scenario files. sReadScenarioDat parses bytes into a ScenarioRead, either in full
 * or as a preview that takes only the mission texts and the objectives. applyScenarioRead then
 * moves the read into a Model: it fills the slots, sets the start-set flags on the cell groups and
 * recounts the objectives. Most cases start from the example scenario's lines, change a few, and
 * check what the reader keeps, tolerates, or refuses with a CoreError naming the file and line.
 * Tests of sRoom and a write, read and write-again round trip through sBuildScenarioFile close the
 * file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/scenario_file.h"
#include "scenario_example.h"
#include "support/temp_folder.h"

namespace vh {
namespace {

using namespace testing;  // the example scenario and fileOf

// Copies a table's entries so that they can be compared with a vector literal.
std::vector<std::string> cellsOf(const Table<std::string>& table) {
    return table.items();
}

// A model as Edit leaves it before the full read: the map's cell groups loaded, every flag off.
Model modelBeforeRead() {
    Model m;
    testing::loadExampleCellGroups(m);
    return m;
}

// Objectives and Characters are 0-based vectors, so Characters[1] is the boss, from the second
// character line. The class is derived from the skin, as TAb_boss gives TA, and the name is read
// without its brackets.
TEST(ScenarioReader, ReadsTheExampleScenarioInFull) {
    const ScenarioRead read =
        sReadScenarioDat(fileOf(exampleLines()), "Scenarios\\X.kmv", ReadMode::Full);
    EXPECT_EQ(read.FullDesc, "Free the clerk.\r\nStop the boss.");
    EXPECT_EQ(read.LoadingText, "Night raid");
    ASSERT_EQ(read.Objectives.size(), 3u);
    EXPECT_EQ(read.Objectives[1].Verb, "Neutralize");
    EXPECT_EQ(read.Objectives[2].Count, "1");
    EXPECT_EQ(read.VornStartGroups, std::vector<std::string>{"Lobby"});
    EXPECT_EQ(read.E2StartGroups, std::vector<std::string>{"Roof"});
    ASSERT_EQ(read.Characters.size(), 3u);

    const CharacterSlot& boss = read.Characters[1];
    EXPECT_EQ(boss.Skin, "TAb_boss");
    EXPECT_EQ(boss.Class, "TA");
    EXPECT_EQ(boss.Key, "boss1");
    EXPECT_EQ(boss.Name, "Boss");
    EXPECT_EQ(boss.Objective, "Arrest");
    EXPECT_EQ(boss.PriGun, "gun2");
    EXPECT_EQ(boss.PriAmmo, "100");
    EXPECT_EQ(boss.SecGun, "sgun2");
    EXPECT_EQ(boss.SecAmmo, "50");
    EXPECT_EQ(boss.Health, "80");
    // The boss line sets Stay and NoDrawGun, and its other flag columns are 0.
    const std::vector<int> flags = {boss.ImmuneCS, boss.Guard, boss.Stay,   boss.Wander,
                                    boss.Flee,     boss.Hunt,  boss.Attack, boss.NoDrawGun};
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(cellsOf(boss.StartCells), (std::vector<std::string>{"201", "202"}));
    EXPECT_EQ(read.Characters[0].Class, "BG");
    EXPECT_EQ(read.Characters[2].Class, "MH");
}

// Slots 1 to 5 hold an earlier scenario. A full read must replace slots 1 to 3 and empty 4 and 5,
// while slot 41, the CharLine of slot 2 and the flags of a group the file does not name stay as
// they were.
TEST(ScenarioReader, AppliesAFullReadToTheModel) {
    Model m = modelBeforeRead();
    for (std::size_t s = 1; s <= 5; ++s) {  // an earlier scenario's characters
        m.gSlots[s] = character("BGa_old", "old", "Old" + std::to_string(s), "BG", "Arrest",
                                {"9", "8", "7", "6"});
    }
    m.gSlots[2].CharLine = "kept";
    m.gSlots[41].Name = "Past forty";
    m.gCellGroups[3].VornStartSel = 1;  // groups the file does not name keep their flags

    const ScenarioRead read = sReadScenarioDat(fileOf(exampleLines()), "x", ReadMode::Full);
    // Besides the slots, applying derives each slot's StartGroups from its start cells: 101 to 103
    // give Lobby, 201 and 202 give Roof, and 301 gives Yard.
    const ObjectiveRecount recount = applyScenarioRead(m, read);

    EXPECT_EQ(m.gSlots[1].Name, "Thug");
    EXPECT_EQ(cellsOf(m.gSlots[1].StartGroups), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(cellsOf(m.gSlots[2].StartCells), (std::vector<std::string>{"201", "202"}));
    EXPECT_EQ(cellsOf(m.gSlots[2].StartGroups), std::vector<std::string>{"Roof"});
    EXPECT_EQ(m.gSlots[2].CharLine, "kept");
    EXPECT_EQ(cellsOf(m.gSlots[3].StartGroups), std::vector<std::string>{"Yard"});
    for (std::size_t s = 4; s <= 5; ++s) {
        EXPECT_FALSE(m.gSlots[s].inUse()) << s;
        EXPECT_TRUE(m.gSlots[s].StartCells.empty()) << s;
        EXPECT_TRUE(m.gSlots[s].StartGroups.empty()) << s;
    }
    EXPECT_EQ(m.gSlots[41].Name, "Past forty");

    // The file names Lobby for VORN_Start and Roof for Terr_Start, so only those flags are set,
    // and Yard keeps the flag it had before.
    EXPECT_EQ(m.gCellGroups[1].VornStartSel, 1);
    EXPECT_EQ(m.gCellGroups[2].VornStartSel, 0);
    EXPECT_EQ(m.gCellGroups[3].VornStartSel, 1);
    EXPECT_EQ(m.gCellGroups[2].E2StartSel, 1);
    EXPECT_EQ(m.gCellGroups[1].E2StartSel, 0);
    ASSERT_EQ(m.gVornStartGroups.count(), 1u);
    EXPECT_EQ(m.gVornStartGroups[1], "Lobby");

    // The recount gives suspects 2, from the Neutralize thug and the Arrest boss, and hostages 1,
    // from the Rescue clerk. The arrest list and the text use the boss's name.
    ASSERT_EQ(m.gScnObjVerb.count(), 3u);
    EXPECT_EQ(m.gScnObjVerb[3], "Arrest");
    EXPECT_EQ(m.gScnObjCount[3], "1");
    EXPECT_EQ(m.gNeutralizeCount, 1);
    EXPECT_EQ(m.gRescueCount, 1);
    EXPECT_EQ(m.gSuspectCount, 2);
    EXPECT_EQ(m.gHostageCount, 1);
    EXPECT_EQ(m.gArrestList, "Arrest Boss\r\n");
    EXPECT_EQ(recount.ObjStrings,
              "Neutralize 1 known suspects\r\nRescue and evacuate 1 known hostages\r\n"
              "Arrest Boss\r\n");
}

TEST(ScenarioReader, APreviewReadsTheMissionAndTheObjectivesOnly) {
    const ScenarioRead read = sReadScenarioDat(fileOf(exampleLines()), "x", ReadMode::Preview);
    EXPECT_EQ(read.FullDesc, "Free the clerk.\r\nStop the boss.");
    EXPECT_EQ(read.LoadingText, "Night raid");
    EXPECT_EQ(read.Objectives.size(), 3u);
    EXPECT_TRUE(read.VornStartGroups.empty());
    EXPECT_TRUE(read.E2StartGroups.empty());
    EXPECT_TRUE(read.Characters.empty());

    // The slots, start sets and flags stay; the counters are recounted from the slots as they are.
    Model m = modelBeforeRead();
    // The preview must leave this slot in place. It is the only Rescue slot, so the recount gives
    // rescue 1 and neutralize 0, whatever objectives the file lists.
    m.gSlots[7] = character("MHa_x", "x1", "X", "MH", "Rescue", {"301"});
    m.gVornStartGroups.add("Yard");
    const ObjectiveRecount recount = applyScenarioRead(m, read);
    EXPECT_EQ(m.gSlots[7].Name, "X");
    EXPECT_EQ(cellsOf(m.gSlots[7].StartCells), std::vector<std::string>{"301"});
    EXPECT_TRUE(m.gSlots[1].Name.empty());
    EXPECT_EQ(m.gVornStartGroups[1], "Yard");
    EXPECT_EQ(m.gCellGroups[1].VornStartSel, 0);
    EXPECT_EQ(m.gScnObjVerb.count(), 3u);
    EXPECT_EQ(recount.RescueCount, 1);
    EXPECT_EQ(m.gRescueCount, 1);
    EXPECT_EQ(m.gNeutralizeCount, 0);
}

// A file made of the example scenario with some lines changed.
struct FileCase {
    const char* name;
    // Edits the example's lines before they are joined into bytes; check then inspects what was
    // read.
    std::function<void(std::vector<std::string>&)> change;
    ReadMode mode;
    std::function<void(const ScenarioRead&)> check;
};

// The first character read, which in the example comes from the thug line.
const CharacterSlot& thug(const ScenarioRead& r) {
    return r.Characters.at(0);
}

TEST(ScenarioReader, ToleratesWhatItCanAndReadsItAsTheFormatSays) {
    // In the first case '\t  a\Nb\tc\n ' becomes 'a', CR LF, 'b c', CR LF. The spaces and TABs at
    // the ends are trimmed before the escapes turn into line breaks, so the final CR LF survives.
    const std::vector<FileCase> cases = {
        {"\\N is a line break too, a TAB in the description a space, the ends are trimmed",
         [](auto& l) { l[kDescLine] = "\t  a\\Nb\tc\\n "; }, ReadMode::Full,
         [](const ScenarioRead& r) { EXPECT_EQ(r.FullDesc, "a\r\nb c\r\n"); }},
        {"the description is the line after [FullDesc], whatever it holds",
         [](auto& l) {
             // Only the line right after [FullDesc] is taken, even a closing brace, and the
             // inserted line after it is not added.
             l[kDescLine] = "}";
             l.insert(l.begin() + kDescLine + 1, "\tnot part of it");
         },
         ReadMode::Full, [](const ScenarioRead& r) { EXPECT_EQ(r.FullDesc, "}"); }},
        {"the key and one character more are dropped, whatever the character",
         [](auto& l) { l[kLoadingLine] = "\tLoadingText:Night raid"; }, ReadMode::Preview,
         [](const ScenarioRead& r) { EXPECT_EQ(r.LoadingText, "Night raid"); }},
        {"a TAB in the loading text cuts off what came before it",
         [](auto& l) { l[kLoadingLine] = "\tLoadingText\tNight\traid"; }, ReadMode::Full,
         [](const ScenarioRead& r) { EXPECT_EQ(r.LoadingText, "raid"); }},
        {"a loading text with a brace is a comment line and is not read",
         [](auto& l) { l[kLoadingLine] = "\tLoadingText\t{raid}"; }, ReadMode::Preview,
         [](const ScenarioRead& r) { EXPECT_FALSE(r.LoadingText); }},
        {"a loading text with mapname is a key line and is not read",
         [](auto& l) { l[kLoadingLine] = "\tLoadingText\tthe MAPNAME"; }, ReadMode::Preview,
         [](const ScenarioRead& r) { EXPECT_FALSE(r.LoadingText); }},
        {"no description and no loading text line: nothing for the text boxes",
         [](auto& l) { l.erase(l.begin() + 5, l.begin() + 10); }, ReadMode::Full,
         [](const ScenarioRead& r) {
             // Indexes 5 to 9 run from [FullDesc] to LoadingText, so erasing them leaves both
             // texts unset rather than empty.
             EXPECT_FALSE(r.FullDesc);
             EXPECT_FALSE(r.LoadingText);
         }},
        {"key words in any letter case",
         [](auto& l) {
             // Index 5 is the [FullDesc] line.
             l[5] = "\t[fulldesc]";
             l[kLoadingLine] = "\tLOADINGTEXT\tx";
         },
         ReadMode::Preview,
         [](const ScenarioRead& r) {
             EXPECT_EQ(r.FullDesc, "Free the clerk.\r\nStop the boss.");
             EXPECT_EQ(r.LoadingText, "x");
         }},
        {"[FullDesc] as the last line of a preview: an empty description",
         [](auto& l) { l.resize(kDescLine); }, ReadMode::Preview,
         [](const ScenarioRead& r) {
             // Cutting the file right after [FullDesc] gives an empty description in a preview,
             // while a full read refuses the same bytes.
             EXPECT_EQ(r.FullDesc, "");
             EXPECT_FALSE(r.LoadingText);
         }},
        {"lines outside the sections are passed over",
         [](auto& l) {
             // The stray line and 'Mission_Info ' with its trailing space are passed over without
             // upsetting the sections around them.
             l.insert(l.begin() + 11, {"Stray line", "Mission_Info "});
             l.insert(l.begin(), "");
         },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             EXPECT_EQ(r.LoadingText, "Night raid");
             EXPECT_EQ(r.Characters.size(), 3u);
         }},
        {"an objective line with fewer words repeats its last one; comments are passed over",
         [](auto& l) {
             // Inserted after the first objective: the comment takes no entry, and the two-word
             // line repeats Rescue as its count, so the second of four objectives reads Rescue and
             // Rescue.
             l.insert(l.begin() + 14, {"// note", "\tHostage\tRescue"});
         },
         ReadMode::Preview,
         [](const ScenarioRead& r) {
             ASSERT_EQ(r.Objectives.size(), 4u);
             EXPECT_EQ(r.Objectives[1].Verb, "Rescue");
             EXPECT_EQ(r.Objectives[1].Count, "Rescue");
         }},
        {"more than 100 objective lines: the rest is not kept",
         [](auto& l) { l.insert(l.begin() + 13, 120, "\tx\tRescue\t1"); }, ReadMode::Full,
         [](const ScenarioRead& r) {
             // Of 120 extra lines before the three original ones, only the first 100 objectives
             // are kept, and the read still goes on to the characters.
             EXPECT_EQ(r.Objectives.size(), 100u);
             EXPECT_EQ(r.Characters.size(), 3u);
         }},
        {"a start-set line with one TAB, comment and empty lines among the group lines",
         [](auto& l) {
             // ' Lobby ' after one TAB is trimmed to a group name, 'Yard\t301' gives Yard, and
             // 'Roof' with no leading TAB still counts. The empty line, the TAB-only line and the
             // comment are skipped.
             l[kVornGroupLine] = "\t Lobby ";
             l.insert(l.begin() + kVornGroupLine + 1, {"", "// x", "\tYard\t301", "\t", "Roof"});
         },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             EXPECT_EQ(r.VornStartGroups, (std::vector<std::string>{"Lobby", "Yard", "Roof"}));
         }},
        {"a start set whose section occurs twice holds the groups of both",
         [](auto& l) {
             // A second VORN_Start section, placed before Characters, appends Yard to the VORN
             // list rather than replacing it.
             l.insert(l.begin() + kTerrGroupLine + 2, {"VORN_Start", "{", "\tYard\t301", "}"});
         },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             EXPECT_EQ(r.VornStartGroups, (std::vector<std::string>{"Lobby", "Yard"}));
             EXPECT_EQ(r.E2StartGroups, std::vector<std::string>{"Roof"});
         }},
        {"a name holding a comma written as a TAB comes back with a space",
         [](auto& l) { l[kThugLine].replace(l[kThugLine].find("[Thug]"), 6, "[Thug\t Jr]"); },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             // A TAB inside the brackets is read as a space, giving 'Thug  Jr' with two spaces,
             // and the later fields keep their places.
             EXPECT_EQ(thug(r).Name, "Thug  Jr");
             EXPECT_EQ(thug(r).Objective, "Neutralize");
         }},
        {"a name is cut at its first ]",
         [](auto& l) { l[kThugLine].replace(l[kThugLine].find("[Thug]"), 6, "[Th]ug]"); },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             // The name ends at its first ']'. The rest, 'ug]', becomes the objective, and every
             // later field moves one place.
             EXPECT_EQ(thug(r).Name, "Th");
             EXPECT_EQ(thug(r).Objective, "ug]");
             EXPECT_EQ(thug(r).PriGun, "Neutralize");
         }},
        {"a skin without _ has the empty class",
         [](auto& l) { l[kThugLine].replace(1, 8, "thug"); }, ReadMode::Full,
         [](const ScenarioRead& r) {
             // Replacing the eight characters 'BGa_thug' with 'thug' leaves a skin without an
             // underscore, which is kept while the class is empty.
             EXPECT_EQ(thug(r).Skin, "thug");
             EXPECT_EQ(thug(r).Class, "");
         }},
        {"nothing after field 18: no start cell",
         [](auto& l) { l[kThugLine].resize(l[kThugLine].find("101")); }, ReadMode::Full,
         [](const ScenarioRead& r) { EXPECT_TRUE(thug(r).StartCells.empty()); }},
        {"a single start cell of one letter",
         [](auto& l) { l[kThugLine].replace(l[kThugLine].find("101"), 15, "7\t\t"); },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             // The fifteen characters replaced are the thug's whole start-cell list, which leaves
             // one cell of a single character.
             EXPECT_EQ(cellsOf(thug(r).StartCells), std::vector<std::string>{"7"});
         }},
        {"start cells separated by runs of TABs and spaces; a flag of 2 is a number",
         [](auto& l) {
             // Flags are read as signed numbers with spaces around them, so ' 2 ' gives 2 and '-1
             // ' gives -1. Cells are split on runs of TABs and spaces, and 'killSub' after them is
             // not read as a cell.
             l[kThugLine] =
                 "\tBGa_thug\tthug1\t[Thug]\tArrest\tg\t5\ts\t5\t90\t 2 \t-1 \t 0 \t 0 \t 0 \t 0 "
                 "\t 0 \t 0 \t 0 \tA1 \t\t A2\tkillSub\t";
         },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             EXPECT_EQ(thug(r).ImmuneCS, 2);
             EXPECT_EQ(thug(r).Guard, -1);
             EXPECT_EQ(cellsOf(thug(r).StartCells), (std::vector<std::string>{"A1", "A2"}));
         }},
        {"characters fill slots in line order; comment lines among them are passed over",
         [](auto& l) { l.insert(l.begin() + kThugLine + 1, "// the boss"); }, ReadMode::Full,
         [](const ScenarioRead& r) {
             // The comment after the thug line takes no slot, so the boss is still the second
             // character.
             ASSERT_EQ(r.Characters.size(), 3u);
             EXPECT_EQ(r.Characters[1].Name, "Boss");
         }},
        {"a Characters section without character lines",
         [](auto& l) { l.erase(l.begin() + kThugLine, l.begin() + kThugLine + 3); }, ReadMode::Full,
         [](const ScenarioRead& r) { EXPECT_TRUE(r.Characters.empty()); }},
        {"a section read twice fills its list again from the first entry",
         [](auto& l) {
             // A second Characters section at the end starts again at the first entry: X
             // overwrites the thug, the boss and the clerk stay, and the count remains 3.
             l.insert(l.end(), {"Characters", "{",
                                "\tMHa_x\tx1\t[X]\tRescue\tg\t5\ts\t5\t100\t 0 \t 0 \t 0 \t 0 \t 0 "
                                "\t 0 \t 0 \t 0 \t 0 \t301\t\t",
                                "}"});
         },
         ReadMode::Full,
         [](const ScenarioRead& r) {
             ASSERT_EQ(r.Characters.size(), 3u);
             EXPECT_EQ(r.Characters[0].Name, "X");
             EXPECT_EQ(r.Characters[1].Name, "Boss");
         }},
        {"a preview of a damaged file shows what it could read",
         [](auto& l) {
             // Twelve lines keep Mission_Info and the Objectives header; the one objective line
             // after them has no closing brace, which a preview accepts.
             l.resize(12);  // Mission_Info and the Objectives header only
             l.push_back("\tHostage\tRescue\t1");
         },
         ReadMode::Preview,
         [](const ScenarioRead& r) {
             EXPECT_EQ(r.LoadingText, "Night raid");
             EXPECT_EQ(r.Objectives.size(), 1u);
         }},
        {"an empty file", [](auto& l) { l.clear(); }, ReadMode::Full,
         [](const ScenarioRead& r) {
             // An empty file leaves the texts unset and the lists empty, with no error even in a
             // full read.
             EXPECT_FALSE(r.FullDesc);
             EXPECT_TRUE(r.Objectives.empty());
             EXPECT_TRUE(r.Characters.empty());
         }},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh copy of the example lines, so the cases do not affect each
        // other.
        std::vector<std::string> lines = exampleLines();
        c.change(lines);
        try {
            c.check(sReadScenarioDat(fileOf(lines), "x", c.mode));
        } catch (const CoreError& e) {
            ADD_FAILURE() << e.what() << " at line " << e.line();
        }
    }
}

TEST(ScenarioReader, AFullReadRefusesADamagedFile) {
    enum class Kind { Format, EndsTooSoon, Bound };
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> change;
        int line;
        Kind kind = Kind::Format;
    };
    // Copies of the thug line, used to push the character count past its limit.
    auto characterLines = [](std::size_t count) {
        return std::vector<std::string>(count, exampleLines()[kThugLine]);
    };
    // The boss line cut after its secondary gun, so the secondary ammo, the health and everything
    // after them are missing.
    const std::string cutBoss = "\tTAb_boss\tboss1\t[Boss]\tArrest\tgun2\t100\tsgun2";
    const std::vector<Case> cases = {
        {"Mission_Info without }", [](auto& l) { l.erase(l.begin() + 10, l.end()); }, 1,
         Kind::EndsTooSoon},
        {"[FullDesc] as the last line", [](auto& l) { l.resize(kDescLine); }, 1, Kind::EndsTooSoon},
        {"Objectives without }", [](auto& l) { l.resize(15); }, 12, Kind::EndsTooSoon},
        {"VORN_Start without }", [](auto& l) { l.resize(20); }, 18, Kind::EndsTooSoon},
        {"Terr_Start of comment lines to the end", [](auto& l) { l.resize(23); }, 22,
         Kind::EndsTooSoon},
        {"Characters without }", [](auto& l) { l.pop_back(); }, 26, Kind::EndsTooSoon},
        {"a file that ends inside a character line",
         [&](auto& l) {
             // The cut boss line as the file's last line counts as the file ending too soon; the
             // same cut line with lines after it, in the next case, is a plain format error.
             l.resize(kThugLine + 2);
             l.back() = cutBoss;
         },
         29, Kind::EndsTooSoon},
        {"a character line that stops before its health",
         [&](auto& l) { l[kThugLine + 1] = cutBoss; }, 29},
        {"a character line without ]",
         [](auto& l) { l[kThugLine + 1].erase(l[kThugLine + 1].find(']'), 1); }, 29},
        {"an empty line among the characters", [](auto& l) { l.insert(l.begin() + kThugLine, ""); },
         28},
        {"a flag that is not a number",
         [](auto& l) { l[kThugLine + 2].replace(l[kThugLine + 2].find(" 0 "), 3, " x "); }, 30},
        {"a health that is not a whole number",
         [](auto& l) { l[kThugLine + 1].replace(l[kThugLine + 1].find("\t80\t"), 4, "\tabc\t"); },
         29},
        {"a negative health",
         [](auto& l) { l[kThugLine + 1].replace(l[kThugLine + 1].find("\t80\t"), 4, "\t-5\t"); },
         29},
        {"a flag out of range",
         [](auto& l) { l[kThugLine].replace(l[kThugLine].find(" 1 "), 3, " 40000 "); }, 28},
        {"31 character lines",
         [&](auto& l) {
             // 28 copies plus the three example lines make 31 characters. The error names the 31st
             // character line, which is line kThugLine + 31 counting from 1.
             const auto more = characterLines(28);
             l.insert(l.begin() + kThugLine, more.begin(), more.end());
         },
         kThugLine + 31, Kind::Bound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = exampleLines();
        c.change(lines);
        const std::string bytes = fileOf(lines);
        try {
            sReadScenarioDat(bytes, "Scenarios\\X.kmv", ReadMode::Full);
            ADD_FAILURE() << "no error";
        } catch (const CoreError& e) {
            // The error carries the path it was given.
            EXPECT_EQ(e.file(), "Scenarios\\X.kmv");
            EXPECT_EQ(e.line(), c.line) << e.what();
            // BoundExceeded must not be a FormatError, while FileEndsTooSoon must be one.
            EXPECT_EQ(dynamic_cast<const BoundExceeded*>(&e) != nullptr, c.kind == Kind::Bound)
                << e.what();
            EXPECT_EQ(dynamic_cast<const FormatError*>(&e) != nullptr, c.kind != Kind::Bound)
                << e.what();
            EXPECT_EQ(dynamic_cast<const FileEndsTooSoon*>(&e) != nullptr,
                      c.kind == Kind::EndsTooSoon)
                << e.what();
        }
        // The same damaged bytes must still preview without throwing.
        EXPECT_NO_THROW(sReadScenarioDat(bytes, "x", ReadMode::Preview));
    }
}

// With LF endings instead of CR LF the read is unchanged, start cells included, so no CR is left
// at the end of a field.
TEST(ScenarioReader, LinesEndedByALoneLfReadTheSame) {
    std::string bytes;
    for (const auto& line : exampleLines()) {
        bytes += line + "\n";
    }
    const ScenarioRead read = sReadScenarioDat(bytes, "x", ReadMode::Full);
    EXPECT_EQ(read.LoadingText, "Night raid");
    ASSERT_EQ(read.Characters.size(), 3u);
    EXPECT_EQ(read.Characters[2].StartCells.items(), std::vector<std::string>{"301"});
}

// 27 copies plus the three example lines make 30 characters, which a full read accepts, while 31
// are refused.
TEST(ScenarioReader, ThirtyCharacterLinesAreRead) {
    std::vector<std::string> lines = exampleLines();
    lines.insert(lines.begin() + kThugLine, 27, lines[kThugLine]);
    EXPECT_EQ(sReadScenarioDat(fileOf(lines), "x", ReadMode::Full).Characters.size(), 30u);
}

// The file is written as SCENARIOS/Raid.kmv and asked for as RAID.kmv under gScenariosDir, so
// finding it ignores letter case. A missing file throws FileNotFound.
TEST(ScenarioReader, ReadsAFileThroughTheFileLayer) {
    vh::testing::TempFolder game;
    vh::testing::makeGameFolders(game);
    game.write("SCENARIOS/Raid.kmv", fileOf(exampleLines()));
    Model m;
    m.setFolders(game.str());
    const ScenarioRead read = sReadScenarioFile(m, m.gScenariosDir + "RAID.kmv", ReadMode::Preview);
    EXPECT_EQ(read.LoadingText, "Night raid");
    EXPECT_THROW(sReadScenarioFile(m, m.gScenariosDir + "none.kmv", ReadMode::Full), FileNotFound);
}

// sRoom walks the groups in table order and returns each group entry that shares any cell, once,
// even if several cells match. Two entries named Lobby come back twice. Both the group table and
// the cell list stop at their first empty entry, so Cellar is never reached.
TEST(sRoom, FindsEveryGroupThatSharesACellInGroupOrder) {
    Table<CellGroup> groups;
    groups.add(testing::cellGroup("Lobby", "1 2"));
    groups.add(testing::cellGroup("Hall", "2 3"));
    groups.add(testing::cellGroup("Roof", "4"));
    groups.add(testing::cellGroup("Lobby", "5"));
    groups.add(testing::cellGroup("", "6"));  // the listed groups end here
    groups.add(testing::cellGroup("Cellar", "4 6"));
    struct Case {
        std::vector<std::string> cells;
        std::vector<std::string> groups;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{"9"}, {}},
        {{"2"}, {"Lobby", "Hall"}},
        {{"4", "1", "2"}, {"Lobby", "Hall", "Roof"}},
        {{"5"}, {"Lobby"}},
        {{"1", "5"}, {"Lobby", "Lobby"}},
        {{"", "4"}, {}},  // the list ends at its first empty cell
        {{"6"}, {}},
        {{"2", "2", "3"}, {"Lobby", "Hall"}},
    };
    for (const Case& c : cases) {
        Table<std::string> cells;
        for (const auto& cell : c.cells) {
            cells.add(cell);
        }
        EXPECT_EQ(sRoom(groups, cells).items(), c.groups) << ::testing::PrintToString(c.cells);
    }
}

// Scenarios that must come back byte for byte: write, read in full into a fresh model with the
// same cell groups, write again.
TEST(ScenarioRoundTrip, WritingWhatWasReadGivesTheSameBytes) {
    struct Case {
        const char* name;
        std::function<void(Model&, MissionTexts&)> change;
    };
    const std::vector<Case> cases = {
        {"the example scenario", [](Model&, MissionTexts&) {}},
        {"texts with line breaks at the ends and empty lines",
         [](Model&, MissionTexts& t) {
             // Line breaks at both ends, an empty line, and a lone LF in the loading text must
             // survive writing and reading.
             t.FullDesc = "\r\nFirst\r\n\r\nlast\r\n";
             t.LoadingText = "a\nb";
         }},
        {"empty texts", [](Model&, MissionTexts& t) { t.FullDesc = t.LoadingText = ""; }},
        {"a character without start cells",
         [](Model& m, MissionTexts&) { m.gSlots[2].StartCells.clear(); }},
        {"no selected start groups",
         [](Model& m, MissionTexts&) {
             for (auto& g : m.gCellGroups) {
                 g.VornStartSel = g.E2StartSel = 0;
             }
         }},
        {"both start sets on several groups",
         [](Model& m, MissionTexts&) {
             m.gCellGroups[3].VornStartSel = m.gCellGroups[1].E2StartSel = 1;
         }},
        {"gaps between the used slots, every objective, odd flags",
         [](Model& m, MissionTexts&) {
             // Slots 6 and 9 leave slots 4, 5, 7 and 8 empty between used ones. Flags of 2 and -3
             // must be written and read back unchanged.
             m.gSlots[3].Objective = "Primary";
             m.gSlots[6] = character("FHa_y", "y1", "Y Z", "FH", "None", {"202", "301"});
             m.gSlots[9] = character("XXa_q", "q1", "Q", "XX", "Odd", {"101"});
             m.gSlots[9].Wander = 2;
             m.gSlots[9].Flee = -3;
         }},
        {"a Rescue hostage made None without a recount",
         [](Model& m, MissionTexts&) { m.gSlots[3].Objective = "None"; }},
        {"both selected groups of one name",
         [](Model& m, MissionTexts&) {
             // A fourth group also named Roof, chosen for the second start set, so two selected
             // groups share one name.
             m.gCellGroups.add(testing::cellGroup("Roof", "401"));
             m.gCellGroups[4].E2StartSel = 1;
         }},
        {"thirty characters with long start-cell lists",
         [](Model& m, MissionTexts&) {
             // Each of the kCharacterRows slots copies slot 1 + s % 3 as it stands at that moment
             // and gains 200 start cells. For example s = 1 copies slot 2 and s = 3 copies slot 1,
             // which is already changed.
             for (std::size_t s = 1; s <= kCharacterRows; ++s) {
                 m.gSlots[s] = m.gSlots[1 + s % 3];
                 m.gSlots[s].Name += std::to_string(s);
                 for (int c = 0; c < 200; ++c) {
                     m.gSlots[s].StartCells.add("c" + std::to_string(c));
                 }
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model first = exampleModel();
        MissionTexts texts = exampleTexts();
        c.change(first, texts);  // no recount: the writer counts the slots it writes
        const std::string bytes = sBuildScenarioFile(first, texts);

        // The second model gets the same cell groups with every start flag off, so the flags it
        // ends with come from the file alone.
        Model second = modelBeforeRead();
        second.gCellGroups = first.gCellGroups;
        for (auto& g : second.gCellGroups) {
            g.VornStartSel = g.E2StartSel = 0;
        }
        const ScenarioRead read = sReadScenarioDat(bytes, "x", ReadMode::Full);
        applyScenarioRead(second, read);
        // The map name is carried over because it is not read back. A '?' would appear only if a
        // text were missing, and it would make the bytes differ.
        const MissionTexts textsRead{texts.MapName, read.FullDesc.value_or("?"),
                                     read.LoadingText.value_or("?")};
        EXPECT_EQ(sBuildScenarioFile(second, textsRead), bytes);
    }
}

}  // namespace
}  // namespace vh
