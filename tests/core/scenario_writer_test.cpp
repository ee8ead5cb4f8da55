/*
 * Tests the scenario writer. sBuildScenarioFile turns a Model and MissionTexts into file bytes.
 * sCheckMissionTexts refuses texts the reader would misread. sSaveScenario checks, writes into the
 * Scenarios folder, then copies what it wrote back into the model. Most tests start from
 * exampleModel and exampleTexts and compare against exampleLines joined by fileOf, editing the
 * expected lines by the k*Line indexes. Refusals are exception types carrying the slot, field,
 * group, mark or word, and the save tests check that a refusal or a failed write leaves the file
 * and model unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/fsys.h"
#include "data/scenario_file.h"
#include "scenario_example.h"
#include "support/game_folder_test.h"

namespace vh {
namespace {

using namespace testing;  // the example scenario and fileOf

TEST(ScenarioWriter, WritesTheExampleScenarioByteForByte) {
    // Both the byte count and the full text are pinned, so any change in separators or line ends
    // fails here.
    const std::string bytes = sBuildScenarioFile(exampleModel(), exampleTexts());
    EXPECT_EQ(bytes.size(), 603u);
    EXPECT_EQ(bytes, fileOf(exampleLines()));
}

// A change to the example scenario and the change it makes to the file's lines.
struct Variant {
    const char* name;
    std::function<void(Model&, MissionTexts&)> change;
    std::function<void(std::vector<std::string>&)> expect;
};

TEST(ScenarioWriter, WritesTheVariantsOfTheExampleScenario) {
    // Each variant starts from a fresh example model, texts and lines, so no edit carries over to
    // the next.
    const std::vector<Variant> variants = {
        {"empty texts are Custom Scenario",
         [](Model&, MissionTexts& t) {
             t.FullDesc = "";
             t.LoadingText = "   ";
         },
         [](auto& l) {
             l[kDescLine] = "\tCustom Scenario";
             l[kLoadingLine] = "\tLoadingText\tCustom Scenario";
         }},
        {"every kind of line break is \\n, TABs are spaces, the ends lose their spaces",
         [](Model&, MissionTexts& t) {
             t.FullDesc = "  one\r\ntwo\nthree\rfour\tfive\r\n";
             t.LoadingText = "\tNight\traid ";
         },
         [](auto& l) {
             // CR LF, LF and a lone CR each become the two characters \n. The description's
             // trailing CR LF survives as \n while its leading spaces go, and the loading text's
             // TABs become spaces, with the outer ones trimmed.
             l[kDescLine] = "\tone\\ntwo\\nthree\\nfour five\\n";
             l[kLoadingLine] = "\tLoadingText\tNight raid";
         }},
        {"texts with braces and key words are written as typed",
         [](Model&, MissionTexts& t) { t.LoadingText = "{x} // MapName"; },
         [](auto& l) { l[kLoadingLine] = "\tLoadingText\t{x} // MapName"; }},
        {"a character without start cells gets the first cell of group 1",
         [](Model& m, MissionTexts&) { m.gSlots[3].StartCells.clear(); },
         [](auto& l) { l[kClerkLine].replace(l[kClerkLine].size() - 5, 5, "101\t\t"); }},
        {"a start set without a selected group is written with group 1's line",
         [](Model& m, MissionTexts&) { m.gCellGroups[2].E2StartSel = 0; },
         [](auto& l) { l[kTerrGroupLine] = "\tLobby\t101 102 103"; }},
        {"groups in row order, and every group of a selected name",
         [](Model& m, MissionTexts&) {
             // Each selected group is written in row order with every group sharing its name, so
             // row 4's Roof follows row 2's Roof before row 3's Yard.
             m.gCellGroups[3].E2StartSel = 1;
             m.gCellGroups.add(testing::cellGroup("Roof", "401"));
         },
         [](auto& l) {
             l[kTerrGroupLine] = "\tRoof\t201 202";
             l.insert(l.begin() + kTerrGroupLine + 1, {"\tRoof\t401", "\tYard\t301"});
         }},
        {"a comma in the name becomes a TAB, and so does a CR LF; a lone CR stays",
         [](Model& m, MissionTexts&) {
             m.gSlots[1].Name = "Thug, Jr\r\nII";
             m.gSlots[1].PriGun = "gun\r\n2";
             m.gSlots[1].SecGun = "sgun2\r";
         },
         [](auto& l) {
             // The comma becomes a TAB and the space after it stays, giving "[Thug\t Jr\tII]"
             // inside the name's brackets.
             l[kThugLine].replace(l[kThugLine].find("[Thug]"), 6, "[Thug\t Jr\tII]");
             l[kThugLine].replace(l[kThugLine].find("gun2"), 4, "gun\t2");
             l[kThugLine].replace(l[kThugLine].find("sgun2"), 5, "sgun2\r");
         }},
        {"Primary characters get rescue lines; slots not in use get no line",
         [](Model& m, MissionTexts&) {
             m.gSlots[3].Objective = "Primary";
             // Slot 5 has an empty third argument and adds no line. Slots 50 and 41 add objective
             // lines but no character lines, and Primary is written as Rescue.
             m.gSlots[5] = character("MHa_x", "x1", "", "MH", "Arrest", {"301"});
             m.gSlots[50] = character("MHa_y", "y1", "Y", "MH", "Primary", {"301"});
             m.gSlots[41] = character("MHa_z", "z1", "Z", "MH", "Arrest", {"301"});
         },
         [](auto& l) {
             l[kClerkLine].replace(l[kClerkLine].find("Rescue"), 6, "Primary");
             // Indexes 13, 14 and 17 are counted after each earlier edit, so these steps must stay
             // in this order.
             l.erase(l.begin() + 13);  // the clerk is no Rescue hostage any more
             l.insert(l.begin() + 14, {"\tclerk1\tRescue\t1", "\ty1\tRescue\t1"});
             l.insert(l.begin() + 17, "\tz1\tArrest\t1");  // an objective line, no character
         }},
        {"the counts come from the slots written, not from the last recount",
         [](Model& m, MissionTexts&) {
             // The counts set here leave no trace: the expected edit touches only the clerk, and
             // slot 41 as Rescue adds no line.
             m.gRescueCount = 7;
             m.gNeutralizeCount = 0;
             m.gSlots[3].Objective = "None";
             m.gSlots[41] = character("MHa_z", "z1", "Z", "MH", "Rescue", {"301"});
         },
         [](auto& l) {
             l.erase(l.begin() + 13);
             // kClerkLine - 1 makes up for the line erased just above.
             l[kClerkLine - 1].replace(l[kClerkLine - 1].find("Rescue"), 6, "None");
         }},
        {"both selected groups of one name are written twice",
         [](Model& m, MissionTexts&) {
             m.gCellGroups.add(testing::cellGroup("Roof", "401"));
             m.gCellGroups[4].E2StartSel = 1;
         },
         [](auto& l) {
             l.insert(l.begin() + kTerrGroupLine + 1,
                      {"\tRoof\t401", "\tRoof\t201 202", "\tRoof\t401"});
         }},
        {"no counts, no characters",
         [](Model& m, MissionTexts&) {
             m.gRescueCount = m.gNeutralizeCount = 0;
             for (auto& slot : m.gSlots) {
                 slot.Name.clear();
             }
         },
         [](auto& l) {
             // The later range is erased first, so indexes 13 to 16 still point at the lines
             // meant.
             l.erase(l.begin() + 27, l.begin() + 30);
             l.erase(l.begin() + 13, l.begin() + 16);
         }},
        {"flags in number form, a negative one with its sign",
         [](Model& m, MissionTexts&) {
             m.gSlots[3].ImmuneCS = 2;
             m.gSlots[3].Attack = -1;
         },
         [](auto& l) {
             // Each flag is written as a space, the number and a space, so 2 becomes " 2 " and -1
             // takes the leading space's place as "-1 ".
             l[kClerkLine] =
                 "\tMHa_clerk\tclerk1\t[Clerk]\tRescue\tgun1\t5\tsgun1\t5\t100\t 2 \t 0 \t 0 "
                 "\t 0 \t 0 \t 0 \t-1 \t 0 \t 0 \t301\t\t";
         }},
        {"a map without cell groups: a single TAB per start set, an empty start cell",
         [](Model& m, MissionTexts&) {
             m.gCellGroups.clear();
             m.gSlots[3].StartCells.clear();
         },
         [](auto& l) {
             l[19] = l[23] = "\t";
             l[kClerkLine].replace(l[kClerkLine].size() - 5, 5, "\t\t");
         }},
    };
    for (const Variant& v : variants) {
        Model m = exampleModel();
        MissionTexts texts = exampleTexts();
        v.change(m, texts);
        std::vector<std::string> lines = exampleLines();
        v.expect(lines);
        EXPECT_EQ(sBuildScenarioFile(m, texts), fileOf(lines)) << v.name;
    }
}

// Fields 1 to 9 that the reader would not get back: an empty one, or one with a comma (written as
// a TAB); either shifts every later field. The name keeps its comma rule.
TEST(ScenarioWriter, RefusesACharacterFieldTheReaderCannotGetBack) {
    enum class Refusal { None, Empty, Comma };
    struct Case {
        std::string field;
        std::string CharacterSlot::*member;
        std::string value;
        Refusal refusal;
    };
    const std::vector<Case> cases = {
        {"Skin", &CharacterSlot::Skin, "", Refusal::Empty},
        {"Key", &CharacterSlot::Key, "", Refusal::Empty},
        {"Objective", &CharacterSlot::Objective, "", Refusal::Empty},
        {"PriGun", &CharacterSlot::PriGun, "", Refusal::Empty},
        {"PriAmmo", &CharacterSlot::PriAmmo, "", Refusal::Empty},
        {"SecGun", &CharacterSlot::SecGun, "", Refusal::Empty},
        {"SecAmmo", &CharacterSlot::SecAmmo, "", Refusal::Empty},
        {"Health", &CharacterSlot::Health, "", Refusal::Empty},
        {"Skin", &CharacterSlot::Skin, "TAb,boss", Refusal::Comma},
        {"Key", &CharacterSlot::Key, "boss,1", Refusal::Comma},
        {"Objective", &CharacterSlot::Objective, ",Arrest", Refusal::Comma},
        {"PriGun", &CharacterSlot::PriGun, "smg,01", Refusal::Comma},
        {"PriAmmo", &CharacterSlot::PriAmmo, "10,0", Refusal::Comma},
        {"SecGun", &CharacterSlot::SecGun, "sgun2,", Refusal::Comma},
        {"SecAmmo", &CharacterSlot::SecAmmo, "5,0", Refusal::Comma},
        {"Health", &CharacterSlot::Health, "8,0", Refusal::Comma},
        {"Name", &CharacterSlot::Name, "Boss, Jr", Refusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " = \"" + c.value + "\"");
        Model m = exampleModel();
        // The member pointer lets one loop set each field of slot 2 in turn. dynamic_cast on the
        // caught base tells an empty-field refusal from a comma one.
        m.gSlots[2].*c.member = c.value;
        try {
            sBuildScenarioFile(m, exampleTexts());
            // Reaching here means nothing was thrown, which only the Name case expects.
            EXPECT_EQ(c.refusal, Refusal::None) << "not refused";
        } catch (const CharacterFieldRefused& e) {
            EXPECT_EQ(e.slot(), 2u);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_EQ(c.refusal == Refusal::Empty,
                      dynamic_cast<const EmptyFieldRefused*>(&e) != nullptr);
            EXPECT_EQ(c.refusal == Refusal::Comma,
                      dynamic_cast<const CommaFieldRefused*>(&e) != nullptr);
        }
    }
}

// A cell group whose line or cell holds "{" or "//" would make a start-set or character line a
// comment line, and the reader would drop it; a start cell holding a comma would be written with
// a TAB in its place and read back as two cells, which may lie in no group. Such a scenario is
// refused, naming the map's cell-group file and the group, or the character when no group holds
// the cell. Groups that the file does not take do not matter.
TEST(ScenarioWriter, RefusesACellGroupTheReaderWouldNotGetBack) {
    struct Case {
        const char* name;
        std::function<void(Model&)> change;
        std::string group;  // empty: the character is refused when there is a mark, else nothing
        std::string mark;
    };
    // An empty mark expects no throw, and a named group expects CellGroupRefused. A comma start
    // cell in no group is refused as a character field instead.
    const std::vector<Case> cases = {
        {"a trailing comment on a start set's group",
         [](Model& m) { m.gCellGroups[1].GroupLine += " // ground floor"; }, "Lobby", "//"},
        {"a brace in the name of group 1, written for a set without a selected group",
         [](Model& m) {
             m.gCellGroups[1] = testing::cellGroup("Lob{by", "101 102 103");
             m.gCellGroups[1].VornStartSel = 0;
         },
         "Lob{by", "{"},
        {"a character's start cell from a group with a brace",
         [](Model& m) {
             m.gCellGroups[3] = testing::cellGroup("Yard", "301 {x}");
             m.gSlots[3].StartCells.add("{x}");
         },
         "Yard", "{"},
        {"the cell a character without start cells is given",
         [](Model& m) {
             // Group 1 is no Vorn start set here, yet the clerk without start cells is still given
             // its first cell, "//1".
             m.gCellGroups[1].GroupLine = "Lobby\t//1 102";
             m.gCellGroups[1].VornStartSel = 0;
             m.gCellGroups[2].VornStartSel = 1;
             m.gSlots[3].StartCells.clear();
         },
         "Lobby", "//"},
        {"a group with a comment that no line of the file takes",
         [](Model& m) { m.gCellGroups[3].GroupLine += " // unused corner"; }, "", ""},
        {"a character's start cell with a comma, from a group",
         [](Model& m) {
             m.gCellGroups[3] = testing::cellGroup("Yard", "301,302");
             m.gSlots[3].StartCells[1] = "301,302";
         },
         "Yard", ","},
        {"a comma as the cell a character without start cells is given",
         [](Model& m) {
             m.gCellGroups[1] = testing::cellGroup("Lobby", ",");
             m.gCellGroups[1].VornStartSel = 1;
             m.gSlots[3].StartCells.clear();
         },
         "Lobby", ","},
        {"a start cell with a comma of no group, as a scenario file may hold it",
         [](Model& m) { m.gSlots[2].StartCells.add("9,9"); }, "", ","},
        {"a group with a comma in its name or in a cell that no character takes",
         [](Model& m) {
             m.gCellGroups[2] = testing::cellGroup("Roof, east", "201 202");
             m.gCellGroups[2].E2StartSel = 1;
             m.gCellGroups[3] = testing::cellGroup("Yard", "301 3,02");
         },
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = exampleModel();
        c.change(m);
        try {
            sBuildScenarioFile(m, exampleTexts());
            EXPECT_EQ(c.mark, "") << "not refused";
        } catch (const CellGroupRefused& e) {
            EXPECT_EQ(e.group(), c.group);
            EXPECT_EQ(e.mark(), c.mark);
            // Every cell-group refusal names the same map file, spelled with backslashes.
            EXPECT_EQ(e.file(), "ScenShell\\Data\\cellgroups_MAP1.dat");
        } catch (const CommaFieldRefused& e) {
            EXPECT_EQ(c.group, "");
            EXPECT_EQ(c.mark, ",");
            // Only the comma start cell in no group lands here, and it belongs to slot 2.
            EXPECT_EQ(e.slot(), 2u);
            EXPECT_EQ(e.field(), "StartCells");
        }
    }
}

TEST(ScenarioWriter, RefusesMoreCharactersThanTheRows) {
    Model m = exampleModel();
    // Copying slot 1 into every row up to kCharacterRows is accepted; naming slot 40 as well makes
    // the build throw BoundExceeded.
    for (std::size_t s = 1; s <= kCharacterRows; ++s) {
        m.gSlots[s] = m.gSlots[1];
    }
    EXPECT_NO_THROW(sBuildScenarioFile(m, exampleTexts()));
    m.gSlots[40] = m.gSlots[1];
    EXPECT_THROW(sBuildScenarioFile(m, exampleTexts()), BoundExceeded);
}

TEST(ScenarioWriter, ChecksTheTextsThatTheReaderCannotGetBack) {
    using Which = MissionTextRefused::Which;
    struct Case {
        std::string desc, loading;
        std::optional<Which> refused;
        std::string word;
    };
    // The loading text may hold no brace, no "//" and none of the key words. The description may
    // hold braces and "//" but no key words. Key words match in any case and are reported in
    // capitals. A backslash before N in either case is refused as \N. Words split by a TAB or a
    // line break do not match, and a backslash before a line break is allowed.
    const std::vector<Case> cases = {
        {"Plain text.", "Go in quietly", std::nullopt, ""},
        {"Braces { and // are fine here", "one /\r\n/ two", std::nullopt, ""},
        {"Free the clerk", "Entry {north}", Which::LoadingText, "{"},
        {"Free the clerk", "see http://x", Which::LoadingText, "//"},
        {"Free the clerk", "the mApNaMe is", Which::LoadingText, "MAPNAME"},
        {"Free the clerk", "ShortName", Which::LoadingText, "SHORTNAME"},
        {"Free the clerk", "loadingtext", Which::LoadingText, "LOADINGTEXT"},
        {"Free the clerk", "[fulldesc]", Which::LoadingText, "[FULLDESC]"},
        {"the MapName here", "Night", Which::FullDesc, "MAPNAME"},
        {"a shortname", "Night", Which::FullDesc, "SHORTNAME"},
        {"LoadingText: x", "Night", Which::FullDesc, "LOADINGTEXT"},
        {"[FullDesc]", "Night", Which::FullDesc, "[FULLDESC]"},
        {"Map\tName is split by a TAB", "map\r\nname", std::nullopt, ""},
        {"C:\\new\\Notes", "Night", Which::FullDesc, "\\N"},
        {"Free the clerk", "Up\\North", Which::LoadingText, "\\N"},
        {"a \\ alone, \\t, and one at a line's end\\\r\nnext", "\\\r\nN", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const MissionTexts texts{"MAP1", c.desc, c.loading};
        if (!c.refused) {
            EXPECT_NO_THROW(sCheckMissionTexts(texts)) << c.desc << " / " << c.loading;
            continue;
        }
        try {
            sCheckMissionTexts(texts);
            // ADD_FAILURE records the miss without stopping, so the remaining cases still run.
            ADD_FAILURE() << c.desc << " / " << c.loading << " was not refused";
        } catch (const MissionTextRefused& e) {
            EXPECT_EQ(e.which(), *c.refused) << c.desc << " / " << c.loading;
            EXPECT_EQ(e.word(), c.word);
        }
    }
}

class ScenarioSave : public GameFolderTest {
  protected:
    ScenarioSave() {
        // setFolders points the model at the temporary game folder, so every save lands in its
        // SCENARIOS directory.
        model = exampleModel();
        model.setFolders(game.str());
    }
};

TEST_F(ScenarioSave, ReplacesTheFileAndKeepsWhatTheWriterUsed) {
    // The existing file differs from the scenario's name only in letter case. The save writes into
    // it rather than creating "NIGHT RAID.kmv".
    game.write("SCENARIOS/night raid.kmv", "old");
    model.gSlots[3].StartCells.clear();
    model.gVornStartGroups.add("Stale");
    sSaveScenario(model, exampleTexts());

    std::vector<std::string> lines = exampleLines();
    lines[kClerkLine].replace(lines[kClerkLine].size() - 5, 5, "101\t\t");
    EXPECT_EQ(game.read("SCENARIOS/night raid.kmv"), fileOf(lines));
    EXPECT_FALSE(game.exists("SCENARIOS/NIGHT RAID.kmv"));

    // After the save the model holds what the file took. The start-group lists are rebuilt, so
    // Stale is gone. Slot 1's CharLine is its written line without the leading TAB, and the clerk
    // keeps the given cell 101.
    ASSERT_EQ(model.gVornStartGroups.count(), 1u);
    EXPECT_EQ(model.gVornStartGroups[1], "Lobby");
    ASSERT_EQ(model.gE2StartGroups.count(), 1u);
    EXPECT_EQ(model.gE2StartGroups[1], "Roof");
    EXPECT_EQ(model.gSlots[1].CharLine, lines[kThugLine].substr(1));
    ASSERT_EQ(model.gSlots[3].StartCells.count(), 1u);
    EXPECT_EQ(model.gSlots[3].StartCells[1], "101");
}

// A name that would climb out of the Scenarios folder (a listed file named "..\..\ESCAPE.kmv")
// is refused and nothing is written anywhere.
TEST_F(ScenarioSave, ANameThatLeavesTheScenariosFolderIsRefused) {
    model.gEditScenName = "..\\..\\ESCAPE";
    try {
        sSaveScenario(model, exampleTexts());
        ADD_FAILURE() << "saved outside the Scenarios folder";
    } catch (const PathOutsideFolder& e) {
        // The refused name is reported as the Scenarios-relative path, joined with backslashes.
        EXPECT_EQ(e.file(), "Scenarios\\..\\..\\ESCAPE.kmv");
    }
    EXPECT_FALSE(std::filesystem::exists(game.path().parent_path() / "ESCAPE.kmv"));
    // SCENARIOS stays empty, so not even a partial file is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(game.path() / "SCENARIOS"));
}

TEST_F(ScenarioSave, ARefusalOrAFailedWriteChangesNothing) {
    game.write("SCENARIOS/NIGHT RAID.kmv", "old");
    model.gSlots[3].StartCells.clear();
    // Each refusal is undone before the next, so one check fails per call: the texts, an empty
    // field, a comma field, then a cell-group comment.
    EXPECT_THROW(sSaveScenario(model, {"MAP1", "desc", "a {brace}"}), MissionTextRefused);
    model.gSlots[2].Health.clear();
    EXPECT_THROW(sSaveScenario(model, exampleTexts()), EmptyFieldRefused);
    model.gSlots[2].Health = "80";
    model.gSlots[2].PriGun = "smg,01";
    EXPECT_THROW(sSaveScenario(model, exampleTexts()), CommaFieldRefused);
    model.gSlots[2].PriGun = "gun2";
    model.gCellGroups[2].GroupLine += " // roof";
    EXPECT_THROW(sSaveScenario(model, exampleTexts()), CellGroupRefused);
    model.gCellGroups[2].GroupLine = "Roof\t201 202";
    // None of the four refusals touched the file already there.
    EXPECT_EQ(game.read("SCENARIOS/NIGHT RAID.kmv"), "old");

    // A Scenarios folder that does not exist makes the write fail after every check has passed.
    // The model fields the save would fill stay empty, including the clerk's StartCells cleared
    // above.
    model.gScenariosDir = model.gProgramDir + "\\Missing\\";
    EXPECT_THROW(sSaveScenario(model, exampleTexts()), FileNotWritable);
    EXPECT_TRUE(model.gVornStartGroups.empty());
    EXPECT_TRUE(model.gSlots[3].StartCells.empty());
    EXPECT_TRUE(model.gSlots[1].CharLine.empty());
}

}  // namespace
}  // namespace vh
