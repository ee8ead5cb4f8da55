/*
 * Tests for the campaign tables. CampaignRows addresses rows by entry 0 to 9999 and row 0 to 100;
 * the tests cover its bounds, its visiting order, the rule that a row is in use only while its Map
 * is set, stable references, and deep copies and moves. A Model fixture checks what eraseCampaign
 * and freshCampaignTables empty and what they keep. The generator tests pin EntryNumberSource to a
 * scaled default std::mt19937 sequence, and check that newEntryNumber draws again until it gets a
 * free number.
 */
#include "data/campaign_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <tuple>
#include <vector>

#include "data/errors.h"
#include "data/model.h"

namespace vh {
namespace {

using Visited = std::vector<std::tuple<int, int, std::string>>;

// The rows in use, in the order visited.
Visited visitInUse(const CampaignRows& rows) {
    Visited visited;
    // forEach hands over the entry number, the row number and the row; rows whose Map is empty are
    // left out, so only written maps show.
    rows.forEach([&visited](int e, int r, const CampaignRow& row) {
        if (row.inUse()) {
            visited.emplace_back(e, r, row.Map);
        }
    });
    return visited;
}

TEST(CampaignRowsTest, HoldsEntries0To9999AndRows0To100Only) {
    CampaignRows rows;
    rows.row(9999, 100).Map = "LAST";
    rows.row(0, 0).NextEntry = 1;
    EXPECT_EQ(rows.get(9999, 100).Map, "LAST");
    // Each pair is out of range on one side; {1, 101} pairs a valid entry with a row one past the
    // end. Both row, which writes, and get, which only reads, must throw.
    for (const auto& [e, r] : {std::pair{-1, 0}, {10000, 0}, {0, -1}, {0, 101}, {1, 101}}) {
        EXPECT_THROW(rows.row(e, r), BoundExceeded) << e << ", " << r;
        EXPECT_THROW(rows.get(e, r), BoundExceeded) << e << ", " << r;
    }
}

TEST(CampaignRowsTest, VisitsInAscendingEntryThenRowWhateverTheOrderOfWriting) {
    CampaignRows rows;
    rows.row(4242, 2).Map = "B2";
    rows.row(1, 100).Map = "A100";
    rows.row(4242, 1).Map = "B1";
    rows.row(1, 3).Map = "A3";
    rows.row(2, 0).Map = "C0";
    EXPECT_EQ(
        visitInUse(rows),
        (Visited{{1, 3, "A3"}, {1, 100, "A100"}, {2, 0, "C0"}, {4242, 1, "B1"}, {4242, 2, "B2"}}));
}

TEST(CampaignRowsTest, ARowIsInUseWhileItsMapIsNotEmpty) {
    CampaignRows rows;
    // get returns a default row for an absent slot without inserting it, which is why the table is
    // still empty on the next line.
    EXPECT_EQ(rows.get(7, 1), CampaignRow{});  // reading creates nothing
    EXPECT_TRUE(rows.empty());
    // Setting only Condition creates the row, yet it and its entry count as not in use until Map
    // is filled in.
    rows.row(7, 3).Condition = "[SCENARIO FAILED]";  // written by a build, never used
    EXPECT_FALSE(rows.inUse(7, 3));
    EXPECT_FALSE(rows.entryInUse(7));
    rows.row(7, 3).Map = "MAPA";
    EXPECT_TRUE(rows.inUse(7, 3));
    EXPECT_TRUE(rows.entryInUse(7));
    EXPECT_FALSE(rows.entryInUse(6));
    EXPECT_FALSE(rows.entryInUse(8));
}

TEST(CampaignRowsTest, KeepsReferencesValidAsAnEntryGrowsAndCopiesDeep) {
    CampaignRows rows;
    CampaignRow& first = rows.row(5, 1);
    first.Map = "MAPA";
    // Growing entry 5 out to row kLastCampRow must not move row 1, so the reference taken first
    // stays valid.
    for (int r = 2; r <= kLastCampRow; ++r) {
        rows.row(5, r).Map = "MAPB";
    }
    EXPECT_EQ(&rows.row(5, 1), &first);
    EXPECT_EQ(first.Map, "MAPA");
    // Rows of many other entries.
    for (int e = 100; e < 400; ++e) {
        rows.row(e, 10).Map = "MAPC";
    }
    EXPECT_EQ(&rows.row(5, 1), &first);
    EXPECT_EQ(first.Map, "MAPA");
    EXPECT_EQ(rows.get(399, 10).Map, "MAPC");
    // An entry that grows after others were written, and again after that.
    CampaignRow& early = rows.row(100, 10);
    rows.row(100, 60).Map = "MAPD";
    rows.row(101, 11).Map = "MAPE";
    rows.row(100, 100).Map = "MAPF";
    EXPECT_EQ(&rows.row(100, 10), &early);
    EXPECT_EQ(early.Map, "MAPC");
    EXPECT_EQ(rows.get(100, 60).Map, "MAPD");
    EXPECT_EQ(rows.get(100, 100).Map, "MAPF");
    EXPECT_EQ(rows.get(101, 10).Map, "MAPC");
    EXPECT_EQ(rows.get(101, 11).Map, "MAPE");
    // 100 rows of entry 5 (rows 1 to kLastCampRow), 300 of entries 100 to 399, plus (100, 60),
    // (101, 11) and (100, 100). Calling row on a slot that already exists adds nothing.
    EXPECT_EQ(rows.size(), 100u + 300u + 3u);  // the rows written

    // The copy is deep: renaming its row leaves the source's row as it was.
    CampaignRows copy = rows;
    copy.row(5, 1).Map = "CHANGED";
    EXPECT_EQ(rows.get(5, 1).Map, "MAPA");
    EXPECT_NE(copy, rows);
    copy = rows;
    EXPECT_EQ(copy, rows);
    EXPECT_EQ(copy.size(), rows.size());
}

TEST(CampaignRowsTest, MovesItsRowsAlongAndLeavesTheSourceEmptyAndUsable) {
    CampaignRows rows;
    CampaignRow& kept = rows.row(9999, 100);
    kept.Map = "MAPA";
    rows.row(0, 0).Media = "intro";
    const CampaignRows before = rows;

    // Move construction carries the rows themselves, so the address taken in the source is still
    // valid in the target. The source is left empty but can be written again.
    CampaignRows moved = std::move(rows);
    EXPECT_EQ(&moved.row(9999, 100), &kept);
    EXPECT_EQ(moved, before);
    EXPECT_EQ(moved.size(), before.size());
    EXPECT_TRUE(rows.empty());  // NOLINT(bugprone-use-after-move): the source stays usable
    rows.row(3, 2).Map = "MAPC";
    EXPECT_EQ(rows.size(), 1u);

    // Move assignment replaces every row of the target, so (9999, 100) is gone and only (3, 2)
    // remains.
    moved = std::move(rows);
    EXPECT_EQ(moved.get(3, 2).Map, "MAPC");
    EXPECT_FALSE(moved.inUse(9999, 100));
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_TRUE(rows.empty());  // NOLINT(bugprone-use-after-move)
}

// A model holding a campaign in every table: its rows, the entry screen's working state, the
// list's values, and a generator that has drawn once.
class CampaignInModel : public ::testing::Test {
  protected:
    // Fills every table with values that differ from the defaults, so each check below shows
    // whether a call cleared or kept them.
    CampaignInModel() {
        model.gCampRows.row(1, 1) = {
            "MAPA", "ONE", "[SCENARIO SUCCESSFUL]", 0, 1, true, 1, "m", "MAPB", "TWO", 4242};
        entry.gCurEntry = 4242;
        entry.gPrevEntry = 1;
        entry.gCurMapName = "MAPB";
        entry.gCurScenName = "TWO";
        entry.gObjTarget[3] = "Hostage";
        entry.gObjTargetName[3] = "Anna";
        entry.gObjVerb[3] = "Rescue";
        entry.gObjCount[3] = 2;
        entry.gRowPrioTab[1] = 2;
        entry.gCmpgnEventsOn = true;
        campaign = {"RAID", "x\\Campaigns\\", "x\\Ce\\", true, 3, true};
        // Records the first number drawn, so expectNumbersGoOn can tell whether the model's
        // generator continued or was reset.
        firstDrawn = model.gEntryNumbers.draw();
    }

    // The rows and the entry screen's working state are empty; gCmpgnEventsOn stays.
    void expectTablesEmpty() const {
        EXPECT_TRUE(model.gCampRows.empty());
        CampaignEntry expectedEntry;
        expectedEntry.gCmpgnEventsOn = true;
        EXPECT_EQ(entry.gCurEntry, 0);
        EXPECT_EQ(entry.gPrevEntry, 0);
        EXPECT_EQ(entry.gCurMapName, "");
        EXPECT_EQ(entry.gCurScenName, "");
        EXPECT_EQ(entry.gObjTarget, expectedEntry.gObjTarget);
        EXPECT_EQ(entry.gObjTargetName, expectedEntry.gObjTargetName);
        EXPECT_EQ(entry.gObjVerb, expectedEntry.gObjVerb);
        EXPECT_EQ(entry.gObjCount, expectedEntry.gObjCount);
        EXPECT_EQ(entry.gRowPrioTab, expectedEntry.gRowPrioTab);
        EXPECT_TRUE(entry.gCmpgnEventsOn);
    }

    // The generator goes on where it was: nothing restarts the sequence.
    void expectNumbersGoOn() {
        // A fresh source's first draw equals firstDrawn, so its second draw is the number the
        // model's generator must give next if it was not restarted.
        EntryNumberSource fresh;
        EXPECT_EQ(fresh.draw(), firstDrawn);
        EXPECT_EQ(model.gEntryNumbers.draw(), fresh.draw());
    }

    Model model;
    CampaignEntry& entry = model.gCampEntry;
    Campaign& campaign = model.gCampaign;
    int firstDrawn = 0;
};

// Everything in Campaign is cleared except gJustSaved, which stays true; gCmpgnEventsOn survives
// through expectTablesEmpty.
TEST_F(CampaignInModel, EraseEmptiesTheCampaignButNotTheEventGateTheSaveFlagOrTheNumbers) {
    eraseCampaign(model);

    expectTablesEmpty();
    EXPECT_EQ(campaign.gCampaignName, "");
    EXPECT_EQ(campaign.gCampaignsDir, "");
    EXPECT_EQ(campaign.gCeArtDir, "");
    EXPECT_FALSE(campaign.gEditingCampaign);
    EXPECT_EQ(campaign.gSelCampIdx, 0);
    EXPECT_TRUE(campaign.gJustSaved);
    expectNumbersGoOn();
}

TEST_F(CampaignInModel, FreshTablesEmptyRowsAndEntryButKeepTheListsValuesAndTheNumbers) {
    freshCampaignTables(model);

    expectTablesEmpty();
    // Unlike eraseCampaign, freshCampaignTables leaves every field of Campaign unchanged.
    EXPECT_EQ(campaign, (Campaign{"RAID", "x\\Campaigns\\", "x\\Ce\\", true, 3, true}));
    expectNumbersGoOn();
}

TEST(EntryNumberSourceTest, DrawsTheSameSequenceInEveryRunFrom1To9998) {
    EntryNumberSource source;
    EXPECT_EQ(source.draw(), 8146);  // the first number of every run
    EXPECT_EQ(source.draw(), 1355);

    EntryNumberSource a;
    std::mt19937 reference;
    for (int i = 0; i < 100000; ++i) {
        const int number = a.draw();
        // reference() lies in 0 to 2^32-1, so u is in [0, 1), and floor(u * 9998) + 1 runs from 1
        // (u = 0) to 9998 (u just under 1).
        const double u = static_cast<double>(reference()) / 4294967296.0;
        ASSERT_EQ(number, static_cast<int>(std::floor(u * 9998)) + 1);
        ASSERT_GE(number, 1);
        ASSERT_LE(number, kDrawnEntryNumbers);
    }
}

// A source that yields the scripted numbers in turn and counts what it gave.
struct Script {
    std::deque<int> numbers;
    int drawn = 0;
    // The lambda captures this, so the Script must outlive the source; each call pops the front
    // number and counts it.
    EntryNumberSource source() {
        return EntryNumberSource([this] {
            ++drawn;
            const int n = numbers.front();
            numbers.pop_front();
            return n;
        });
    }
};

TEST(NewEntryNumberTest, DrawsAgainUntilTheNumberIsFree) {
    CampaignRows rows;
    rows.row(1, 1) = {.Map = "MAPA", .NextEntry = 4242};
    rows.row(1, 2) = {.Map = "MAPA", .NextEntry = 117};
    rows.row(4242, 1) = {.Map = "MAPB", .NextEntry = 5531};
    rows.row(300, 1) = {.Condition = "[SCENARIO SUCCESSFUL]", .NextEntry = 77};  // not in use
    rows.row(301, 5).Condition = "[SCENARIO FAILED]";                            // not in use

    // In turn: 1 and 4242 are entries in use, and 117 and 5531 are NextEntry targets of rows in
    // use. 0 and 9999 lie outside 1 to 9998. 77 is named only by row (300, 1), which has no Map,
    // so the seventh draw is taken.
    Script script{{1, 4242, 117, 5531, 0, 9999, 77}};
    EntryNumberSource source = script.source();
    EXPECT_EQ(newEntryNumber(source, rows), 77);
    EXPECT_EQ(script.drawn, 7);

    // 1 is rejected again; 301 has only a Condition row, so it is free.
    script.numbers = {1, 301};
    EXPECT_EQ(newEntryNumber(source, rows), 301);
}

TEST(NewEntryNumberTest, RefusesWhenEveryNumberIsTaken) {
    CampaignRows rows;
    for (int e = 2; e <= kDrawnEntryNumbers; ++e) {
        rows.row(e, 1).Map = "M";
    }
    EntryNumberSource source;
    // With entries 2 to kDrawnEntryNumbers in use, newEntryNumber throws BoundExceeded instead of
    // drawing forever. Clearing the Map of (500, 1) makes 500 the number it returns.
    EXPECT_THROW(newEntryNumber(source, rows), BoundExceeded);
    rows.row(500, 1).Map.clear();
    EXPECT_EQ(newEntryNumber(source, rows), 500);
}

}  // namespace
}  // namespace vh
