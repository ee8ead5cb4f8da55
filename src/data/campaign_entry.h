// The rules of the campaign entry screen that need no window: the objectives of an entry's
// scenario and the texts of its outcome rows, finding the entry's scenario file among the scanned
// ones, the check of an entry number, the rewrite of an entry whose route changed, the rows'
// first values and priorities at a load, the priority swap, and storing the rows back.
//
// The entry screen shows entry e = gCurEntry; its rows are 1 to R, R = 2 + 2 × (objective lines):
// row 1 the scenario's success, row 2 its failure, rows 2n+1 and 2n+2 the success and failure of
// objective line n.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/campaign_tables.h"
#include "data/errors.h"
#include "data/model.h"
#include "data/scenario_scan.h"
#include "data/table.h"

namespace vh {

// The most objective lines an entry uses: rows 3 to 100.
inline constexpr int kMaxObjectiveLines = (kLastCampRow - 2) / 2;

// One line of a scenario's Objectives section, as the entry screen uses it.
struct EntryObjective {
    std::string Target;      // the line's first word: a catalogue key or a side
    std::string TargetName;  // the catalogue name of Target; "" when no catalogue key equals it
    std::string Verb;
    int Count = 0;

    // What the row captions show for the target: its catalogue name, else the target itself.
    const std::string& shownTarget() const { return TargetName.empty() ? Target : TargetName; }
    friend bool operator==(const EntryObjective&, const EntryObjective&) = default;
};

struct EntryObjectives {
    std::vector<EntryObjective> Lines;  // at most kMaxObjectiveLines, in file order
    bool TooMany = false;               // the section holds more lines than are used

    // R, the entry's last row.
    int lastRow() const { return 2 + 2 * static_cast<int>(Lines.size()); }
};

// The name (Name) of the last catalogue entry whose Key equals the key exactly; "" when none does.
std::string catalogueNameOf(const Table<CatalogueEntry>& catalogue, std::string_view key);

// Reads the Objectives section of a scenario file's bytes. The whole file is read; a line
// "Objectives" opens the section, a line "}" or the end of the file closes it, and a later
// section replaces an earlier one. In the section, lines holding "{" or "//" and lines left empty
// by the TAB and trim rules are passed over; every other line is target, verb and count, and a
// fourth word is ignored. Throws FormatError, naming `file` and the line, for a line of fewer than
// three words or a count that is not an optional sign and digits from -32768 to 32767. Past
// kMaxObjectiveLines lines the first ones are kept and TooMany is set.
EntryObjectives sReadEntryObjectives(std::string_view bytes, std::string_view file,
                                     const Table<CatalogueEntry>& catalogue);

// The Condition and the frame caption of one outcome row.
struct OutcomeRowText {
    std::string Condition;
    std::string Caption;
    friend bool operator==(const OutcomeRowText&, const OutcomeRowText&) = default;
};

// The texts of rows 1 to R of an entry that plays the scenario scenName: element r - 1 is row r.
std::vector<OutcomeRowText> outcomeRowTexts(std::string_view scenName,
                                            const EntryObjectives& objectives);

// What a build of the shown entry writes into the model: Condition of rows 1 to R, Enabled of
// rows 1 and 2; gObjTarget, gObjTargetName, gObjVerb and gObjCount at the success row of each
// objective line; gRowPrioTab(k) = k for rows 1 to R and 0 after them.
void applyEntryBuild(Model& model, const EntryObjectives& objectives);

// ---------------------------------------------------------------------------------------------
// Moves

// An entry number that no move can show: only 1 to 9999 are entries (0 is the start record).
void checkEntryNumber(int entry);

// No scanned scenario file is listed under the name.
class ScenarioNotListed : public CoreError {
  public:
    ScenarioNotListed(std::string_view listedName, const std::string& folder);
    const std::string& listedName() const { return listedName_; }
    std::string cause(const std::string& shown) const override {
        return "No scenario file in " + shown + " is listed as \"" + listedName_ + "\".";
    }

  private:
    std::string listedName_;
};

// The lists below and the finding of a scenario take the files that the other screens list: a file
// whose comment skip runs into its end (EndsInComment) is on none of them.

// The file that an entry playing scenario listedName on map plays: among the files whose listed
// name equals the name with letter case ignored, those spelled exactly as it come first, then the
// others, each group in listing order; of them the first that names the map, else the first. A
// name that holds a path separator, or that no file is listed under, finds nothing.
const ScannedScenario* findListedScenario(const std::vector<ScannedScenario>& scan,
                                          std::string_view listedName, std::string_view map);

// ---------------------------------------------------------------------------------------------
// The route lists of the rows

// The two items of a map list that end the campaign instead of leading to an entry.
bool isEndChoice(std::string_view mapItem);

// The items of every row's map list: each map of the map list, in its order, that some scanned
// file names (a map listed twice comes twice), then gStrCampSuccess and gStrCampFailure.
std::vector<std::string> routeMapItems(const Table<std::string>& mapNames,
                                       const std::vector<ScannedScenario>& scan);

// The items of a row's scenario list for the map it shows: the listed name of each scanned file
// that names the map, each file once, in scan order; none for an end choice.
std::vector<std::string> routeScenarios(const std::vector<ScannedScenario>& scan,
                                        std::string_view map);

// What a row's two route lists select for a stored route: the last map item equal to nextMap,
// else the first item; then, in the scenario list of that map, the last item equal to nextScen,
// else the first item, else no selection. So a route whose map or scenario is no longer listed
// shows the first listed ones.
struct RouteChoice {
    std::size_t MapItem = 0;
    std::vector<std::string> Scenarios;  // the scenario list of the selected map
    std::optional<std::size_t> ScenItem;
    friend bool operator==(const RouteChoice&, const RouteChoice&) = default;
};

// The route lists of one build of the entry screen: every row's map list (the build's map
// items), and the scenario list of each map.
class RouteLists {
  public:
    RouteLists(const std::vector<std::string>& mapItems, const std::vector<ScannedScenario>& scan);

    // routeScenarios of the map item.
    std::vector<std::string> scenarios(std::size_t mapItem) const;
    RouteChoice choice(std::string_view nextMap, std::string_view nextScen) const;
    // True when the lists offer the route: an end choice, or a map item whose scenario list
    // holds the scenario.
    bool offers(std::string_view nextMap, std::string_view nextScen) const;

  private:
    const std::vector<std::string>& mapItems_;
    const std::vector<ScannedScenario>& scan_;
};

// A move to an entry whose row 1 is in use with another Map or Scen than the route it was reached
// by: every row of the entry in use takes the route's Map and Scen. True when rows changed.
bool followRoute(CampaignRows& rows, int entry, std::string_view map, std::string_view scen);

// ---------------------------------------------------------------------------------------------
// The rows' data

// What a row's controls show and the store takes back.
struct ShownRow {
    int Priority = 0;  // the priority list's number
    std::string Media;
    std::string NextMap;   // the map list's text
    std::string NextScen;  // the scenario list's text; "" when it has no selection
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
};

// A scenario that a route of the campaign names: its map and its listed name.
struct StoredScenario {
    std::string Map;
    std::string Scen;
    friend bool operator==(const StoredScenario&, const StoredScenario&) = default;
};

// The scenarios that the rows' routes name (element r - 1 for row r) and the lists no longer
// offer, each once, in row order. A route that names neither a map nor a scenario names none.
std::vector<StoredScenario> unlistedScenarios(const RouteLists& lists,
                                              const std::vector<ShownRow>& rows);

// The priorities that rows 1 to R show at a load (element k - 1 is row k): ordered by their stored
// priority and then their row number, the rows get 1 to R in that order. So a permutation of 1 to
// R stays as it is, and any other numbers (a file edited elsewhere, an entry whose scenario lost
// objective lines) become one.
std::vector<int> normalisedPriorities(const std::vector<int>& stored);

// Refuses, before anything changes, a load of rows 1 to lastRow of the entry that needs more new
// entry numbers than are left (BoundExceeded).
void checkEntryNumbersLeft(const CampaignRows& rows, int entry, int lastRow);

// sLoadCampData's part in the tables, for rows 1 to lastRow of gCurEntry. A row not in use gets its
// first values: Map and Scen the entry's own, Parent gPrevEntry, RowNo and Priority its row number,
// Media "", NextMap and NextScen the route the build's lists start with (firstMap, firstScen), a
// NextEntry from newEntryNumber, Enabled for rows 1 and 2 only. gRowPrioTab takes the normalised
// priorities (the tables keep theirs until the store). Gives what each row shows, element r - 1
// for row r. Throws BoundExceeded, before anything changes, when too few entry numbers are left
// (checkEntryNumbersLeft).
std::vector<ShownRow> sLoadCampData(Model& model, int lastRow, std::string_view firstMap,
                                    std::string_view firstScen);

// sSaveEntries' part in the tables: rows 1 to R of the entry take Priority, Media, NextMap and
// NextScen from what they show (element r - 1 for row r; R is shown.size()). When row R + 1 is in
// use (the scenario lost objective lines since an earlier visit), rows R + 1 to 100 are cleared to
// never used; their Condition stays.
void sSaveEntries(CampaignRows& rows, int entry, const std::vector<ShownRow>& shown);

// ---------------------------------------------------------------------------------------------
// A move, checked before anything changes

// Everything a move to an entry needs, gathered before anything changes.
struct EntryPlan {
    int Entry = 0;
    int Prev = 0;
    std::string Map;  // the entry's map and scenario: the route it is reached by
    std::string Scen;
    std::vector<ScannedScenario> Scan;  // the one scan of the Scenarios folder of this build
    std::string FileName;               // the entry's scenario file in it
    EntryObjectives Objectives;         // read from that file
    std::vector<std::string> MapItems;  // every row's map list (routeMapItems)
};

// The check before a move to entry `entry`, reached from `prev` by the route (map, scen): the
// entry number, the scenario file found through one scan of gScenariosDir, its Objectives section,
// and enough entry numbers for the rows the entry has not used yet. Throws BoundExceeded,
// ScenarioNotListed, FormatError, or FileNotFound or FileUnreadable for a file that went or broke
// since the scan; changes nothing.
EntryPlan planEntryMove(const Model& model, int entry, int prev, std::string map, std::string scen);

// Shows the planned entry in the model: the working state, the route's rewrite of the entry
// (followRoute), the build (applyEntryBuild) and the rows' data (sLoadCampData, the first values
// taking the first map item and its first scenario). Gives what each row shows.
std::vector<ShownRow> enterEntry(Model& model, const EntryPlan& plan);

// cmbPriority_Click's swap in gRowPrioTab: row `index` was given priority `chosen`; the other row
// of 1 to lastRow that held it takes row index's former priority. False when no other row held it
// (nothing changes).
bool swapPriority(CampaignEntry& entry, int lastRow, int index, int chosen);

}  // namespace vh
