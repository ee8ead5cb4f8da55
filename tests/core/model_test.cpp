/*
 * Tests the Model's clearing routines, its start-up state, the folders it derives, the class codes
 * of the two sides and the fixed UI texts. modelWithScenario fills slots 1 to kClearedSlots with a
 * name, an objective, a gun, a guard flag and start lists, and sets some counters. Each clearing
 * routine can then be checked for exactly what it resets and what it leaves alone.
 */
#include "data/model.h"

#include <gtest/gtest.h>

#include "data/ui_texts.h"

namespace vh {
namespace {

Model modelWithScenario() {
    Model m;
    m.startUp();
    for (std::size_t s = 1; s <= kClearedSlots; ++s) {
        auto& slot = m.gSlots[s];
        slot.Name = "Name" + std::to_string(s);
        slot.Objective = "Arrest";
        slot.PriGun = "gun";
        slot.Guard = 1;
        slot.StartGroups.add("Hall");
        slot.StartCells.add("c1");
    }
    m.gScnObjVerb.add("Arrest");
    m.gArrestCount = 2;
    m.gSuspectCount = 3;
    // A current row of 7 shows whether a routine resets it: cancel leaves it, save sets it to 1.
    m.gCurCharIdx = 7;
    return m;
}

// Cancel empties names up to kWrittenSlots and start lists up to kClearedSlots, but keeps
// objectives, guns and flags. It zeroes the counters and the objective verbs.
TEST(ModelClearing, CancelClearsNamesStartListsVerbsAndCounters) {
    Model m = modelWithScenario();
    m.clearOnCancel();
    for (std::size_t s = 1; s <= kWrittenSlots; ++s) {
        EXPECT_FALSE(m.gSlots[s].inUse()) << s;
        EXPECT_EQ(m.gSlots[s].Objective, "Arrest") << "objectives stay";
        EXPECT_EQ(m.gSlots[s].PriGun, "gun");
        EXPECT_EQ(m.gSlots[s].Guard, 1);
    }
    for (std::size_t s = 1; s <= kClearedSlots; ++s) {
        EXPECT_TRUE(m.gSlots[s].StartGroups.empty()) << s;
        EXPECT_TRUE(m.gSlots[s].StartCells.empty()) << s;
    }
    EXPECT_EQ(m.gSlots[41].Name, "Name41") << "names past slot 40 stay";
    EXPECT_TRUE(m.gScnObjVerb.empty());
    EXPECT_EQ(m.gArrestCount, 0);
    EXPECT_EQ(m.gSuspectCount, 0);
    EXPECT_EQ(m.gCurCharIdx, 7);
}

// Save clears like cancel but keeps the counters and makes slot 1 the current row.
TEST(ModelClearing, SaveKeepsTheCountersAndMakesSlotOneCurrent) {
    Model m = modelWithScenario();
    m.clearOnSave();
    EXPECT_FALSE(m.gSlots[1].inUse());
    EXPECT_TRUE(m.gSlots[50].StartCells.empty());
    EXPECT_EQ(m.gArrestCount, 2);
    EXPECT_EQ(m.gCurCharIdx, 1);
}

// clearSlotForNone empties one slot's name and objective and leaves its start cells.
// clearForNewScenario empties objectives up to slot 40 and keeps every start list.
TEST(ModelClearing, NewScenarioAndTypeNoneClearNameAndObjective) {
    Model m = modelWithScenario();
    m.clearSlotForNone(3);
    EXPECT_EQ(m.gSlots[3].Name, "");
    EXPECT_EQ(m.gSlots[3].Objective, "");
    EXPECT_EQ(m.gSlots[3].StartCells.count(), 1u);
    EXPECT_EQ(m.gSlots[4].Name, "Name4");

    m.clearForNewScenario();
    EXPECT_EQ(m.gSlots[40].Objective, "");
    EXPECT_EQ(m.gSlots[41].Objective, "Arrest");
    EXPECT_EQ(m.gSlots[1].StartCells.count(), 1u) << "start lists stay";
}

// After clearCellGroups the next group added sits at index 1 with its flags at their defaults, and
// index 2 throws. No group from the earlier load of five is left.
TEST(ModelClearing, ALoadOfFewerCellGroupsLeavesNoneOfTheEarlierMap) {
    Model m;
    for (int g = 0; g < 5; ++g) {
        m.gCellGroups.add({.Name = "G" + std::to_string(g), .VornStartSel = 1});
    }
    m.clearCellGroups();
    m.gCellGroups.add({.Name = "Only"});
    EXPECT_EQ(m.gCellGroups.count(), 1u);
    EXPECT_EQ(m.gCellGroups[1].VornStartSel, 0);
    EXPECT_THROW((void)m.gCellGroups[2], std::out_of_range);
}

// Folders are built by appending backslash-joined parts to the root exactly as given, even a root
// with forward slashes. gameRelative strips that root prefix and returns any other path unchanged.
TEST(ModelStartUp, LocksTheThirtyRowsAndDerivesTheFolders) {
    Model m;
    m.startUp();
    m.setFolders("/games/vornhold");
    EXPECT_TRUE(m.gPreviewRead);
    EXPECT_EQ(m.gCurCharIdx, 1);
    EXPECT_TRUE(m.gCharRowLocked[1]);
    EXPECT_TRUE(m.gCharRowLocked[30]);
    EXPECT_FALSE(m.gCharRowLocked[31]);
    EXPECT_EQ(m.gScenShellDir, "/games/vornhold\\ScenShell\\");
    EXPECT_EQ(m.gMissionsArtDir, "/games/vornhold\\ScenShell\\Missions\\");
    EXPECT_EQ(m.gEntitiesArtDir, "/games/vornhold\\ScenShell\\Entities\\");
    EXPECT_EQ(m.gCharsDir, "/games/vornhold\\ScenShell\\Chars\\");
    EXPECT_EQ(m.gDataDir, "/games/vornhold\\ScenShell\\Data\\");
    EXPECT_EQ(m.gScenariosDir, "/games/vornhold\\Scenarios\\");
    EXPECT_EQ(m.gameRelative(m.gDataDir + "MapList.dat"), "ScenShell\\Data\\MapList.dat");
    EXPECT_EQ(m.gameRelative("/elsewhere/x"), "/elsewhere/x");
}

// Class codes are matched exactly and with case: 'bg', 'XX', a one-letter code and the empty code
// belong to neither side.
TEST(ModelSides, ClassesOfTheTwoSides) {
    for (const char* c : {"BG", "BF", "TA"}) {
        EXPECT_TRUE(isSuspectClass(c));
        EXPECT_FALSE(isHostageClass(c));
    }
    for (const char* c : {"MH", "FH", "PR"}) {
        EXPECT_TRUE(isHostageClass(c));
        EXPECT_FALSE(isSuspectClass(c));
    }
    for (const char* c : {"", "bg", "XX", "B"}) {
        EXPECT_FALSE(isSuspectClass(c) || isHostageClass(c));
    }
}

// The texts are joined with no separator added, so the spaces they carry at their ends decide the
// spacing of the sentences.
TEST(UiTexts, SpacesAtTheEndsArePartOfTheTexts) {
    EXPECT_EQ(std::string(gStrNeutralize) + " " + "3" + std::string(gStrKnownSuspects),
              "Neutralize 3 known suspects");
    EXPECT_EQ(std::string(gStrRescueEvac) + "2" + std::string(gStrKnownHostages),
              "Rescue and evacuate 2 known hostages");
    EXPECT_EQ(gStrArrestEvac, "Arrest and evacuate ");
    EXPECT_EQ(gStrNoDrawGun, "Don't Draw Gun");
    EXPECT_EQ(gStrSecAmmo, "Second Ammo %");
}

}  // namespace
}  // namespace vh
