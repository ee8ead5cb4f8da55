// The campaign being created or edited: its outcome rows, the entry that the entry screen shows,
// the campaign list's values, and the source of new entry numbers. Only the campaign editor
// touches them; they live in the Model and outlive every window.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace vh {

class Model;

// Bounds of the campaign tables: entries 0 to 9999, rows 0 to 100 of each entry.
inline constexpr int kLastCampEntry = 9999;
inline constexpr int kLastCampRow = 100;
// New entry numbers are drawn from 1 to 9998; 9999 is never given out.
inline constexpr int kDrawnEntryNumbers = 9998;

// One outcome row (entry e, row r). Row (0, 0) is the campaign's start record; for entries 1 to
// 9999, row 1 is the scenario's success, row 2 its failure, rows 2k+1 and 2k+2 the success and
// failure of the scenario's k-th objective line.
struct CampaignRow {
    std::string Map;        // the entry's own map; "" marks a row not in use
    std::string Scen;       // the entry's own scenario (its listed name)
    std::string Condition;  // "[SCENARIO SUCCESSFUL]", "[SCENARIO FAILED]" or an objective label
    int Parent = 0;         // the entry from which this one was reached at the row's first use
    int RowNo = 0;          // r itself; the editor's file places a record by it
    bool Enabled = false;   // only enabled rows reach the game's file
    int Priority = 0;       // rank among the entry's rows, 1 to R
    std::string Media;      // media text; in the start record the campaign's media text
    std::string NextMap;    // map of the entry this outcome leads to, or one of the two end texts
    std::string NextScen;   // scenario of the entry this outcome leads to
    int NextEntry = 0;      // number of the entry this outcome leads to

    bool inUse() const { return !Map.empty(); }
    friend bool operator==(const CampaignRow&, const CampaignRow&) = default;
};

// The outcome rows of every entry, stored sparsely: a map keyed by (entry, row), visited in
// ascending entry, then ascending row. A row that was never written reads as the empty row. A
// reference to a row stays valid until the tables are cleared, and a move takes the rows along
// (references into them stay valid) and leaves the source empty.
class CampaignRows {
  public:
    CampaignRows() = default;
    CampaignRows(const CampaignRows&) = default;
    CampaignRows& operator=(const CampaignRows&) = default;
    CampaignRows(CampaignRows&& other) noexcept { rows_.swap(other.rows_); }
    CampaignRows& operator=(CampaignRows&& other) noexcept;
    ~CampaignRows() = default;

    // Row (e, r), created empty when it does not exist yet. Throws BoundExceeded for an entry
    // outside 0..9999 or a row outside 0..100.
    CampaignRow& row(int e, int r);
    // Row (e, r) for reading; the empty row when it was never written.
    const CampaignRow& get(int e, int r) const;

    bool inUse(int e, int r) const { return get(e, r).inUse(); }
    // True when some row of the entry is in use.
    bool entryInUse(int e) const;

    // Calls visit(e, r, row) for every row that was written, in (entry, row) order.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (const auto& [at, row] : rows_) {
            visit(at.first, at.second, row);
        }
    }

    // The number of rows that were written.
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // Every row back to the empty row.
    void clear() { rows_.clear(); }

    // Equal when every row reads the same.
    friend bool operator==(const CampaignRows& a, const CampaignRows& b);

  private:
    std::map<std::pair<int, int>, CampaignRow> rows_;
};

// The entry that the entry screen shows, and its working tables. The objective tables and
// gRowPrioTab are indexed by row number (0..100); the objective tables by the success row of an
// objective's row pair (3, 5, 7, ...).
struct CampaignEntry {
    int gCurEntry = 0;   // the shown entry
    int gPrevEntry = 0;  // the entry it was reached from; 0 from the start record
    std::string gCurMapName;
    std::string gCurScenName;
    std::array<std::string, kLastCampRow + 1> gObjTarget{};
    std::array<std::string, kLastCampRow + 1> gObjTargetName{};
    std::array<std::string, kLastCampRow + 1> gObjVerb{};
    std::array<int, kLastCampRow + 1> gObjCount{};
    std::array<int, kLastCampRow + 1> gRowPrioTab{};
    bool gCmpgnEventsOn = false;  // false while code sets the rows' priority lists
};

// The campaign list's values.
struct Campaign {
    std::string gCampaignName;  // base name of <NAME>.txt and <NAME>.dat
    std::string gCampaignsDir;  // gDataDir & "Campaigns\"
    std::string gCeArtDir;      // gScenShellDir & "Ce\"
    bool gEditingCampaign = false;
    int gSelCampIdx = 0;      // the campaign row last clicked
    bool gJustSaved = false;  // one-shot after a save (the Save button's next loss of focus)
    friend bool operator==(const Campaign&, const Campaign&) = default;
};

// The source of new entry numbers. By default a generator that is never seeded, so every run of
// the program draws the same sequence: std::mt19937 in its default state, each 32-bit value x
// giving u = x / 2^32 (at least 0, below 1) and the number floor(u * 9998) + 1. Tests replace it
// with a scripted source of numbers.
class EntryNumberSource {
  public:
    using Script = std::function<int()>;

    EntryNumberSource() = default;
    explicit EntryNumberSource(Script script) : script_(std::move(script)) {}

    // The next number of the sequence, 1 to 9998 (a script's numbers are taken as they come).
    int draw();

  private:
    std::mt19937 generator_;
    Script script_;
};

// A new entry number for a row given its first values: numbers are drawn until one is free, that
// is neither 1, nor an entry with a row in use, nor the NextEntry of a row in use. Throws
// BoundExceeded when every number from 2 to 9998 is taken.
int newEntryNumber(EntryNumberSource& source, const CampaignRows& rows);

// How many numbers newEntryNumber could still give.
int freeEntryNumbers(const CampaignRows& rows);

// The erase that follows a campaign save: every row, the entry screen's working state and the
// campaign list's values back to empty, 0 and false. gCmpgnEventsOn, gJustSaved and the source
// of entry numbers stay as they are.
void eraseCampaign(Model& model);

// Before another campaign is opened (Edit, once its file has parsed, with the rows it read) or
// created (the new-campaign dialog, once its empty file exists, with none): the rows become
// `rows` and the entry screen's working state goes back to empty, so nothing of a campaign left
// unsaved reaches another's files. The campaign list's values (the folders among them,
// gCampaignName is set anew by the caller), gCmpgnEventsOn and the source of entry numbers stay.
void freshCampaignTables(Model& model, CampaignRows rows = {});

}  // namespace vh
