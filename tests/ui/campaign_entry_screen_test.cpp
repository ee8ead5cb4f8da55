// The campaign entry screen on a copy of the demo game, reached from the campaign list and
// driven by the mouse and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "campaign/frm_cmpgn.h"
#include "campaign/frm_cmpgn1.h"
#include "data/catalogue.h"
#include "data/map_list.h"
#include "data/ui_texts.h"
#include "demo_game_copy.h"
#include "list_input.h"
#include "ui/combo.h"
#include "ui/guard.h"
#include "ui/label.h"
#include "ui/picture_button.h"
#include "window_fixture.h"

namespace vh::testing {
namespace {

// Paths below the copied game folder that game.read and game.write take: kCampaigns leads to a
// campaign's .txt file, kGameCampaigns to its .dat file.
constexpr const char* kCampaigns = "ScenShell/Data/Campaigns/";
constexpr const char* kGameCampaigns = "Campaigns/";

// The message of an action that failed for the cause.
std::string failed(const std::string& cause) {
    // Builds the whole expected message text, e.g. failed("X.") is "X." followed by one space and
    // ui::kNothingChanged, so tests compare one complete string.
    return cause + " " + std::string(ui::kNothingChanged);
}

// Each test starts on its own copy of the demo game in `game`, with `model`, `forms` and
// `messages` shared by the helpers below and the test body.
class EntryScreenTest : public WindowTest {
  protected:
    EntryScreenTest() {
        // The copy must come first: both reads below take their data from the copied files.
        copyDemoGame(game);
        // The catalogue and the map list, as the main window's start-up reads them.
        vh::sReadCharDat(model);
        vh::sGetMaps(model);
    }

    // Shows the campaign list as the active window and returns it, so tests can check it is
    // disabled while the entry screen is open and enabled again after.
    FrmCmpgn& openList() {
        FrmCmpgn& w = forms.get<FrmCmpgn>();
        showActive(w);
        return w;
    }

    // Edit of the campaign on the list, then the list's Next; the entry screen when it opened.
    FrmCmpgn1* editAndNext(FrmCmpgn& list, std::string_view campaign) {
        // Clicks every name label from 1 to ubound whose caption equals the campaign, not only the
        // first. When none matches, no label is clicked.
        for (int i = 1; i <= list.lblCampName.ubound(); ++i) {
            if (list.lblCampName[i].caption() == campaign) {
                click(list.lblCampName[i]);
            }
        }
        // Edit must come before Next: Next on the list opens the entry screen of the campaign
        // being edited.
        click(*list.picEdit);
        click(*list.picNext);
        // ifLoaded gives null when Next did not open the screen, as when the start scenario cannot
        // be read. The wait for exposure runs only when it opened.
        FrmCmpgn1* screen = forms.ifLoaded<FrmCmpgn1>();
        if (screen != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        }
        return screen;
    }

    // Raw bytes of a campaign file, so that a save can be compared byte for byte with the file as
    // copied.
    std::string campaignFile(const char* folder, const char* name) const {
        return game.read(std::string(folder) + name);
    }
};

TEST_F(EntryScreenTest, NextOnTheListShowsEntryOneWithItsRowsAndMainGivesTheListBack) {
    FrmCmpgn& list = openList();
    const std::string text = campaignFile(kCampaigns, "NIGHTFALL.txt");
    const std::string dat = campaignFile(kGameCampaigns, "NIGHTFALL.dat");
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // Opening the first entry of an unchanged campaign tells nothing.
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(list.isEnabled()) << "the list waits while the entry screen is open";
    // Entry 1 is the campaign's first entry, shown first.
    EXPECT_EQ(model.gCampEntry.gCurEntry, 1);
    EXPECT_EQ(w.lblMissionName->caption(), "Bank");
    EXPECT_EQ(w.lblScenarioName->caption(), "VAULT");
    EXPECT_EQ(w.lblCampName->caption(), "NIGHTFALL");

    // Ten rows: two for the scenario itself (SUCCESSFUL, FAILED) and two for each of VAULT's four
    // objectives.
    ASSERT_EQ(w.frmObjective.ubound(), 10);
    EXPECT_EQ(w.frmObjective[1].caption(), "VAULT---SUCCESSFUL");
    EXPECT_EQ(w.frmObjective[2].caption(), "VAULT---FAILED");
    // Only five rows fit in the band at a time, starting with row 1.
    EXPECT_EQ(shownElements(w.frmObjective), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(twips::top(w.frmObjective[1]), 1855);
    EXPECT_EQ(twips::top(w.picEnable[3]), 4325 + 600);

    // Rows 1 and 2 open with their toggle disabled; the objective rows locked.
    EXPECT_FALSE(w.picEnable[1].isEnabled());
    EXPECT_TRUE(w.cmbMapList[1].isEnabled());
    EXPECT_TRUE(w.picEnable[3].isEnabled());
    EXPECT_FALSE(w.cmbMapList[3].isEnabled());
    EXPECT_FALSE(w.cmbPriority[3].isEnabled());

    // The routes as stored: row 1 to DOCKSIDE on Harbor, row 2 the campaign lost.
    EXPECT_EQ(w.cmbMapList[1].text(), "Harbor");
    EXPECT_EQ(w.cmbScenList[1].text(), "DOCKSIDE");
    EXPECT_TRUE(w.picNext[1]->isEnabled());
    EXPECT_EQ(w.cmbMapList[2].text(), "Campaign--Failure");
    EXPECT_EQ(w.cmbScenList[2].listCount(), 0);
    EXPECT_FALSE(w.cmbScenList[2].isEnabled());
    EXPECT_FALSE(w.picNext[2]->isEnabled());
    EXPECT_EQ(itemsOf(w.cmbMapList[3]).back(), "Campaign--Failure");
    EXPECT_EQ(w.cmbPriority[1].listCount(), 10);
    EXPECT_EQ(w.cmbPriority[4].text(), "4");

    // One click pages the band down by a single row, so 1..5 becomes 2..6.
    click(*w.picObjLstDown);
    EXPECT_EQ(shownElements(w.frmObjective), (std::vector<int>{2, 3, 4, 5, 6}));

    // Main closes the screen by deferred deletion, so posted DeferredDelete events must run before
    // ifLoaded can report null.
    click(*w.picMain);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn1>(), nullptr);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_TRUE(list.picSave->isEnabled());

    // Nothing was changed: the save writes both files as they were.
    click(*list.picSave);
    // Nothing was edited, so equal bytes show that loading and saving leave both files unchanged.
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(campaignFile(kCampaigns, "NIGHTFALL.txt"), text);
    EXPECT_EQ(campaignFile(kGameCampaigns, "NIGHTFALL.dat"), dat);
}

// A locked row's lists look disabled: their text dimmed, where an open row's is light grey.
TEST_F(EntryScreenTest, ALockedRowsListsShowTheirTextDimmed) {
    FrmCmpgn1* screen = editAndNext(openList(), "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    ASSERT_TRUE(w.cmbMapList[1].isEnabled());
    ASSERT_FALSE(w.cmbMapList[3].isEnabled());
    ASSERT_FALSE(w.cmbMapList[3].text().empty());
    // Open rows draw their text in this light grey. A locked row has none of it, only the 128 grey
    // of disabled text.
    const QColor text(192, 192, 192);
    const QImage open = w.cmbMapList[1].grab().toImage();
    const QImage locked = w.cmbMapList[3].grab().toImage();
    EXPECT_GT(pixelsOf(open, text), 0);
    EXPECT_EQ(pixelsOf(locked, text), 0);
    EXPECT_GT(pixelsOf(locked, QColor(128, 128, 128)), 0);
}

TEST_F(EntryScreenTest, NextOnARowLeadsToItsEntryAndBackReturnsUntilTheListIsBack) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // Next on row 1 follows its route to entry 3137 and records entry 1 as the one it came from.
    click(*w.picNext[1]);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(model.gCampEntry.gCurEntry, 3137);
    EXPECT_EQ(model.gCampEntry.gPrevEntry, 1);
    EXPECT_EQ(w.lblScenarioName->caption(), "DOCKSIDE");
    EXPECT_EQ(w.lblMissionName->caption(), "Harbor");
    // DOCKSIDE's entry has six rows: two for the scenario and two for each of its two objectives.
    EXPECT_EQ(w.frmObjective.ubound(), 6);
    EXPECT_EQ(w.cmbMapList[1].text(), "Campaign--Success");

    // One entry further, on the locked row 3 unlocked: entry 7719, never shown, gets its rows
    // (the first of them the run's first entry number), reached from 3137.
    click(w.picEnable[3]);
    // Row 3 starts locked, so its toggle is clicked before its Next.
    click(*w.picNext[3]);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(model.gCampEntry.gCurEntry, 7719);
    EXPECT_EQ(w.lblScenarioName->caption(), "VAULT");
    EXPECT_EQ(model.gCampRows.get(7719, 1).Parent, 3137);
    EXPECT_EQ(model.gCampRows.get(7719, 1).NextEntry, 8146);

    // Back follows the stored Parent of each entry: 3137, then 1, then the list.
    click(*w.picLastCampNum);
    // Back reads the Parent stored for 3137, not the order of clicks, to find the entry before it.
    EXPECT_EQ(model.gCampEntry.gCurEntry, 3137);
    EXPECT_EQ(model.gCampEntry.gPrevEntry, 1);
    EXPECT_EQ(w.lblScenarioName->caption(), "DOCKSIDE");
    EXPECT_TRUE(w.cmbMapList[3].isEnabled()) << "row 3 stays unlocked";

    // A second Back reaches entry 1, whose previous entry is 0; the list stays disabled while the
    // screen is open.
    click(*w.picLastCampNum);
    EXPECT_EQ(model.gCampEntry.gCurEntry, 1);
    EXPECT_EQ(model.gCampEntry.gPrevEntry, 0);
    EXPECT_EQ(w.frmObjective.ubound(), 10);
    EXPECT_FALSE(list.isEnabled());

    click(*w.picLastCampNum);  // at the first entry: as Main
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn1>(), nullptr);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_TRUE(list.picSave->isEnabled());
}

TEST_F(EntryScreenTest, BackFromAnEntryRecordedAsReachedFromItselfStaysWithAMessage) {
    std::string text = campaignFile(kCampaigns, "NIGHTFALL.txt");
    // The fifth field of entry 1's first row is set from 0 to 1. The ASSERT keeps the test from
    // running on an unedited file if the row text is not found.
    const std::string firstRow = "1,\"Bank\",\"VAULT\",\"[SCENARIO SUCCESSFUL]\",0,";
    const std::size_t at = text.find(firstRow);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, firstRow.size(), "1,\"Bank\",\"VAULT\",\"[SCENARIO SUCCESSFUL]\",1,");
    // Written before openList so that the list and the entry screen read the edited file.
    game.write(std::string(kCampaigns) + "NIGHTFALL.txt", text);
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    click(*w.picNext[1]);
    // After this Back, gPrevEntry equals gCurEntry, which is the case under test.
    click(*w.picLastCampNum);  // entry 1 again, reached from its recorded parent: itself
    ASSERT_EQ(model.gCampEntry.gCurEntry, 1);
    ASSERT_EQ(model.gCampEntry.gPrevEntry, 1);
    EXPECT_TRUE(messages.texts().empty());

    // Item index 1 is priority 2, so row 1 now holds a change that the refused Back must not throw
    // away.
    chooseItem(w.cmbPriority[1], 1);
    click(*w.picLastCampNum);
    // Back from an entry to itself is refused with kBackToItself. The screen stays open on entry 1
    // and the list stays disabled.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{std::string(kBackToItself)}));
    EXPECT_EQ(model.gCampEntry.gCurEntry, 1);
    EXPECT_EQ(w.cmbPriority[1].text(), "2") << "the rows as they were";
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn1>(), &w);
    EXPECT_FALSE(list.isEnabled());

    click(*w.picMain);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn1>(), nullptr);
    EXPECT_TRUE(list.picSave->isEnabled());
    // Main still stores the priority chosen before the refused Back.
    EXPECT_EQ(model.gCampRows.get(1, 1).Priority, 2);
}

TEST_F(EntryScreenTest, APriorityChosenSwapsWithTheRowThatHeldItAndAToggleUnlocksARow) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // Item index 3 is priority 4, which row 4 held. Row 4 takes row 1's old priority 1, and row 2
    // keeps its own.
    chooseItem(w.cmbPriority[1], 3);
    EXPECT_EQ(w.cmbPriority[1].text(), "4");
    EXPECT_EQ(w.cmbPriority[4].text(), "1");
    EXPECT_EQ(w.cmbPriority[2].text(), "2");

    click(w.picEnable[3]);
    // The toggle writes Enabled into the model at once, not only at Main, and opens the row's
    // lists and Next.
    EXPECT_TRUE(model.gCampRows.get(1, 3).Enabled);
    EXPECT_TRUE(w.cmbMapList[3].isEnabled());
    EXPECT_TRUE(w.cmbScenList[3].isEnabled());
    EXPECT_TRUE(w.picNext[3]->isEnabled());

    click(*w.picMain);
    // The swapped priorities reach the model once Main stores the rows.
    EXPECT_EQ(model.gCampRows.get(1, 1).Priority, 4);
    EXPECT_EQ(model.gCampRows.get(1, 4).Priority, 1);
}

// Rows 6 to 10 lie below the band until the list is paged down.
TEST_F(EntryScreenTest, ARowOutOfViewShowsThePrioritySwappedToItWhenPagedTo) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // Item index 8 is priority 9, taken from row 9, which lies out of view.
    chooseItem(w.cmbPriority[2], 8);  // row 9's
    EXPECT_FALSE(w.picNext[10]->isEnabled()) << "asking for a row's Next makes the row";
    // Rows run from 1 to ubound, which is 10 here. Asking for row 11 throws.
    EXPECT_THROW(w.picNext[11], std::out_of_range);
    // Four single-row pages move the band from 1..5 to 5..9, so row 9 is shown.
    for (int step = 0; step < 4; ++step) {
        click(*w.picObjLstDown);
    }
    ASSERT_EQ(shownElements(w.frmObjective), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(w.cmbPriority[9].text(), "2");
    EXPECT_EQ(w.cmbPriority[2].text(), "9");
    // A row shown only after paging takes its map from the stored NextMap.
    EXPECT_EQ(w.cmbMapList[9].text(), model.gCampRows.get(1, 9).NextMap);
}

TEST_F(EntryScreenTest, RowsNeverPagedToAreStoredAsTheyWereBuilt) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    // A copy of the rows taken right after the build, before any edit.
    const CampaignRows built = model.gCampRows;
    // Item index 7 is priority 8, which row 8 held. Row 8 is never paged to, yet its swap must be
    // stored.
    chooseItem(screen->cmbPriority[1], 7);  // row 8's
    click(*screen->picMain);
    CampaignRows expected = built;
    expected.row(1, 1).Priority = 8;
    expected.row(1, 8).Priority = 1;
    // Only the two swapped priorities differ; every other row, shown or not, is stored exactly as
    // built.
    EXPECT_EQ(model.gCampRows, expected);
}

TEST_F(EntryScreenTest, AMoveWhoseScenarioWasDeletedAfterItsRouteWasChosenChangesNothing) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // The scenario file is removed after entry 1 was built with its route to DOCKSIDE.
    ASSERT_TRUE(std::filesystem::remove(game.path() / "Scenarios" / "DOCKSIDE.kmv"));
    const CampaignRows before = model.gCampRows;
    click(*w.picNext[1]);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  failed("No scenario file in Scenarios\\ is listed as \"DOCKSIDE\".")}));
    // The failed move leaves entry 1 current with its ten rows, and the model's rows equal to
    // those before the click.
    EXPECT_EQ(model.gCampEntry.gCurEntry, 1);
    EXPECT_EQ(model.gCampRows, before);
    EXPECT_EQ(w.frmObjective.ubound(), 10);
}

TEST_F(EntryScreenTest, RoutesToScenariosNoLongerListedAreNamedInOneMessageAndReplaced) {
    // Row 1 leads to DOCKSIDE on Harbor, whose only scenario it was; rows 3 and 5 to a scenario
    // of Bank that is gone.
    std::string text = campaignFile(kCampaigns, "NIGHTFALL.txt");
    for (const char* condition :
         {"Rescue 1 Hostage SUCCESSFUL", "Neutralize 2 Suspect SUCCESSFUL"}) {
        // Searching for the route from each condition's position changes only that row's
        // "Bank","VAULT". An absent condition gives npos from both finds, and the ASSERT catches
        // it.
        const std::size_t row = text.find(condition);
        const std::string route = "\"Bank\",\"VAULT\"";
        const std::size_t scen = text.find(route, row);
        ASSERT_NE(scen, std::string::npos);
        text.replace(scen, route.size(), "\"Bank\",\"VANISHED\"");
    }
    game.write(std::string(kCampaigns) + "NIGHTFALL.txt", text);
    // DOCKSIDE is removed as well, so row 1's route to Harbor names a scenario that is no longer
    // listed.
    ASSERT_TRUE(std::filesystem::remove(game.path() / "Scenarios" / "DOCKSIDE.kmv"));
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // A single message names each gone map and scenario pair once, although VANISHED stood on two
    // rows.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{goneScenariosMessage(
                  kRouteScenariosGoneLead, {{"Harbor", "DOCKSIDE"}, {"Bank", "VANISHED"}},
                  kRouteScenariosGoneTail)}));
    // The gone routes are replaced in the shown lists. Row 4's route to VAULT, still listed, stays
    // as it was.
    EXPECT_EQ(w.cmbMapList[1].text(), "Bank");
    EXPECT_EQ(w.cmbScenList[1].text(), "ALARM");
    EXPECT_EQ(w.cmbScenList[3].text(), "ALARM");
    EXPECT_EQ(w.cmbScenList[4].text(), "VAULT");

    // Stored as shown: a later build of the entry has nothing to tell.
    click(*w.picMain);
    EXPECT_EQ(model.gCampRows.get(1, 1).NextMap, "Bank");
    EXPECT_EQ(model.gCampRows.get(1, 1).NextScen, "ALARM");
    EXPECT_EQ(model.gCampRows.get(1, 5).NextScen, "ALARM");
    // Building the entry again from the list adds no second message, since the replacements were
    // stored.
    click(*list.picNext);
    EXPECT_EQ(messages.texts().size(), 1U);
}

TEST_F(EntryScreenTest, AnEntryNumberOutsideTheEntriesIsRefused) {
    std::string text = campaignFile(kCampaigns, "NIGHTFALL.txt");
    // The text "DOCKSIDE",3137 followed by CR LF is 17 bytes. Replacing its first 15 keeps the CR
    // LF, giving "DOCKSIDE",12000 at the end of the line.
    const std::size_t at = text.find("\"DOCKSIDE\",3137\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "\"DOCKSIDE\",12000");
    game.write(std::string(kCampaigns) + "NIGHTFALL.txt", text);
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    const CampaignRows before = model.gCampRows;
    click(*screen->picNext[1]);
    // 12000 lies above the highest entry 9999, so the move is refused and changes nothing.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  failed("The entry number 12000 lies outside the entries 1 to 9999.")}));
    EXPECT_EQ(model.gCampEntry.gCurEntry, 1);
    EXPECT_EQ(model.gCampRows, before);
}

TEST_F(EntryScreenTest, AScenarioIsFoundByItsListedNameAndAStoredPathFindsNothing) {
    // The file keeps its content under another file name, so the scenario named DOCKSIDE is still
    // listed.
    std::filesystem::rename(game.path() / "Scenarios" / "DOCKSIDE.kmv",
                            game.path() / "Scenarios" / "OLD_DOCKSIDE.kmv");
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    click(*screen->picNext[1]);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(model.gCampEntry.gCurEntry, 3137);
    EXPECT_EQ(screen->lblScenarioName->caption(), "DOCKSIDE");
    EXPECT_EQ(screen->frmObjective.ubound(), 6);

    // A name that is a path, stored for the entry that back returns to.
    model.gCampRows.row(1, 1).Scen = "..\\..\\ROOF";
    game.write("ROOF.kmv", "\tMapName\tBank\r\n");
    const CampaignRows before = model.gCampRows;
    // Back from 3137 goes to its Parent, entry 1, whose scenario is now the path; the move fails
    // and 3137 stays current.
    click(*screen->picLastCampNum);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  failed("No scenario file in Scenarios\\ is listed as \"..\\..\\ROOF\".")}));
    EXPECT_EQ(model.gCampEntry.gCurEntry, 3137);
    EXPECT_EQ(model.gCampRows, before);
}

TEST_F(EntryScreenTest, ARouteChangedAfterItsEntryWasBuiltRewritesThatEntryWhenFollowed) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    // Row 2 of entry 3137, captured before its route is changed, is the expected value except for
    // its map and scenario.
    const CampaignRow before = model.gCampRows.get(3137, 2);
    // Item index 0 is the first map, Bank; choosing it puts one of Bank's scenarios in the row's
    // scenario list.
    chooseItem(w.cmbMapList[1], 0);  // Bank, and its first scenario
    ASSERT_EQ(w.cmbMapList[1].text(), "Bank");
    const std::string scen = w.cmbScenList[1].text();
    ASSERT_NE(scen, "DOCKSIDE");
    // Following the changed route rewrites entry 3137 in place rather than building a new entry.
    click(*w.picNext[1]);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(model.gCampEntry.gCurEntry, 3137);
    EXPECT_EQ(w.lblScenarioName->caption(), scen);
    CampaignRow expected = before;
    expected.Map = "Bank";
    expected.Scen = scen;
    EXPECT_EQ(model.gCampRows.get(3137, 2), expected) << "number, Parent and route stay";
    EXPECT_EQ(model.gCampRows.get(1, 1).NextScen, scen);

    // Saved: both files name the scenario that the entry now plays, in every row of it.
    click(*w.picMain);
    click(*list.picSave);
    EXPECT_TRUE(messages.texts().empty());
    const std::string text = campaignFile(kCampaigns, "NIGHTFALL.txt");
    // Row 1 of entry 1 keeps its fields and entry number 3137 and now names Bank and the chosen
    // scenario.
    EXPECT_NE(
        text.find("1,\"Bank\",\"VAULT\",\"[SCENARIO SUCCESSFUL]\",0,1,#TRUE#,1,\"\",\"Bank\",\"" +
                  scen + "\",3137\r\n"),
        std::string::npos)
        << text;
    // Each line that starts entry 3137 with the new route is counted. Six matches is one for each
    // of the entry's six rows, and no DOCKSIDE remains in the file.
    const std::string entryRow = "\r\n3137,\"Bank\",\"" + scen + "\",";
    std::size_t rows = 0;
    for (std::size_t at = text.find(entryRow); at != std::string::npos;
         at = text.find(entryRow, at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 6U) << text;
    EXPECT_EQ(text.find("DOCKSIDE"), std::string::npos) << text;
    // The .dat file names the new scenario under entry 3137 as well.
    EXPECT_NE(campaignFile(kGameCampaigns, "NIGHTFALL.dat").find(" 3137 \r\n{\r\n" + scen + "\r\n"),
              std::string::npos);
}

TEST_F(EntryScreenTest, AScenarioOfMoreThan49ObjectivesIsToldAtEachBuildAndUsesTheFirst49) {
    std::string vault = "\tMapName\tBank\r\nObjectives\r\n{\r\n";
    // Fifty objective lines, one more than is kept.
    for (int n = 1; n <= 50; ++n) {
        vault += "\tT" + std::to_string(n) + "\tRescue\t" + std::to_string(n) + "\r\n";
    }
    game.write("Scenarios/VAULT.kmv", vault + "}\r\n");
    const std::vector<std::string> once = {std::string(gStrTooManyObjectives)};
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    FrmCmpgn1& w = *screen;
    EXPECT_EQ(messages.texts(), once);
    // Forty-nine objectives plus the scenario give 2 + 2 × 49 = 100 rows. Objective k fills rows
    // 2k+1 and 2k+2, so objective 49 fills rows 99 and 100.
    ASSERT_EQ(w.frmObjective.ubound(), 100);
    // Every row's priority list offers one priority for each of the 100 rows.
    EXPECT_EQ(w.cmbPriority[100].listCount(), 100);
    EXPECT_EQ(w.frmObjective[99].caption(), "Rescue 49 T49---SUCCESSFUL");
    EXPECT_EQ(model.gCampRows.get(1, 100).Condition, "[Rescue 49 T49 FAILED]");
    EXPECT_TRUE(model.gCampRows.inUse(1, 100));

    // Away and back: entry 1 is built again, and told again, once.
    click(*w.picNext[1]);
    EXPECT_EQ(messages.texts(), once) << "DOCKSIDE has few objectives";
    click(*w.picLastCampNum);
    // Back builds entry 1 again, which tells the same message once more.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{once[0], once[0]}));
    EXPECT_EQ(w.frmObjective.ubound(), 100);
}

// The columns of the picture that hold the list's text colour, light grey on dark grey.
std::pair<int, int> inkColumns(const QImage& picture, QRect area) {
    // first starts right of the area and last left of it, so an area with no ink gives first >
    // last.
    int first = area.right() + 1;
    int last = area.left() - 1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = picture.pixelColor(x, y);
            // Light grey is red above 128 with green and blue within 16 of it; the 64 grey
            // background and the 128 grey of disabled text do not count.
            if (c.red() > 128 && std::abs(c.red() - c.green()) < 16 &&
                std::abs(c.red() - c.blue()) < 16) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST_F(EntryScreenTest, EveryPriorityUpTo100ShowsWhole) {
    // Forty-nine objectives give 100 rows, so priorities run from 1 to 100.
    std::string vault = "\tMapName\tBank\r\nObjectives\r\n{\r\n";
    for (int n = 1; n <= 49; ++n) {
        vault += "\tT" + std::to_string(n) + "\tRescue\t" + std::to_string(n) + "\r\n";
    }
    game.write("Scenarios/VAULT.kmv", vault + "}\r\n");
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    ui::Combo& priority = screen->cmbPriority[1];
    ASSERT_EQ(priority.listCount(), 100);
    // Item indices 99, 9 and 0 show "100", "10" and "1": three widths of text.
    for (const int item : {99, 9, 0}) {
        chooseItem(priority, item);
        const QString shown = QString::number(item + 1);
        ASSERT_EQ(priority.text(), shown.toStdString());
        // With the pointer on the background, no hover changes the list's colours.
        moveTo(*screen->picBackground, {5, 5});  // no hover on the list

        // The text as the list's font draws it, unclipped, on the list's colours.
        QImage alone(priority.size(), QImage::Format_RGB32);
        alone.fill(QColor(64, 64, 64));
        {
            QPainter painter(&alone);
            painter.setFont(priority.font());
            painter.setPen(QColor(192, 192, 192));
            painter.drawText(alone.rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             shown);
        }
        const auto [aloneFirst, aloneLast] = inkColumns(alone, alone.rect());
        ASSERT_LE(aloneFirst, aloneLast);

        // The list's picture holds as many columns of it, left of the arrow.
        const QImage picture = priority.grab().toImage();
        QStyleOptionComboBox option;
        option.initFrom(&priority);
        const QRect field = priority.style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &priority);
        // The edit field is trimmed by 2 pixels top and bottom to leave out the frame. An equal
        // ink width means no column of the text was clipped.
        const auto [first, last] = inkColumns(picture, field.adjusted(0, 2, 0, -2));
        EXPECT_EQ(last - first, aloneLast - aloneFirst) << shown.toStdString();
        EXPECT_LT(last, field.right() - 1)
            << shown.toStdString() << ": the text runs into the edge";
        // Only the widest priority, 100, is saved as a picture.
        if (item == 99) {
            QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR));
            picture.save(QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/entry_screen_priority_100.png"));
        }
    }
}

TEST_F(EntryScreenTest, TheCloseBoxActsAsMain) {
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    // Item index 1 is priority 2, a change that closing must store.
    chooseItem(screen->cmbPriority[1], 1);
    // close() is what the window's close box does; the screen is deleted later, like Main.
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn1>(), nullptr);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_TRUE(list.picSave->isEnabled());
    EXPECT_EQ(model.gCampRows.get(1, 1).Priority, 2) << "the rows were stored";
}

TEST_F(EntryScreenTest, WithoutItsBackgroundTheScreenShowsAgainAfterBeingHidden) {
    // The background bitmap is removed before the screen is built, so it opens with no picture.
    std::filesystem::remove(game.path() / "ScenShell/Ce/CE_Setup_background.bmp");
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->picBackground->picture().isNull());
    // Showing again after hiding must neither fail nor tell a message while the picture is still
    // missing.
    screen->hide();  // as when minimised and restored
    screen->show();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->picBackground->picture().isNull());
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(EntryScreenTest, AStartScenarioThatCannotBeOpenedLeavesTheListAsItWas) {
    // The fourth line is an objective line with no count, which the scenario read rejects.
    game.write("Scenarios/VAULT.kmv", "\tMapName\tBank\r\nObjectives\r\n{\r\nHostage Rescue\r\n");
    FrmCmpgn& list = openList();
    // No entry screen opens. The message cites the line and the file, and gCurEntry 0 shows that
    // no entry was built.
    EXPECT_EQ(editAndNext(list, "NIGHTFALL"), nullptr);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{failed("Line 4 of Scenarios\\VAULT.kmv cannot be read: the "
                                               "objective line \"Hostage Rescue\" has "
                                               "no count.")}));
    EXPECT_TRUE(list.isEnabled());
    EXPECT_EQ(model.gCampEntry.gCurEntry, 0);
}

}  // namespace
}  // namespace vh::testing

namespace vh::testing {
namespace {

// Pictures of the entry screen for a person to look at: entry 1 of NIGHTFALL at the top and
// paged down, and its entry 3137, whose rows end the campaign or are locked.
TEST_F(EntryScreenTest, Tour) {
    QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR));
    // A failed save is reported by EXPECT, so the tour goes on with the remaining pictures.
    const auto save = [](QWidget& window, const char* name) {
        const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") +
                             QString::fromLatin1(name) + QStringLiteral(".png");
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    };
    FrmCmpgn& list = openList();
    FrmCmpgn1* screen = editAndNext(list, "NIGHTFALL");
    ASSERT_NE(screen, nullptr);
    save(*screen, "entry_screen_top");
    click(*screen->picObjLstDown);
    click(*screen->picObjLstDown);
    click(*screen->picObjLstDown);
    click(*screen->picObjLstDown);
    click(*screen->picObjLstDown);
    save(*screen, "entry_screen_paged_down");
    // Five pages up undo the five pages down, returning the band to its first rows before Next on
    // row 1.
    click(*screen->picObjLstUp);
    click(*screen->picObjLstUp);
    click(*screen->picObjLstUp);
    click(*screen->picObjLstUp);
    click(*screen->picObjLstUp);
    click(*screen->picNext[1]);
    save(*screen, "entry_screen_ends_and_locks");
}

}  // namespace
}  // namespace vh::testing
