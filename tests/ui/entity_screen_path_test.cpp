// The entity screen on the user's paths through the main window, on the demo game: open a
// scenario, change its characters, Mission, Save; create a scenario.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/ui_texts.h"
#include "list_input.h"
#include "main_window_fixture.h"
#include "ui/bitmap.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

// Drives whole user paths through the main window and the entity screen by clicks, the New dialog
// and typed text, checking after each helper the mode or window that step should reach.
class EntityPathTest : public MainWindowTest {
  protected:
    // The row of the scenario clicked (paged into view first), then Edit.
    void edit(FrmKMV& w, std::string_view scenario) {
        const int row = rowOf(w, scenario);
        // Each Down click pages the scenario list one step, and the loop runs until the row found
        // by rowOf is no longer hidden, so scenarios past the first page can be reached.
        while (w.lblScenName[row].isHidden()) {
            click(*w.picScenLstDown);
        }
        click(w.lblScenName[row]);
        // Edit acts on the selected scenario, so its name label is clicked first; the mode check
        // stops here when the scenario cannot be read, since the main window then stays in
        // Preview.
        click(*w.picEdit);
        ASSERT_EQ(w.mode(), FrmKMV::Mode::Edit);
    }
    // New, the name typed into the dialog, OK: the main window creates that scenario.
    static void createNew(FrmKMV& w, ui::WindowRegistry& windows, std::string_view name) {
        // An ASSERT inside a helper only returns from the helper, so callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        click(*w.picNew);
        auto* dialog = windows.ifLoaded<FrmNewDlg>();
        ASSERT_NE(dialog, nullptr);
        // The dialog must be the active window before the name is typed, so the keystrokes reach
        // its text box.
        ASSERT_TRUE(waitActive(*dialog));
        type(*dialog, name);
        click(*dialog->picOK);
        ASSERT_EQ(w.mode(), FrmKMV::Mode::Create);
    }
    // Entities: the screen shown, and the user working in it.
    FrmEntities& showEntities(FrmKMV& w) {
        click(*w.picEntities);
        // The screen comes from the main window's Entities button; it is activated and awaited so
        // the following clicks and list choices reach it as real input.
        FrmEntities& e = *entities();
        EXPECT_TRUE(e.isVisible());
        e.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
        return e;
    }
    static void choose(ui::Combo& list, int item) { chooseItem(list, item); }
    // p is given in the bar's own coordinates; callers pick two points from its size: near the
    // lower arrow at height - 2, or in the track three quarters down.
    static void clickBar(ui::ScrollBar& bar, QPoint p) {
        QTest::mouseClick(windowOf(bar), Qt::LeftButton, {}, at(bar, p));
    }
};

// Edits VAULT end to end: opens row 7, sets its character, guns, ammunition, health, flags and
// start cells, retypes row 6 to None, then saves and compares the file byte for byte with the
// expected one before reopening it.
TEST_F(EntityPathTest, WholePath) {
    FrmKMV& w = start();
    edit(w, "VAULT");
    FrmEntities& e = showEntities(w);

    click(e.picLock[7]);
    click(*e.picCharsDown);
    click(e.picCharSmall[7]);  // BFa_gunm07, Vera Stone
    ASSERT_EQ(e.cmbCharName[7].text(), "Vera Stone");
    choose(*e.cmbGuns, 3);      // Assault Rifle 5.56mm
    // With the ammunition list 5, 10, ..., 100, item 11 counted from 0 is 60 and item 7 below is
    // 40.
    choose(*e.cmbPriAmmo, 11);  // 60
    choose(*e.cmbSecGuns, 3);   // Heavy Pistol .45
    choose(*e.cmbSecAmmo, 7);   // 40
    // Health starts at 100: three lower-arrow clicks take it to 97 and one click in the track
    // below the thumb takes 10 more, giving the 87 checked next.
    for (int i = 0; i < 3; ++i) {
        clickBar(*e.VScroll1, {e.VScroll1->width() / 2, e.VScroll1->height() - 2});
    }
    clickBar(*e.VScroll1, {e.VScroll1->width() / 2, e.VScroll1->height() * 3 / 4});
    ASSERT_EQ(e.lblHealth->caption(), "87");
    click(*e.picGuard);
    click(*e.picFlee);
    // None clears every start group, so only the two cells clicked next are set for the character.
    click(*e.picNone);
    click(e.picCell[2]);  // Main Lobby
    click(*e.picCellDown);
    click(*e.picCellDown);
    click(e.picCell[16]);  // Rooftop, paged into view
    // Opening row 6 locks row 7 with its character kept; choosing None (item 2) then takes row 6's
    // character out of both sides.
    click(e.picLock[6]);
    choose(e.cmbCharType[6], 2);  // None
    click(*e.picFrmMissions);
    EXPECT_TRUE(e.isHidden());
    // Mission hands the rows back to the main window, which enables Save and refreshes its tallies
    // from them.
    EXPECT_TRUE(w.picSave->isEnabled());
    EXPECT_EQ(w.lblSuspectCnt->caption(), "4");
    EXPECT_EQ(w.lblHostageCnt->caption(), "2");
    EXPECT_EQ(w.lblCivilianCnt->caption(), "0");

    click(*w.picSave);
    // Save returns to Browse only when it succeeds; otherwise the text of the first message shown
    // is printed to explain why.
    ASSERT_EQ(w.mode(), FrmKMV::Mode::Browse)
        << (messages.shown.empty() ? "" : messages.shown[0].text);
    EXPECT_EQ(scenario("VAULT.kmv"), expectedFile("VAULT.kmv"));

    // Opened again, the new character's row (now row 6) shows every value set.
    edit(w, "VAULT");
    FrmEntities& again = showEntities(w);
    // Index 0 is Suspect, so the new character kept its side through the save and the reread.
    EXPECT_EQ(again.cmbCharType[6].listIndex(), 0);
    EXPECT_EQ(again.cmbCharName[6].text(), "Vera Stone");
    click(again.picLock[6]);
    EXPECT_EQ(again.lblName->caption(), "Vera Stone");
    EXPECT_EQ(again.cmbGuns->text(), "Assault Rifle 5.56mm");
    EXPECT_EQ(again.cmbPriAmmo->text(), "60");
    EXPECT_EQ(again.cmbSecGuns->text(), "Heavy Pistol .45");
    EXPECT_EQ(again.cmbSecAmmo->text(), "40");
    EXPECT_EQ(again.VScroll1->shownValue(), 87);
    EXPECT_EQ(again.lblHealth->caption(), "87");
    // Guard and Flee were both set and Stay was not, so Guard's picture is the on look, which the
    // cell loop below compares against.
    EXPECT_EQ(shownImage(*again.picGuard), shownImage(*again.picFlee));
    EXPECT_NE(shownImage(*again.picGuard), shownImage(*again.picStay));
    // Only cells 2 and 16 were chosen, so exactly those two show the on picture.
    for (int g = 1; g <= again.picCell.ubound(); ++g) {
        EXPECT_EQ(shownImage(again.picCell[g]) == shownImage(*again.picGuard), g == 2 || g == 16)
            << g;
    }
}

// A new scenario opens row 1 as a hostage with no guns and no ammunition; Save stays disabled
// until Mission hands the screen back.
TEST_F(EntityPathTest, CreatePath) {
    FrmKMV& w = start();
    ASSERT_NO_FATAL_FAILURE(createNew(w, forms, "HEIST"));
    FrmEntities& e = showEntities(w);

    const CharacterSlot& s = model.gSlots[1];
    EXPECT_EQ(s.Name, "Tom Ashby") << "the second hostage";
    EXPECT_EQ(s.Objective, "Rescue");
    EXPECT_EQ(s.PriGun, "None");
    EXPECT_EQ(s.PriAmmo, "0");
    EXPECT_EQ(s.SecAmmo, "0");
    EXPECT_EQ(s.SecGun, "None");
    EXPECT_EQ(e.cmbCharName[1].text(), "Tom Ashby");
    EXPECT_EQ(e.cmbCharType[1].listIndex(), 1);
    EXPECT_FALSE(w.picSave->isEnabled());
    click(*e.picFrmMissions);
    EXPECT_TRUE(w.picSave->isEnabled());
    EXPECT_EQ(w.lblHostageCnt->caption(), "1");
}

TEST_F(EntityPathTest, AHealthThatIsNoWholeNumberKeepsEditInPreview) {
    std::string bytes = scenario("VAULT.kmv");
    const std::size_t at = bytes.find("\t90\t");  // Mara Quell's health, line 31
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, "\tabc\t");
    writeScenario("VAULT.kmv", bytes);
    FrmKMV& w = start();
    const int row = rowOf(w, "VAULT");
    // The steps of edit() are done by hand, without its assertion of Edit mode, because the mode
    // expected here is Preview.
    click(*w.picScenLstDown);
    click(w.lblScenName[row]);
    click(*w.picEdit);
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].details.find("VAULT.kmv"), std::string::npos)
        << messages.shown[0].details;
    EXPECT_NE(messages.shown[0].details.find("Line: 31"), std::string::npos)
        << messages.shown[0].details;
    EXPECT_TRUE(entities()->isHidden());
}

// After Cancel the main window is back in Browse but the screen stays open; its Mission button
// must then only hide it, leaving Save disabled and the tallies and objective text empty.
TEST_F(EntityPathTest, MissionOutsideEditAndCreateOnlyHidesTheScreen) {
    FrmKMV& w = start();
    edit(w, "VAULT");
    FrmEntities& e = showEntities(w);
    click(*w.picCancel);
    ASSERT_EQ(w.mode(), FrmKMV::Mode::Browse);
    ASSERT_TRUE(e.isVisible()) << "the screen stays open after Cancel";
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    click(*e.picFrmMissions);
    EXPECT_TRUE(e.isHidden());
    EXPECT_FALSE(w.picSave->isEnabled());
    EXPECT_EQ(w.lblSuspectCnt->caption(), "");
    EXPECT_TRUE(w.txtObjStrings->toPlainText().isEmpty());
}

// A scenario as the editor writes it, whose characters in rows 1 and 5 are of a class on neither
// side (VO).
constexpr std::string_view kNeitherSideScenario =
    "Mission_Info\r\n{\r\n\tMapName\tBank\r\n\tShortName\tn\r\n\r\n\t[FullDesc]\r\n\tTwo leads."
    "\r\n\t[End]\r\n\r\n\tLoadingText\tNight\r\n}\r\n"
    "Objectives\r\n{\r\n\tSuspect\tNeutralize\t3\r\n\tlead01\tRescue\t1\r\n}\r\n"
    "VORN_Start\r\n{\r\n\tAlley\t191 192\r\n}\r\nTerr_Start\r\n{\r\n\tVault\t151 152 153\r\n}\r\n"
    "Characters\r\n{\r\n"
    "\tVOa_lead01\tlead01\t[Ada Vance]\tPrimary\tNone\t0\tNone\t0\t100\t 0 \t 0 \t 0 \t 0 \t 0 "
    "\t 0 \t 0 \t 0 \t 0 \t151\t\t152\t\t\r\n"
    "\tBGa_thug01\tthug01\t[Vic Sorell]\tNeutralize\tsmg01\t100\tpkp01\t100\t100\t 0 \t 1 \t 0 "
    "\t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t151\t\t\r\n"
    "\tBFa_gunm01\tgunm01\t[Mara Quell]\tNeutralize\tasr01\t80\tpkp01\t100\t90\t 0 \t 0 \t 0 "
    "\t 0 \t 0 \t 0 \t 1 \t 0 \t 0 \t121\t\t\r\n"
    "\tMHa_clrk01\tclrk01\t[Ed Farrow]\tNone\tNone\t0\tNone\t0\t100\t 0 \t 0 \t 0 \t 0 \t 0 \t 0 "
    "\t 0 \t 0 \t 0 \t151\t\t\r\n"
    "\tVOa_lead02\tlead02\t[Kurt Linde]\tNeutralize\tsmg01\t60\tpkp01\t40\t80\t 0 \t 1 \t 0 "
    "\t 0 \t 0 \t 1 \t 0 \t 0 \t 0 \t121\t\t122\t\t\r\n"
    "}\r\n";

// Rows 1 and 5 hold VO characters, of neither side; the lock clicks and Save must leave their
// slots untouched, so the saved bytes, CRLF line ends included, equal the scenario written.
TEST_F(EntityPathTest, ACharacterOfNeitherSideIsKeptThroughLockClicksAndSave) {
    writeScenario("LEADS.kmv", kNeitherSideScenario);
    FrmKMV& w = start();
    edit(w, "LEADS");
    FrmEntities& e = showEntities(w);

    // Each row shows its character's name, with no type.
    for (const auto& [row, name] : {std::pair{1, "Ada Vance"}, std::pair{5, "Kurt Linde"}}) {
        SCOPED_TRACE(row);
        // Index -1 means no type item is chosen, yet the name combo still shows the slot's name.
        EXPECT_EQ(e.cmbCharType[row].listIndex(), -1);
        EXPECT_EQ(e.cmbCharName[row].text(), name);
        EXPECT_EQ(model.gSlots[static_cast<std::size_t>(row)].Name, name);
    }
    EXPECT_EQ(e.lblName->caption(), "Ada Vance");

    // Opening either row shows its slot as read.
    click(e.picLock[5]);
    EXPECT_EQ(e.lblName->caption(), "Kurt Linde");
    EXPECT_EQ(e.lblHealth->caption(), "80");
    EXPECT_EQ(e.cmbPriAmmo->text(), "60");
    EXPECT_EQ(e.cmbCharName[5].text(), "Kurt Linde");
    // Opening row 2 and then row 1 checks that reopening a row of neither side shows its slot
    // instead of making a new character.
    click(e.picLock[2]);
    click(e.picLock[1]);
    EXPECT_EQ(e.lblName->caption(), "Ada Vance");
    EXPECT_EQ(e.cmbCharName[1].text(), "Ada Vance");
    // The first click opens row 5 and the second only confirms it; neither may rewrite the names
    // checked below.
    click(e.picLock[5]);
    click(e.picLock[5]);
    EXPECT_EQ(model.gSlots[1].Name, "Ada Vance");
    EXPECT_EQ(model.gSlots[5].Name, "Kurt Linde");

    click(*e.picFrmMissions);
    click(*w.picSave);
    ASSERT_EQ(w.mode(), FrmKMV::Mode::Browse)
        << (messages.shown.empty() ? "" : messages.shown[0].text);
    EXPECT_EQ(scenario("LEADS.kmv"), kNeitherSideScenario);
}

// Rows 7 and 8 are given the names already held by rows 3 and 4; Save must refuse with one message
// listing each name with both its rows, stay in Edit with the screen shown, and leave the file as
// it was.
TEST_F(EntityPathTest, TheDuplicateRefusalNamesEachNameHeldTwiceAndItsRows) {
    const std::string before = scenario("VAULT.kmv");
    FrmKMV& w = start();
    edit(w, "VAULT");
    FrmEntities& e = showEntities(w);
    // Row 7 takes Otto Krane (row 3's) and row 8 Ed Farrow (row 4's), chosen from their lists.
    const auto chooseName = [&](int row, const std::string& name) {
        // The name is looked up in the row's own list so the choice goes through the combo as a
        // user's would; the ASSERT_NE only ends the lambda.
        const std::vector<std::string> items = itemsOf(e.cmbCharName[row]);
        const auto at = std::find(items.begin(), items.end(), name);
        ASSERT_NE(at, items.end()) << name;
        choose(e.cmbCharName[row], static_cast<int>(at - items.begin()));
    };
    click(e.picLock[7]);
    chooseName(7, "Otto Krane");
    click(e.picLock[8]);
    // Row 8 is made a hostage first, so that its name list holds Ed Farrow.
    choose(e.cmbCharType[8], 1);  // Hostage
    chooseName(8, "Ed Farrow");
    click(*e.picFrmMissions);
    // Earlier messages are cleared so the one counted is the refusal that Save gives.
    messages.shown.clear();
    click(*w.picSave);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, gStrDuplicateChars);
    // Each name is followed by both of its rows, comma separated, with the two names in the order
    // of their first rows, 3 before 4.
    EXPECT_EQ(messages.shown[0].details,
              "Name: Otto Krane\nRows: 3, 7\nName: Ed Farrow\nRows: 4, 8");
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Edit);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(scenario("VAULT.kmv"), before);
}

}  // namespace
}  // namespace vh::testing
