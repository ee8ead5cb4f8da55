// The scenario of the map MAP1 that the scenario file tests start from: three characters, the
// squad starting in Lobby and the second start set in Roof, and the 603 bytes it is saved as.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/model.h"
#include "data/scenario_file.h"
#include "support/file_lines.h"

namespace vh::testing {

inline CellGroup cellGroup(const std::string& name, const std::string& cellsText) {
    return {.Name = name, .GroupLine = name + "\t" + cellsText};
}

// The cell groups of MAP1 as its cell-group file gives them, every flag off.
inline void loadExampleCellGroups(Model& m) {
    m.gCellGroups.clear();
    m.gCellGroups.add(cellGroup("Lobby", "101 102 103"));
    m.gCellGroups.add(cellGroup("Roof", "201 202"));
    m.gCellGroups.add(cellGroup("Yard", "301"));
}

inline CharacterSlot character(std::string skin, std::string key, std::string name, std::string cls,
                               std::string objective, std::vector<std::string> cells) {
    CharacterSlot c;
    c.Skin = std::move(skin);
    c.Key = std::move(key);
    c.Name = std::move(name);
    c.Class = std::move(cls);
    c.Objective = std::move(objective);
    c.PriGun = "gun1";
    c.PriAmmo = "5";
    c.SecGun = "sgun1";
    c.SecAmmo = "5";
    c.Health = "100";
    for (auto& cell : cells) {
        c.StartCells.add(std::move(cell));
    }
    return c;
}

inline Model exampleModel() {
    Model m;
    m.setFolders("/game");
    m.gEditScenName = "NIGHT RAID";
    loadExampleCellGroups(m);
    m.gCellGroups[1].VornStartSel = 1;
    m.gCellGroups[2].E2StartSel = 1;

    CharacterSlot& thug = m.gSlots[1] =
        character("BGa_thug", "thug1", "Thug", "BG", "Neutralize", {"101", "102", "103"});
    thug.PriGun = "gun2";
    thug.PriAmmo = "100";
    thug.SecGun = "sgun2";
    thug.SecAmmo = "100";
    thug.Guard = 1;

    CharacterSlot& boss = m.gSlots[2] =
        character("TAb_boss", "boss1", "Boss", "TA", "Arrest", {"201", "202"});
    boss.PriGun = "gun2";
    boss.PriAmmo = "100";
    boss.SecGun = "sgun2";
    boss.SecAmmo = "50";
    boss.Health = "80";
    boss.Stay = 1;
    boss.NoDrawGun = 1;

    m.gSlots[3] = character("MHa_clerk", "clerk1", "Clerk", "MH", "Rescue", {"301"});

    m.gRescueCount = 1;
    m.gNeutralizeCount = 1;
    return m;
}

inline MissionTexts exampleTexts() {
    return {"MAP1", "Free the clerk.\r\nStop the boss.", "Night raid"};
}

// The file's lines without their CR LF (testing::fileOf joins them), and the 0-based numbers of
// the lines that tests change.
constexpr std::size_t kDescLine = 6;
constexpr std::size_t kLoadingLine = 9;
constexpr std::size_t kVornGroupLine = 19;
constexpr std::size_t kTerrGroupLine = 23;
constexpr std::size_t kThugLine = 27;
constexpr std::size_t kClerkLine = 29;

inline std::vector<std::string> exampleLines() {
    return {
        "Mission_Info",
        "{",
        "\tMapName\tMAP1",
        "\tShortName\tn",
        "",
        "\t[FullDesc]",
        "\tFree the clerk.\\nStop the boss.",
        "\t[End]",
        "",
        "\tLoadingText\tNight raid",
        "}",
        "Objectives",
        "{",
        "\tHostage\tRescue\t1",
        "\tSuspect\tNeutralize\t1",
        "\tboss1\tArrest\t1",
        "}",
        "VORN_Start",
        "{",
        "\tLobby\t101 102 103",
        "}",
        "Terr_Start",
        "{",
        "\tRoof\t201 202",
        "}",
        "Characters",
        "{",
        "\tBGa_thug\tthug1\t[Thug]\tNeutralize\tgun2\t100\tsgun2\t100\t100\t 0 \t 1 \t 0 \t 0 \t 0 "
        "\t 0 \t 0 \t 0 \t 0 \t101\t\t102\t\t103\t\t",
        "\tTAb_boss\tboss1\t[Boss]\tArrest\tgun2\t100\tsgun2\t50\t80\t 0 \t 0 \t 1 \t 0 \t 0 \t 0 "
        "\t 0 \t 1 \t 0 \t201\t\t202\t\t",
        "\tMHa_clerk\tclerk1\t[Clerk]\tRescue\tgun1\t5\tsgun1\t5\t100\t 0 \t 0 \t 0 \t 0 \t 0 \t 0 "
        "\t 0 \t 0 \t 0 \t301\t\t",
        "}",
    };
}

}  // namespace vh::testing
