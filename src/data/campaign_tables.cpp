#include "data/campaign_tables.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "data/errors.h"
#include "data/model.h"

namespace vh {

namespace {

void checkBounds(int e, int r) {
    if (e < 0 || e > kLastCampEntry || r < 0 || r > kLastCampRow) {
        throw BoundExceeded("campaign row (" + std::to_string(e) + ", " + std::to_string(r) +
                            ") lies outside entries 0 to " + std::to_string(kLastCampEntry) +
                            " and rows 0 to " + std::to_string(kLastCampRow));
    }
}

// The rows that differ from the empty row, in (entry, row) order.
std::vector<std::tuple<int, int, const CampaignRow*>> writtenRows(const CampaignRows& rows) {
    std::vector<std::tuple<int, int, const CampaignRow*>> written;
    rows.forEach([&written](int e, int r, const CampaignRow& row) {
        if (row != CampaignRow{}) {
            written.emplace_back(e, r, &row);
        }
    });
    return written;
}

// The entry numbers 1 to 9998 that a new row may not lead to, by number: 1 (the first entry),
// every entry with a row in use and the NextEntry of every row in use.
std::vector<bool> takenEntryNumbers(const CampaignRows& rows) {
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

// The first block of a table holds this many rows; each next one twice the last, up to
// kMostBlockRows.
constexpr std::size_t kFirstBlockRows = 16;
constexpr std::size_t kMostBlockRows = 1024;
// The room a moved run of row pointers takes: twice what it held, up to an entry's rows.
constexpr std::size_t kMostEntryRows = kLastCampRow + 1;

CampaignRows::CampaignRows(const CampaignRows& other) : CampaignRows() {
    reserve(other.size_);
    slots_.reserve(other.size_);
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const EntryRows& from = other.entries_[e];
        EntryRows& to = entries_[e];
        to.first = static_cast<std::uint32_t>(slots_.size());
        to.count = from.count;
        to.room = from.count;
        for (std::size_t r = 0; r < from.count; ++r) {
            CampaignRow* copy = make();
            *copy = *other.slots_[from.first + r];
            slots_.push_back(copy);
        }
    }
    size_ = other.size_;
}

CampaignRows& CampaignRows::operator=(const CampaignRows& other) {
    CampaignRows copy(other);
    *this = std::move(copy);
    return *this;
}

// The source keeps a table of empty entries, so that it stays usable: the entry table is one
// allocation, far less than the rows that moved.
CampaignRows::CampaignRows(CampaignRows&& other) : CampaignRows() {
    *this = std::move(other);
}

CampaignRows& CampaignRows::operator=(CampaignRows&& other) noexcept {
    if (this != &other) {
        entries_.swap(other.entries_);
        slots_.swap(other.slots_);
        blocks_.swap(other.blocks_);
        std::swap(size_, other.size_);
        other.clear();
    }
    return *this;
}

CampaignRows::Block::Block(std::size_t size)
    : rows_(std::allocator<CampaignRow>().allocate(size)), size_(size) {}

CampaignRows::Block::Block(Block&& other) noexcept
    : rows_(std::exchange(other.rows_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      used_(std::exchange(other.used_, 0)) {}

CampaignRows::Block::~Block() {
    if (rows_ != nullptr) {
        std::destroy_n(rows_, used_);
        std::allocator<CampaignRow>().deallocate(rows_, size_);
    }
}

CampaignRow* CampaignRows::Block::make() {
    return used_ < size_ ? std::construct_at(rows_ + used_++) : nullptr;
}

void CampaignRows::reserve(std::size_t count) {
    if (count > 0 && (blocks_.empty() || blocks_.back().room() < count)) {
        blocks_.emplace_back(count);
    }
}

CampaignRow* CampaignRows::make() {
    CampaignRow* row = blocks_.empty() ? nullptr : blocks_.back().make();
    if (row == nullptr) {
        const std::size_t last = blocks_.empty() ? 0 : blocks_.back().size();
        blocks_.emplace_back(std::clamp(last * 2, kFirstBlockRows, kMostBlockRows));
        row = blocks_.back().make();
    }
    return row;
}

void CampaignRows::makeRoom(EntryRows& entry, std::size_t wanted) {
    if (entry.first + std::size_t{entry.room} == slots_.size()) {
        slots_.resize(entry.first + wanted);
    } else {
        const std::size_t first = slots_.size();
        const std::size_t room = std::clamp(2 * std::size_t{entry.room}, wanted, kMostEntryRows);
        slots_.resize(first + room);
        std::copy_n(slots_.begin() + entry.first, entry.count, slots_.begin() + first);
        entry.first = static_cast<std::uint32_t>(first);
        wanted = room;
    }
    entry.room = static_cast<std::uint16_t>(wanted);
}

CampaignRow& CampaignRows::row(int e, int r) {
    checkBounds(e, r);
    EntryRows& entry = entries_[static_cast<std::size_t>(e)];
    const auto at = static_cast<std::size_t>(r);
    if (at >= entry.count) {
        if (at >= entry.room) {
            makeRoom(entry, at + 1);
        }
        size_ += at + 1 - entry.count;
        for (; entry.count <= at; ++entry.count) {
            slots_[entry.first + entry.count] = make();
        }
    }
    return *slots_[entry.first + at];
}

const CampaignRow& CampaignRows::get(int e, int r) const {
    static const CampaignRow empty;
    checkBounds(e, r);
    const EntryRows& entry = entries_[static_cast<std::size_t>(e)];
    const auto at = static_cast<std::size_t>(r);
    return at < entry.count ? *slots_[entry.first + at] : empty;
}

bool CampaignRows::entryInUse(int e) const {
    checkBounds(e, 0);
    const EntryRows& entry = entries_[static_cast<std::size_t>(e)];
    const auto first = slots_.begin() + entry.first;
    return std::any_of(first, first + entry.count,
                       [](const CampaignRow* row) { return row->inUse(); });
}

void CampaignRows::clear() {
    std::fill(entries_.begin(), entries_.end(), EntryRows{});
    std::vector<CampaignRow*>().swap(slots_);
    blocks_.clear();
    size_ = 0;
}

bool operator==(const CampaignRows& a, const CampaignRows& b) {
    const auto same = [](const auto& x, const auto& y) {
        return std::get<0>(x) == std::get<0>(y) && std::get<1>(x) == std::get<1>(y) &&
               *std::get<2>(x) == *std::get<2>(y);
    };
    const auto writtenA = writtenRows(a);
    const auto writtenB = writtenRows(b);
    return std::equal(writtenA.begin(), writtenA.end(), writtenB.begin(), writtenB.end(), same);
}

int EntryNumberSource::draw() {
    if (script_) {
        return script_();
    }
    // floor(x / 2^32 * 9998) + 1, exactly, in integers.
    const std::uint64_t x = generator_();
    return static_cast<int>((x * kDrawnEntryNumbers) >> 32) + 1;
}

int freeEntryNumbers(const CampaignRows& rows) {
    const std::vector<bool> taken = takenEntryNumbers(rows);
    return static_cast<int>(std::count(taken.begin(), taken.end(), false));
}

int newEntryNumber(EntryNumberSource& source, const CampaignRows& rows) {
    const std::vector<bool> taken = takenEntryNumbers(rows);
    if (std::find(taken.begin(), taken.end(), false) == taken.end()) {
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

void freshCampaignTables(Model& model) {
    freshCampaignTables(model, CampaignRows());
}

CampaignRows freshCampaignTables(Model& model, CampaignRows&& rows) {
    CampaignRows replaced = std::exchange(model.gCampRows, std::move(rows));
    const bool eventsOn = model.gCampEntry.gCmpgnEventsOn;
    model.gCampEntry = CampaignEntry{};
    model.gCampEntry.gCmpgnEventsOn = eventsOn;
    return replaced;
}

void eraseCampaign(Model& model) {
    freshCampaignTables(model);
    const bool justSaved = model.gCampaign.gJustSaved;
    model.gCampaign = Campaign{};
    model.gCampaign.gJustSaved = justSaved;
}

}  // namespace vh
