// The one model of the editor: every program-wide table and flag, created before the first
// window and handed by reference to whoever needs it. It outlives every window.
//
// Tables are numbered from 1 (Table). A list that the game's files end at their first empty
// entry holds here only the entries before it, so count() is where the list ends.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/campaign_tables.h"
#include "data/cell_list.h"
#include "data/table.h"

namespace vh {

// One character of the scenario being edited; slot s is row s of the entity screen.
struct CharacterSlot {
    std::string Skin;       // catalogue skin; the portrait is <Skin>_UI.bmp
    std::string Key;        // catalogue key; names the character in objective lines
    std::string Name;       // display name; empty: the slot is not in use
    std::string Class;      // "BG", "BF", "TA" suspect side; "MH", "FH", "PR" hostage side
    std::string Objective;  // "Arrest", "Neutralize", "Rescue", "None", "Primary" or empty
    std::string PriGun;     // id of a primary gun
    std::string PriAmmo;    // "5" to "100" in steps of 5
    std::string SecGun;
    std::string SecAmmo;
    std::string Health;  // decimal digits
    int ImmuneCS = 0;    // the eight behaviour flags, 0 or 1
    int Guard = 0;
    int Stay = 0;
    int Wander = 0;
    int Flee = 0;
    int Hunt = 0;
    int Attack = 0;
    int NoDrawGun = 0;
    Table<std::string> StartCells;   // the cells of its start groups, in group order
    Table<std::string> StartGroups;  // the names of its start groups, in cell-row order
    std::string CharLine;            // the assembled character line of the last save

    bool inUse() const { return !Name.empty(); }
};

// One character of the catalogue characters.dat.
struct CatalogueEntry {
    std::string Key;    // word 1
    std::string Skin;   // word 7
    std::string Class;  // taken from the skin
    std::string Name;   // the rest of the line after eight words
};

// One gun of the primary or the secondary gun list; entry i is item i - 1 of its list.
struct GunEntry {
    std::string Id;
    std::string Desc;
};

// One cell group of the current map; group g is cell row g of the entity screen.
struct CellGroup {
    std::string Name;
    std::string GroupLine;  // the whole line as read: the name, a TAB, the cells
    int CellGroupSel = 0;   // 1: a start group of the current slot
    int VornStartSel = 0;   // 1: in the squad start set VORN_Start
    int E2StartSel = 0;     // 1: in the second start set Terr_Start

    // The cells, in line order: the cell list after the first TAB of GroupLine; none when the
    // line has no TAB. They are cut from the line as they are walked (a map's groups are loaded
    // far more often than their cells are needed), so they are valid while GroupLine is unchanged.
    CellList Cells() const;
};

// The side of a character follows from its class.
bool isSuspectClass(std::string_view cls);
bool isHostageClass(std::string_view cls);

inline constexpr std::size_t kCharacterRows = 30;  // rows of the entity screen
inline constexpr std::size_t kWrittenSlots = 40;   // slots the scenario writer writes
inline constexpr std::size_t kClearedSlots = 50;   // slots whose start lists Cancel and Save clear
inline constexpr std::size_t kAmmoSteps = 20;      // "5", "10", ... "100"

class Model {
  public:
    Model();

    // --- Character slots and rows
    Table<CharacterSlot> gSlots{kClearedSlots};
    int gCurCharIdx = 0;  // the current slot: the one open row of the entity screen
    std::array<bool, kClearedSlots + 1> gCharRowLocked{};  // by row 1..50; element 0 unused

    // The state last set by each behaviour toggle of the entity screen, 0 or 1.
    int gImmuneCSToggle = 0;
    int gGuardToggle = 0;
    int gStayToggle = 0;
    int gWanderToggle = 0;
    int gAttackToggle = 0;
    int gFleeToggle = 0;
    int gNoDrawGunToggle = 0;
    int gHuntToggle = 0;

    // --- Catalogue and its two name lists, in file order
    Table<CatalogueEntry> gCatalogue;
    Table<std::string> gSuspectNames;
    Table<std::string> gHostageNames;

    // --- Gun lists and ammunition lists
    Table<GunEntry> gPriGuns;
    Table<GunEntry> gSecGuns;
    Table<std::string> gPriAmmoList;
    Table<std::string> gSecAmmoList;

    // --- Maps: names in ascending order, letter case ignored; a name may occur twice
    Table<std::string> gMapNames;
    std::string gSelMapName;  // the map shown on the main window
    std::size_t gMapCount() const { return gMapNames.count(); }

    // --- Cell groups of the current map and the two start sets' group names as read
    Table<CellGroup> gCellGroups;
    Table<std::string> gVornStartGroups;
    Table<std::string> gE2StartGroups;

    // --- The scenario being edited, created or previewed
    std::string gEditScenName;
    std::string gSelScenName;
    std::string gSelScenPath;
    Table<std::string> gScnObjVerb;
    Table<std::string> gScnObjCount;
    bool gPreviewRead = false;
    std::string gNewScenMode;  // "new", "off", or empty before the first new scenario

    // --- Objective summary
    int gArrestCount = 0;
    int gNeutralizeCount = 0;
    int gRescueCount = 0;
    int gSuspectCount = 0;
    int gHostageCount = 0;
    int gCivilianCount = 0;
    std::string gArrestList;

    // --- Folders: each ends in a backslash; derived from the program's own folder
    std::string gProgramDir;  // without a trailing separator
    std::string gScenShellDir;
    std::string gMissionsArtDir;
    std::string gEntitiesArtDir;
    std::string gCharsDir;
    std::string gDataDir;
    std::string gScenariosDir;

    Table<std::string> gThumbFiles;  // file name of thumbnail i of the picture strip

    // --- The campaign being created or edited (data/campaign_tables.h)
    CampaignRows gCampRows;           // the outcome rows of every entry
    CampaignEntry gCampEntry;         // the entry that the entry screen shows
    Campaign gCampaign;               // the campaign list's values
    EntryNumberSource gEntryNumbers;  // never restarted while the program runs

    // Derives the six folders from the program's folder (Windows-1252, no trailing separator).
    void setFolders(std::string programDir);
    // The path as the user knows it: relative to the game folder when it lies under it.
    std::string gameRelative(std::string_view path) const;

    // The state the main window's start-up sets before it reads the data files.
    void startUp();

    // --- What clears what
    // Names of slots 1..40, start lists of slots 1..50, objective verbs: what Cancel, Save and a
    // full read of a scenario file clear.
    void clearNamesAndStartLists();
    // Cancel: that, and the counters.
    void clearOnCancel();
    // Save: that, and slot 1 becomes current.
    void clearOnSave();
    // OK of the new-scenario dialog: names and objectives of slots 1..40.
    void clearForNewScenario();
    // A full read of a scenario file and the new scenario's OK: Name, Objective and both start
    // lists of every slot, so nothing of an earlier scenario is saved with the next.
    void clearEverySlot();
    // The type "None" chosen for a row: that slot's name and objective.
    void clearSlotForNone(std::size_t slot);
    // A load of a map's cell groups starts from an empty table.
    void clearCellGroups() { gCellGroups.clear(); }
};

}  // namespace vh
