/*
 * Keeps campaign rows in an ordered container keyed by (entry, row) packed into one number, so one
 * entry's rows sit together and can be scanned as a range. It also draws a free entry number for a
 * new entry and resets the model's campaign state while keeping two flags. Every lookup goes
 * through key, so an out-of-range pair always throws BoundExceeded.
 */
#include "campaign/campaign_tables.h"

#include <vector>

#include "data/errors.h"
#include "data/model.h"

namespace vh {

// The key is e * kRowsPerEntry + r, so every row of entry e lies between key(e, 0) and key(e,
// kLastCampRow), the range that entryInUse scans.
std::uint32_t CampaignRows::key(int e, int r) {
    if (e < 0 || e > kLastCampEntry || r < 0 || r > kLastCampRow) {
        throw BoundExceeded("campaign row (" + std::to_string(e) + ", " + std::to_string(r) +
                            ") lies outside entries 0 to " + std::to_string(kLastCampEntry) +
                            " and rows 0 to " + std::to_string(kLastCampRow));
    }
    return static_cast<std::uint32_t>(e) * kRowsPerEntry + static_cast<std::uint32_t>(r);
}

// Indexing the container creates a default row on first use of a key.
CampaignRow& CampaignRows::row(int e, int r) {
    return elements_[key(e, r)];
}

// Never inserts: an absent row comes back as one shared default row. Out-of-range numbers still
// throw, through key.
const CampaignRow& CampaignRows::get(int e, int r) const {
    static const CampaignRow empty;
    const auto it = elements_.find(key(e, r));
    return it == elements_.end() ? empty : it->second;
}

bool CampaignRows::entryInUse(int e) const {
    for (auto it = elements_.lower_bound(key(e, 0));
         it != elements_.end() && it->first <= key(e, kLastCampRow); ++it) {
        if (it->second.inUse()) {
            return true;
        }
    }
    return false;
}

int EntryNumberSource::draw() {
    if (script_) {
        return script_();
    }
    // floor(x / 2^32 * 9998) + 1, exactly, in integers.
    const std::uint64_t x = generator_();
    // A 32-bit draw times kDrawnEntryNumbers, shifted right by 32, falls in 0 to
    // kDrawnEntryNumbers - 1, and the + 1 moves it to 1 up. For x = 2^31 and 9998 numbers: 4999 +
    // 1 = 5000.
    return static_cast<int>((x * kDrawnEntryNumbers) >> 32) + 1;
}

// Marks as taken 1, each in-use row's entry and each NextEntry. It throws when nothing is free,
// then redraws until a free number in range comes up.
int newEntryNumber(EntryNumberSource& source, const CampaignRows& rows) {
    std::vector<bool> taken(kDrawnEntryNumbers + 1, false);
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
    bool anyFree = false;
    for (std::size_t n = 1; n < taken.size() && !anyFree; ++n) {
        anyFree = !taken[n];
    }
    if (!anyFree) {
        throw BoundExceeded("every entry number from 1 to " + std::to_string(kDrawnEntryNumbers) +
                            " is taken");
    }
    for (;;) {
        const int number = source.draw();
        if (number >= 1 && number <= kDrawnEntryNumbers &&
            !taken[static_cast<std::size_t>(number)]) {
            return number;
        }
    }
}

// The events-on and just-saved flags outlive the reset; everything else in the entry and campaign
// state goes back to its defaults.
void eraseCampaign(Model& model) {
    model.gCampRows.clear();
    const bool eventsOn = model.gCampEntry.gCmpgnEventsOn;
    model.gCampEntry = CampaignEntry{};
    model.gCampEntry.gCmpgnEventsOn = eventsOn;
    const bool justSaved = model.gCampaign.gJustSaved;
    model.gCampaign = Campaign{};
    model.gCampaign.gJustSaved = justSaved;
}

}  // namespace vh
