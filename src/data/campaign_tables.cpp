/*
 * Keeps the outcome rows in a sparse map keyed by (entry, row), with one bounds check guarding
 * every access. Equality, free-number counting and number drawing each make one pass over the
 * written rows through forEach. Numbers from an EntryNumberSource are redrawn until one is free.
 */
#include "data/campaign_tables.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "data/errors.h"
#include "data/model.h"

namespace vh {

namespace {

// Shared by row, get and entryInUse, so a read out of range throws just as a write does.
void checkBounds(int e, int r) {
    if (e < 0 || e > kLastCampEntry || r < 0 || r > kLastCampRow) {
        throw BoundExceeded("campaign row (" + std::to_string(e) + ", " + std::to_string(r) +
                            ") lies outside entries 0 to " + std::to_string(kLastCampEntry) +
                            " and rows 0 to " + std::to_string(kLastCampRow));
    }
}

// The rows that differ from the empty row, in (entry, row) order.
std::vector<std::tuple<int, int, CampaignRow>> writtenRows(const CampaignRows& rows) {
    std::vector<std::tuple<int, int, CampaignRow>> written;
    rows.forEach([&written](int e, int r, const CampaignRow& row) {
        // A row that row() created but left empty is skipped, so two tables that differ only in
        // such rows compare equal.
        if (row != CampaignRow{}) {
            written.emplace_back(e, r, row);
        }
    });
    return written;
}

// The entry numbers 1 to 9998 that a new row may not lead to, by number: 1 (the first entry),
// every entry with a row in use and the NextEntry of every row in use.
std::vector<bool> takenEntryNumbers(const CampaignRows& rows) {
    // Indexed by number, 0 to 9998; slots 0 and 1 start taken, so only 2 to 9998 can ever be free.
    std::vector<bool> taken(kDrawnEntryNumbers + 1, false);
    taken[0] = true;  // no entry number
    taken[1] = true;  // the first entry
    const auto take = [&taken](int number) {
        if (number >= 1 && number <= kDrawnEntryNumbers) {
            taken[static_cast<std::size_t>(number)] = true;
        }
    };
    rows.forEach([&](int e, int, const CampaignRow& row) {
        if (row.inUse()) {
            take(e);
            take(row.NextEntry);
        }
    });
    return taken;
}

}  // namespace

CampaignRows& CampaignRows::operator=(CampaignRows&& other) noexcept {
    if (this != &other) {
        rows_ = std::move(other.rows_);
        other.rows_.clear();
    }
    return *this;
}

CampaignRow& CampaignRows::row(int e, int r) {
    checkBounds(e, r);
    return rows_[{e, r}];
}

const CampaignRow& CampaignRows::get(int e, int r) const {
    // A never-written row reads as this shared empty row instead of being inserted, so reading
    // never grows the table.
    static const CampaignRow empty;
    checkBounds(e, r);
    const auto found = rows_.find({e, r});
    return found == rows_.end() ? empty : found->second;
}

bool CampaignRows::entryInUse(int e) const {
    checkBounds(e, 0);
    // Every key (e, r) lies between (e, 0) and (e+1, 0), so this range holds all of entry e's
    // rows.
    return std::any_of(rows_.lower_bound({e, 0}), rows_.lower_bound({e + 1, 0}),
                       [](const auto& element) { return element.second.inUse(); });
}

bool operator==(const CampaignRows& a, const CampaignRows& b) {
    return writtenRows(a) == writtenRows(b);
}

int EntryNumberSource::draw() {
    if (script_) {
        return script_();
    }
    // floor(x / 2^32 * 9998) + 1, exactly, in integers.
    const std::uint64_t x = generator_();
    // x is below 2^32, so (x * 9998) >> 32 lies in 0..9997; for example, x = 2^31 gives 4999 and
    // the number 5000.
    return static_cast<int>((x * kDrawnEntryNumbers) >> 32) + 1;
}

int freeEntryNumbers(const CampaignRows& rows) {
    const std::vector<bool> taken = takenEntryNumbers(rows);
    return static_cast<int>(std::count(taken.begin(), taken.end(), false));
}

int newEntryNumber(EntryNumberSource& source, const CampaignRows& rows) {
    const std::vector<bool> taken = takenEntryNumbers(rows);
    // Without this check, the draw loop below would never end on a full table.
    if (std::find(taken.begin(), taken.end(), false) == taken.end()) {
        throw BoundExceeded("every entry number from 1 to " + std::to_string(kDrawnEntryNumbers) +
                            " is taken");
    }
    for (;;) {
        const int number = source.draw();
        // A script may return any int; a number outside 1..9998, or one already taken, is skipped
        // and the next is drawn.
        if (number >= 1 && number <= kDrawnEntryNumbers &&
            !taken[static_cast<std::size_t>(number)]) {
            return number;
        }
    }
}

void freshCampaignTables(Model& model, CampaignRows rows) {
    model.gCampRows = std::move(rows);
    const bool eventsOn = model.gCampEntry.gCmpgnEventsOn;
    model.gCampEntry = CampaignEntry{};
    model.gCampEntry.gCmpgnEventsOn = eventsOn;
}

void eraseCampaign(Model& model) {
    freshCampaignTables(model);
    const bool justSaved = model.gCampaign.gJustSaved;
    model.gCampaign = Campaign{};
    model.gCampaign.gJustSaved = justSaved;
}

}  // namespace vh
