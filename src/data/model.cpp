/*
 * Holds the model's small behaviours: deriving the folders from the program folder, turning paths
 * into game-relative form, the start-up state, and the slot fields that each user action clears.
 * Slot loops start at 1 because tables are indexed from 1.
 */
#include "data/model.h"

namespace vh {

CellList CellGroup::Cells() const {
    const std::size_t tab = GroupLine.find('\t');
    return tab == std::string::npos ? CellList()
                                    : CellList(std::string_view(GroupLine).substr(tab + 1));
}

bool isSuspectClass(std::string_view cls) {
    return cls == "BG" || cls == "BF" || cls == "TA";
}

bool isHostageClass(std::string_view cls) {
    return cls == "MH" || cls == "FH" || cls == "PR";
}

Model::Model() = default;

void Model::setFolders(std::string programDir) {
    gProgramDir = std::move(programDir);
    gScenShellDir = gProgramDir + "\\ScenShell\\";
    gMissionsArtDir = gScenShellDir + "Missions\\";
    gEntitiesArtDir = gScenShellDir + "Entities\\";
    gCharsDir = gScenShellDir + "Chars\\";
    gDataDir = gScenShellDir + "Data\\";
    gScenariosDir = gProgramDir + "\\Scenarios\\";
}

std::string Model::gameRelative(std::string_view path) const {
    // Example: with gProgramDir "C:\Game", the path "C:\Game\Data\x.dat" becomes "Data\x.dat". The
    // path "C:\GameX\y" stays whole, because the byte after the prefix must be a separator. The
    // prefix test is byte-exact, so letter case must match, and an empty gProgramDir strips
    // nothing.
    if (!gProgramDir.empty() && path.size() > gProgramDir.size() &&
        path.substr(0, gProgramDir.size()) == gProgramDir &&
        (path[gProgramDir.size()] == '\\' || path[gProgramDir.size()] == '/')) {
        return std::string(path.substr(gProgramDir.size() + 1));
    }
    return std::string(path);
}

void Model::startUp() {
    gPreviewRead = true;
    gCurCharIdx = 1;
    // Only rows 1 to 30 are locked; element 0 and rows 31 to 50 keep their earlier values.
    for (std::size_t row = 1; row <= kCharacterRows; ++row) {
        gCharRowLocked[row] = true;
    }
}

void Model::clearNamesAndStartLists() {
    for (std::size_t s = 1; s <= kWrittenSlots; ++s) {
        gSlots[s].Name.clear();
    }
    for (std::size_t s = 1; s <= kClearedSlots; ++s) {
        gSlots[s].StartGroups.clear();
        gSlots[s].StartCells.clear();
    }
    gScnObjVerb.clear();
}

void Model::clearOnCancel() {
    clearNamesAndStartLists();
    gArrestCount = gNeutralizeCount = gRescueCount = 0;
    gSuspectCount = gHostageCount = gCivilianCount = 0;
}

void Model::clearOnSave() {
    clearNamesAndStartLists();
    gCurCharIdx = 1;
}

void Model::clearForNewScenario() {
    for (std::size_t s = 1; s <= kWrittenSlots; ++s) {
        gSlots[s].Name.clear();
        gSlots[s].Objective.clear();
    }
}

void Model::clearEverySlot() {
    for (CharacterSlot& slot : gSlots) {
        slot.Name.clear();
        slot.Objective.clear();
        slot.StartGroups.clear();
        slot.StartCells.clear();
    }
}

void Model::clearSlotForNone(std::size_t slot) {
    gSlots[slot].Name.clear();
    gSlots[slot].Objective.clear();
}

}  // namespace vh
