// The entity screen driven by real input on a small game folder, with the model filled by the
// core's readers as the main window fills it.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include <QDir>

#include "demo_game_copy.h"
#include "entity_screen_fixture.h"
#include "list_input.h"
#include "ui/picture_button.h"

namespace vh::testing {
namespace {

// Returns the 1-based indices of the rows not hidden, in order; ControlArray indices run from 1 to
// ubound, so with 30 rows on the first page this gives 1 to 22.
std::vector<int> shownRows(const ui::ControlArray<ui::Combo>& rows) {
    std::vector<int> shown;
    for (int r = 1; r <= rows.ubound(); ++r) {
        if (!rows[r].isHidden()) {
            shown.push_back(r);
        }
    }
    return shown;
}

// The fixture catalogue's names by side, in file order: classes BG, BF and TA are suspects, MH, FH
// and PR hostages, and the VO character Ada is in neither list.
const std::vector<std::string> kSuspects = {"Vic", "Dex", "Rudy", "Cal"};
const std::vector<std::string> kHostages = {"Ed", "Ann", "Sam"};

// --- Layout and load ------------------------------------------------------------------------

TEST_F(EntityScreenTest, LoadsItsRowsStripAmmunitionAndCellColumn) {
    // Checks the first look after the same loads the main window runs: positions of rows,
    // thumbnails and cells in twips, the lists' items, every row locked and untyped, and which
    // rows are paged into view.
    FrmEntities& w = openScreen();
    // Shown, the screen has its rows in view, asked for or not.
    const auto shownAt = [&w](int left, int top) {
        // 60 twips are added so the probe lands inside each control and not on its edge; row 22,
        // thumbnail 6 and cell row 14 are the last in view, so each must be found with no paging.
        return w.childAt(twips::toPixels(left + 60), twips::toPixels(top + 60));
    };
    for (const int r : {1, 22}) {
        // Row r sits at 780 + 315 * r twips: row 1 at 1095, row 22 at 7710.
        EXPECT_NE(qobject_cast<ui::Combo*>(shownAt(345, 780 + 315 * r)), nullptr) << r;
    }
    EXPECT_NE(qobject_cast<ui::Image*>(shownAt(7230, 945 + 1230 * 5)), nullptr) << "thumbnail 6";
    EXPECT_NE(qobject_cast<ui::Label*>(shownAt(8940, 825 + 465 * 14)), nullptr) << "cell row 14";

    ASSERT_EQ(w.cmbCharType.ubound(), 30);
    for (int r = 1; r <= 30; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(twips::top(w.cmbCharType[r]), 780 + 315 * r);
        EXPECT_EQ(twips::top(w.cmbCharName[r]), 780 + 315 * r);
        EXPECT_EQ(twips::top(w.picLock[r]), 780 + 315 * r);
        EXPECT_EQ(itemsOf(w.cmbCharType[r]),
                  (std::vector<std::string>{"Suspect", "Hostage", "None"}));
        EXPECT_EQ(w.cmbCharType[r].listIndex(), -1);
        EXPECT_FALSE(w.cmbCharType[r].isEnabled());
        EXPECT_FALSE(w.cmbCharName[r].isEnabled());
        // A locked row shows the lock picture, told apart by its colour kLocked.
        EXPECT_EQ(shownColour(w.picLock[r]), kLocked);
        EXPECT_TRUE(model.gCharRowLocked[static_cast<std::size_t>(r)]);
    }
    // With 30 rows, only rows 1 to 22 are shown before any paging.
    std::vector<int> first22(22);
    std::iota(first22.begin(), first22.end(), 1);
    EXPECT_EQ(shownRows(w.cmbCharType), first22);

    // Ammunition "5" to "100", showing "100", with the model's tables.
    std::vector<std::string> ammo;
    // Twenty items from 5 to 100 in steps of 5; the model's lists must hold the same items as the
    // combos.
    for (int v = 5; v <= 100; v += 5) {
        ammo.push_back(std::to_string(v));
    }
    EXPECT_EQ(itemsOf(*w.cmbPriAmmo), ammo);
    EXPECT_EQ(itemsOf(*w.cmbSecAmmo), ammo);
    EXPECT_EQ(model.gPriAmmoList.items(), ammo);
    EXPECT_EQ(model.gSecAmmoList.items(), ammo);
    EXPECT_EQ(itemsOf(*w.cmbGuns), (std::vector<std::string>{"Pistol", "SMG", "Rifle"}));
    EXPECT_EQ(itemsOf(*w.cmbSecGuns), (std::vector<std::string>{"Revolver", "Pocket Pistol"}));

    // Eight thumbnails in listing order, 1230 apart from 945; six in view.
    ASSERT_EQ(w.picCharSmall.ubound(), 8);
    // Thumbnails follow the chars folder's listing, not the catalogue: BFa_dex comes first and
    // VOa_ada last.
    EXPECT_EQ(model.gThumbFiles[1], "BFa_dex_UI_S.bmp");
    EXPECT_EQ(model.gThumbFiles[8], "VOa_ada_UI_S.bmp");
    for (int i = 1; i <= 8; ++i) {
        // Thumbnail i sits at 945 + 1230 * (i - 1), thumbnail 6 at 7095, while thumbnails 7 and 8
        // start hidden.
        EXPECT_EQ(twips::top(w.picCharSmall[i]), 945 + 1230 * (i - 1));
        EXPECT_EQ(w.picCharSmall[i].isHidden(), i > 6) << i;
    }
    EXPECT_EQ(shownColour(w.picCharSmall[1]), thumbColour(1));  // Dex is catalogue entry 1

    // Sixteen cell rows: fourteen in view, radios 93 below their labels, all off.
    ASSERT_EQ(w.lblCell.ubound(), 16);
    EXPECT_EQ(w.lblCell[1].caption(), "Lobby");
    for (int g = 1; g <= 16; ++g) {
        SCOPED_TRACE(g);
        // Cell row g sits at 825 + 465 * g twips (row 1 at 1290), and its three radios each sit 93
        // twips lower.
        EXPECT_EQ(twips::top(w.lblCell[g]), 825 + 465 * g);
        for (ui::Image* radio : {&w.picCell[g], &w.picVornCell[g], &w.picE2Cell[g]}) {
            EXPECT_EQ(twips::top(*radio), 825 + 465 * g + 93);
            EXPECT_EQ(shownColour(*radio), kRadioOff);
            EXPECT_EQ(radio->isHidden(), g > 14);
        }
        EXPECT_EQ(w.lblCell[g].isHidden(), g > 14);
    }
    EXPECT_EQ(w.lblHealthStr->caption(), "HEALTH");
    EXPECT_EQ(w.lblPriAmmo->caption(), "Primary Ammo %");
}

// Each arrow pages its own list by one row: the thumbnail strip, the cell column and the character
// rows.
TEST_F(EntityScreenTest, TheThreeListsPageByTheirArrows) {
    FrmEntities& w = openScreen();
    click(*w.picCharsDown);
    EXPECT_TRUE(w.picCharSmall[1].isHidden());
    EXPECT_FALSE(w.picCharSmall[7].isHidden());
    // After one step thumbnail 7 takes the sixth place, 945 + 1230 * 5 = 7095 twips.
    EXPECT_EQ(twips::top(w.picCharSmall[7]), 945 + 1230 * 5);
    EXPECT_EQ(shownColour(w.picCharSmall[7]), thumbColour(2));  // TAa_rudy, made as it came

    click(*w.picCellDown);
    click(*w.picCellDown);
    // Two steps put rows 3 to 16 in view; the third is refused because row 16 is already the last.
    EXPECT_TRUE(w.lblCell[2].isHidden());
    EXPECT_FALSE(w.lblCell[16].isHidden());
    EXPECT_EQ(twips::top(w.picE2Cell[16]), twips::top(w.lblCell[16]) + 93);
    click(*w.picCellDown);
    EXPECT_FALSE(w.lblCell[3].isHidden()) << "the last row is in view: no further step";

    // Eight steps bring rows 9 to 30 into view, so row 30 sits where row 22 was, 780 + 315 * 22 =
    // 7710.
    for (int i = 0; i < 8; ++i) {
        click(*w.picCmbDown);
    }
    EXPECT_TRUE(w.cmbCharType[8].isHidden());
    EXPECT_FALSE(w.picLock[30].isHidden());
    EXPECT_EQ(twips::top(w.cmbCharName[30]), 7710);
}

// The rows of a long map come into view as read and as chosen while they were out of view.
TEST_F(EntityScreenTest, CellRowsPagedIntoViewShowTheirGroupsAndStartSets) {
    // With 40 groups and 14 rows in view at most 26 steps are possible, so the 30 clicks below
    // stop with rows 27 to 40 shown.
    writeData(kFixtureCatalogue, 40);
    FrmEntities& w = openScreen();
    // Start cell 3001 belongs to group 30, whose cells are 3001 and 3002, and the squad starts in
    // G35; both are set while those rows are out of view.
    readScenario(w,
                 {characterLine("BGa_vic", "vic01", "Vic", "Neutralize", "100",
                                "0\t0\t0\t0\t0\t0\t0\t0", "3001")},
                 {"G35"});
    ASSERT_EQ(w.lblCell.ubound(), 40);
    for (int i = 0; i < 30; ++i) {
        click(*w.picCellDown);
    }
    EXPECT_TRUE(w.lblCell[26].isHidden());
    for (int g = 27; g <= 40; ++g) {
        SCOPED_TRACE(g);
        EXPECT_FALSE(w.lblCell[g].isHidden());
        EXPECT_EQ(w.lblCell[g].caption(), "G" + std::to_string(g));
        // Row g now sits where row g - 26 sat before paging: row 27 at 825 + 465 = 1290.
        EXPECT_EQ(twips::top(w.lblCell[g]), 825 + 465 * (g - 26));
        EXPECT_EQ(twips::top(w.picVornCell[g]), twips::top(w.lblCell[g]) + 93);
        EXPECT_EQ(shownColour(w.picCell[g]), g == 30 ? kRadioOn : kRadioOff);
        EXPECT_EQ(shownColour(w.picVornCell[g]), g == 35 ? kRadioOn : kRadioOff);
        EXPECT_FALSE(w.picE2Cell[g].isHidden());
    }

    // All, with the rows above out of view; back at the top every row shows it.
    click(*w.picAll);
    click(w.picCell[40]);
    EXPECT_EQ(slot(1).StartGroups.count(), 39U);
    for (int i = 0; i < 30; ++i) {
        click(*w.picCellUp);
    }
    for (int g = 1; g <= 40; ++g) {
        EXPECT_EQ(shownColour(w.picCell[g]), g == 40 ? kRadioOff : kRadioOn) << g;
        EXPECT_EQ(w.lblCell[g].isHidden(), g > 14) << g;
    }
}

// With no chars folder there are no thumbnails; the Down click has nothing to page and must simply
// return.
TEST_F(EntityScreenTest, AnEmptyCharactersFolderGivesAnEmptyStrip) {
    std::filesystem::remove_all(game.path() / "scenshell/chars");
    FrmEntities& w = openScreen();
    EXPECT_EQ(w.picCharSmall.ubound(), 0);
    EXPECT_TRUE(model.gThumbFiles.empty());
    click(*w.picCharsDown);  // nothing to page
}

// --- Rows -------------------------------------------------------------------------------------

TEST_F(EntityScreenTest, OpeningAnUntypedRowMakesTheRowNumberedSuspect) {
    FrmEntities& w = openScreen();
    click(w.picLock[2]);

    EXPECT_EQ(model.gCurCharIdx, 2);
    EXPECT_FALSE(model.gCharRowLocked[2]);
    EXPECT_EQ(shownColour(w.picLock[2]), kOpen);
    EXPECT_TRUE(w.cmbCharType[2].isEnabled());
    EXPECT_TRUE(w.cmbCharName[2].isEnabled());
    EXPECT_EQ(w.cmbCharType[2].listIndex(), 0);
    EXPECT_EQ(itemsOf(w.cmbCharName[2]), kSuspects);
    EXPECT_EQ(w.cmbCharName[2].text(), "Rudy");  // item 2 counted from 0

    const CharacterSlot& s = slot(2);
    EXPECT_EQ(s.Name, "Rudy");
    EXPECT_EQ(s.Key, "rud01");
    EXPECT_EQ(s.Skin, "TAa_rudy");
    // The class is the skin's first two letters, TA from TAa_rudy.
    EXPECT_EQ(s.Class, "TA");
    EXPECT_EQ(s.Objective, "Neutralize");
    EXPECT_EQ(s.PriGun, "smg01");
    EXPECT_EQ(s.SecGun, "pkp01");
    EXPECT_EQ(s.PriAmmo, "100");
    EXPECT_EQ(s.SecAmmo, "100");
    EXPECT_EQ(s.Health, "100");
    EXPECT_EQ(s.StartGroups.items(), (std::vector<std::string>{"Lobby"}));
    EXPECT_EQ(s.StartCells.items(), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(shownColour(w.picCell[1]), kRadioOn);
    EXPECT_EQ(w.lblName->caption(), "Rudy");
    EXPECT_EQ(w.lblSelCharType->caption(), "Suspect");
    // Rudy is catalogue entry 2, so the portrait shows portraitColour(2).
    EXPECT_EQ(shownColour(*w.picCharBig), portraitColour(2));

    // Opening another row locks this one and keeps its character.
    click(w.picLock[1]);
    EXPECT_EQ(model.gCurCharIdx, 1);
    EXPECT_TRUE(model.gCharRowLocked[2]);
    EXPECT_EQ(shownColour(w.picLock[2]), kLocked);
    EXPECT_FALSE(w.cmbCharName[2].isEnabled());
    EXPECT_EQ(slot(2).Name, "Rudy");
    EXPECT_EQ(slot(1).Name, "Dex");

    // Back to the typed row: shown as it is, not made anew.
    model.gSlots[2].Health = "55";
    click(w.picLock[2]);
    EXPECT_EQ(slot(2).Health, "55");
    EXPECT_EQ(w.lblHealth->caption(), "55");
    EXPECT_EQ(w.VScroll1->shownValue(), 55);

    // The open row's lock only confirms it.
    click(w.picLock[2]);
    EXPECT_EQ(slot(2).Health, "55");
    EXPECT_FALSE(model.gCharRowLocked[2]);
}

// Choosing Hostage remakes the open row's character from item 1 of the hostage list (the row
// number counted from 0), with no guns, zero ammunition and the Rescue objective.
TEST_F(EntityScreenTest, ChoosingTypeAndNameMakesOneNewCharacter) {
    FrmEntities& w = openScreen();
    click(w.picLock[1]);
    choose(w.cmbCharType[1], 1);  // Hostage

    EXPECT_EQ(itemsOf(w.cmbCharName[1]), kHostages);
    EXPECT_EQ(w.cmbCharName[1].text(), "Ann");
    const CharacterSlot& s = slot(1);
    EXPECT_EQ(s.Name, "Ann");
    EXPECT_EQ(s.Class, "FH");
    EXPECT_EQ(s.Objective, "Rescue");
    EXPECT_EQ(s.PriGun, "None");
    EXPECT_EQ(s.PriAmmo, "0");
    EXPECT_EQ(s.SecAmmo, "0");
    EXPECT_EQ(s.SecGun, "None");
    // A hostage's None and 0 match no item, so each list shows nothing and is disabled.
    for (ui::Combo* list : {w.cmbGuns, w.cmbPriAmmo, w.cmbSecAmmo, w.cmbSecGuns}) {
        EXPECT_FALSE(list->isEnabled());
        EXPECT_EQ(list->listIndex(), -1) << "a hostage's None and 0 are no items";
    }
    EXPECT_EQ(w.lblSelCharType->caption(), "Hostage");
    // A hostage's objective radios are labelled Hostage, Civilian and Primary, and the third
    // radio, hidden for a suspect, is shown.
    EXPECT_EQ(w.lblCharObj1->caption(), "Hostage");
    EXPECT_EQ(w.lblCharObj2->caption(), "Civilian");
    EXPECT_EQ(w.lblCharObj3->caption(), "Primary");
    EXPECT_FALSE(w.picBtn3->isHidden());

    choose(w.cmbCharName[1], 2);  // Sam
    EXPECT_EQ(slot(1).Name, "Sam");
    EXPECT_EQ(slot(1).Key, "sam01");
    EXPECT_EQ(w.lblName->caption(), "Sam");
    EXPECT_EQ(itemsOf(w.cmbCharName[1]), kHostages);

    // Type None empties the name list and clears only the slot's Name and Objective.
    choose(w.cmbCharType[1], 2);  // None
    EXPECT_EQ(w.cmbCharName[1].listCount(), 0);
    EXPECT_EQ(slot(1).Name, "");
    EXPECT_EQ(slot(1).Objective, "");
    EXPECT_EQ(slot(1).Key, "sam01") << "the other fields stay";
}

}  // namespace
}  // namespace vh::testing

namespace vh::testing {
namespace {

// --- Detail panel -------------------------------------------------------------------------------

TEST_F(EntityScreenTest, AReadScenarioFillsTheRowsAndOpensRowOneAsRead) {
    // Row 1 holds Ada of class VO, row 2 Dex a suspect, row 3 Ed a hostage, and row 4 no
    // character; row 1 is opened as read and every other row stays locked.
    FrmEntities& w = openScreen();
    readScenario(w, {characterLine("VOa_ada", "ada01", "Ada", "Primary", "90"),
                     characterLine("BFa_dex", "dex01", "Dex", "Arrest", "70",
                                   "1\t0\t0\t0\t0\t0\t0\t1", "201 301"),
                     characterLine("MHa_ed", "ed01", "Ed", "None")});

    EXPECT_EQ(w.cmbCharType[1].listIndex(), -1) << "a class of neither side leaves the row untyped";
    EXPECT_EQ(w.cmbCharType[2].listIndex(), 0);
    EXPECT_EQ(w.cmbCharType[3].listIndex(), 1);
    EXPECT_EQ(w.cmbCharType[4].listIndex(), -1);
    EXPECT_EQ(w.cmbCharName[2].text(), "Dex");
    EXPECT_EQ(w.cmbCharName[3].text(), "Ed");
    EXPECT_FALSE(model.gCharRowLocked[1]);
    EXPECT_EQ(shownColour(w.picLock[1]), kOpen);
    for (int r = 2; r <= 30; ++r) {
        EXPECT_TRUE(model.gCharRowLocked[static_cast<std::size_t>(r)]) << r;
        EXPECT_FALSE(w.cmbCharName[r].isEnabled()) << r;
    }
    EXPECT_EQ(model.gCurCharIdx, 1);
    EXPECT_EQ(slot(1).Name, "Ada") << "row 1 shows slot 1 as read, not a new character";
    EXPECT_EQ(slot(1).Objective, "Primary");
    EXPECT_EQ(w.lblName->caption(), "Ada");
    EXPECT_EQ(w.lblHealth->caption(), "90");
    // Ada is catalogue entry 7, so her portrait shows portraitColour(7).
    EXPECT_EQ(shownColour(*w.picCharBig), portraitColour(7));

    // Row 2 shows its character with every value read.
    click(w.picLock[2]);
    EXPECT_EQ(slot(2).Health, "70");
    EXPECT_EQ(w.VScroll1->shownValue(), 70);
    EXPECT_EQ(w.cmbGuns->text(), "SMG");
    EXPECT_EQ(w.cmbSecGuns->text(), "Pocket Pistol");
    EXPECT_EQ(w.cmbPriAmmo->text(), "100");
    EXPECT_EQ(shownColour(*w.picBtn1), kRadioOn);  // Arrest
    EXPECT_EQ(shownColour(*w.picBtn2), kRadioOff);
    EXPECT_TRUE(w.picBtn3->isHidden());
    EXPECT_EQ(shownColour(*w.picCS), kRadioOn);
    EXPECT_EQ(shownColour(*w.picDraw), kRadioOn);
    EXPECT_EQ(shownColour(*w.picGuard), kRadioOff);
    EXPECT_EQ(slot(2).StartGroups.items(), (std::vector<std::string>{"Hall", "Vault"}));
    for (int g = 1; g <= 16; ++g) {
        EXPECT_EQ(shownColour(w.picCell[g]), g == 2 || g == 3 ? kRadioOn : kRadioOff) << g;
        EXPECT_EQ(model.gCellGroups[static_cast<std::size_t>(g)].CellGroupSel, g == 2 || g == 3);
    }
    EXPECT_EQ(shownColour(w.picVornCell[1]), kRadioOn) << "the squad starts in Lobby";
}

// With no characters read, no row is typed or opened.
TEST_F(EntityScreenTest, AScenarioWithoutCharactersLeavesEveryRowUntypedAndLocked) {
    FrmEntities& w = openScreen();
    readScenario(w, {});
    for (int r = 1; r <= 30; ++r) {
        EXPECT_EQ(w.cmbCharType[r].listIndex(), -1);
        EXPECT_TRUE(model.gCharRowLocked[static_cast<std::size_t>(r)]);
    }
}

// Each case reads one health into row 1: the bar clamps 150 down to 100 and 0 up to 21, leading
// zeros drop, a number past any built-in integer still shows 100, and the slot stores what is
// shown.
TEST_F(EntityScreenTest, ShowingAHealthClampsItAndStoresWhatItShows) {
    struct Case {
        std::string health;
        int bar;
        std::string stored;
    };
    for (const Case& c : std::vector<Case>{{"150", 100, "100"},
                                           {"0", 21, "21"},
                                           {"080", 80, "80"},
                                           {"000000000000000000000042", 42, "42"},
                                           {"99999999999999999999", 100, "100"}}) {
        SCOPED_TRACE(c.health);
        FrmEntities& w = openScreen();
        readScenario(w, {characterLine("BGa_vic", "vic01", "Vic", "Neutralize", c.health)});
        EXPECT_EQ(w.VScroll1->shownValue(), c.bar);
        EXPECT_EQ(w.lblHealth->caption(), c.stored);
        EXPECT_EQ(slot(1).Health, c.stored);
        // Each case builds the screen anew; unloading the forms and running the deferred deletes
        // removes the last one first.
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A gun id missing from the list selects no item, yet the list stays enabled and the slot keeps
// xyz99; the secondary gun still maps pkp01 to Pocket Pistol.
TEST_F(EntityScreenTest, AnUnknownGunShowsNoItemAndKeepsItsValue) {
    FrmEntities& w = openScreen();
    std::string line = characterLine("BGa_vic", "vic01", "Vic", "Neutralize");
    line.replace(line.find("smg01"), 5, "xyz99");
    readScenario(w, {line});
    EXPECT_EQ(w.cmbGuns->listIndex(), -1);
    EXPECT_TRUE(w.cmbGuns->isEnabled());
    EXPECT_EQ(slot(1).PriGun, "xyz99");
    EXPECT_EQ(w.cmbSecGuns->text(), "Pocket Pistol");
}

// Row 3 opens as Cal, whose skin has no portrait file, so the big picture keeps Dex's colour.
TEST_F(EntityScreenTest, AMissingPortraitKeepsThePreviousOne) {
    FrmEntities& w = openScreen();
    click(w.picLock[1]);  // Dex
    EXPECT_EQ(shownColour(*w.picCharBig), portraitColour(1));
    click(w.picLock[3]);  // Cal: no portrait file
    EXPECT_EQ(slot(3).Name, "Cal");
    EXPECT_EQ(shownColour(*w.picCharBig), portraitColour(1));
}

// --- Attributes -------------------------------------------------------------------------------

TEST_F(EntityScreenTest, TheAttributesStoreIntoTheOpenSlot) {
    // Items are counted from 0: gun 2 is rif01, ammunition item 9 is 50, secondary gun 0 is rev01,
    // secondary ammunition 3 is 20.
    FrmEntities& w = openScreen();
    click(w.picLock[1]);  // Dex, a suspect
    choose(*w.cmbGuns, 2);
    choose(*w.cmbPriAmmo, 9);
    choose(*w.cmbSecGuns, 0);
    choose(*w.cmbSecAmmo, 3);
    EXPECT_EQ(slot(1).PriGun, "rif01");
    EXPECT_EQ(slot(1).PriAmmo, "50");
    EXPECT_EQ(slot(1).SecGun, "rev01");
    EXPECT_EQ(slot(1).SecAmmo, "20");

    // The objective radios by the side.
    click(*w.picBtn1);
    EXPECT_EQ(slot(1).Objective, "Arrest");
    EXPECT_EQ(shownColour(*w.picBtn1), kRadioOn);
    click(*w.picBtn2);
    EXPECT_EQ(slot(1).Objective, "Neutralize");
    EXPECT_EQ(shownColour(*w.picBtn1), kRadioOff);

    // Health, 100 at the top: the lower arrow lowers it by 1, the track below the thumb by 10.
    const QPoint bottom(w.VScroll1->width() / 2, w.VScroll1->height() - 2);
    QTest::mouseClick(windowOf(*w.VScroll1), Qt::LeftButton, {}, at(*w.VScroll1, bottom));
    EXPECT_EQ(slot(1).Health, "99");
    EXPECT_EQ(w.lblHealth->caption(), "99");
    const QPoint track(w.VScroll1->width() / 2, w.VScroll1->height() * 3 / 4);
    QTest::mouseClick(windowOf(*w.VScroll1), Qt::LeftButton, {}, at(*w.VScroll1, track));
    EXPECT_EQ(slot(1).Health, "89");
    const QPoint top(w.VScroll1->width() / 2, 2);
    // From 89, twelve clicks on the upper arrow would reach 101; the value stops at 100.
    for (int i = 0; i < 12; ++i) {
        QTest::mouseClick(windowOf(*w.VScroll1), Qt::LeftButton, {}, at(*w.VScroll1, top));
    }
    EXPECT_EQ(slot(1).Health, "100") << "the upper end";

    // A toggle flips the slot's flag and picture, and its state follows.
    click(*w.picGuard);
    EXPECT_EQ(slot(1).Guard, 1);
    EXPECT_EQ(model.gGuardToggle, 1);
    EXPECT_EQ(shownColour(*w.picGuard), kRadioOn);
    click(*w.picGuard);
    EXPECT_EQ(slot(1).Guard, 0);
    EXPECT_EQ(shownColour(*w.picGuard), kRadioOff);

    // A hostage: objective radios store the hostage objectives.
    choose(w.cmbCharType[1], 1);
    click(*w.picBtn2);
    EXPECT_EQ(slot(1).Objective, "None");
    click(*w.picBtn3);
    EXPECT_EQ(slot(1).Objective, "Primary");
}

// The Guard flag read as 2 is neither on nor off; a click leaves the flag and its picture as they
// were.
TEST_F(EntityScreenTest, AFlagOtherThanZeroOrOneStaysAsItIs) {
    FrmEntities& w = openScreen();
    readScenario(w, {characterLine("BGa_vic", "vic01", "Vic", "Neutralize", "100",
                                   "0\t2\t0\t0\t0\t0\t0\t0")});
    const QColor before = shownColour(*w.picGuard);
    click(*w.picGuard);
    EXPECT_EQ(slot(1).Guard, 2);
    EXPECT_EQ(shownColour(*w.picGuard), before);
}

// --- Start cells --------------------------------------------------------------------------------

TEST_F(EntityScreenTest, StartListsFollowTheRadiosInRowOrder) {
    // Start groups and cells follow cell-row order, whatever the click order: Vault then Lobby
    // gives Lobby, Vault and the cells 101 102 301 302.
    FrmEntities& w = openScreen();
    click(w.picLock[1]);
    click(*w.picNone);
    EXPECT_TRUE(slot(1).StartGroups.empty());
    EXPECT_TRUE(slot(1).StartCells.empty());
    click(w.picCell[3]);
    click(w.picCell[1]);
    EXPECT_EQ(slot(1).StartGroups.items(), (std::vector<std::string>{"Lobby", "Vault"}));
    EXPECT_EQ(slot(1).StartCells.items(), (std::vector<std::string>{"101", "102", "301", "302"}));
    click(w.picCell[1]);
    EXPECT_EQ(slot(1).StartGroups.items(), (std::vector<std::string>{"Vault"}));
    EXPECT_EQ(shownColour(w.picCell[1]), kRadioOff);

    // A group paged into view.
    click(*w.picCellDown);
    click(*w.picCellDown);
    click(w.picCell[16]);
    EXPECT_EQ(slot(1).StartGroups.items(), (std::vector<std::string>{"Vault", "G16"}));

    // All selects the 16 groups with their 2 cells each, 32 cells in all.
    click(*w.picAll);
    EXPECT_EQ(slot(1).StartGroups.count(), 16u);
    EXPECT_EQ(slot(1).StartCells.count(), 32u);
    click(*w.picNone);
    EXPECT_TRUE(slot(1).StartCells.empty());

    // The start sets hold for the scenario: no slot changes.
    click(w.picVornCell[5]);
    EXPECT_EQ(model.gCellGroups[5].VornStartSel, 1);
    EXPECT_EQ(shownColour(w.picVornCell[5]), kRadioOn);
    click(w.picVornCell[5]);
    EXPECT_EQ(model.gCellGroups[5].VornStartSel, 0);
    click(w.picE2Cell[4]);
    EXPECT_EQ(model.gCellGroups[4].E2StartSel, 1);
    EXPECT_TRUE(slot(1).StartGroups.empty());
}

// --- Picture strip ------------------------------------------------------------------------------

TEST_F(EntityScreenTest, AThumbnailMakesTheOpenRowThatCharacter) {
    // A suspect's or hostage's thumbnail remakes the open row as that character, changing the
    // row's type when needed; only the last clicked thumbnail is raised.
    FrmEntities& w = openScreen();
    click(w.picLock[1]);  // a suspect row
    click(*w.picCharsDown);
    click(w.picCharSmall[7]);  // TAa_rudy: a suspect paged into view
    EXPECT_EQ(slot(1).Name, "Rudy");
    EXPECT_EQ(w.cmbCharName[1].text(), "Rudy");
    EXPECT_TRUE(w.picCharSmall[7].look3D());

    click(w.picCharSmall[4]);  // FHa_ann: a hostage
    EXPECT_EQ(w.cmbCharType[1].listIndex(), 1);
    EXPECT_EQ(itemsOf(w.cmbCharName[1]), kHostages);
    EXPECT_EQ(w.cmbCharName[1].text(), "Ann");
    EXPECT_EQ(slot(1).Name, "Ann");
    EXPECT_EQ(slot(1).PriGun, "None");
    EXPECT_EQ(slot(1).Objective, "Rescue");
    int raised = 0;
    for (int i = 1; i <= 8; ++i) {
        raised += w.picCharSmall[i].look3D() ? 1 : 0;
    }
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(w.picCharSmall[4].look3D());
    click(w.picCharSmall[4]);
    EXPECT_TRUE(w.picCharSmall[4].look3D()) << "clicked twice it stays raised";

    // A character of neither side changes only the look.
    click(*w.picCharsDown);
    // Ada is of neither side: her thumbnail is raised but Ann stays in the slot.
    click(w.picCharSmall[8]);  // VOa_ada
    EXPECT_EQ(slot(1).Name, "Ann");
    EXPECT_TRUE(w.picCharSmall[8].look3D());
}

TEST_F(EntityScreenTest, HoveringAThumbnailNamesItInItsTooltip) {
    FrmEntities& w = openScreen();
    // The tooltip gives side and name from the catalogue entry with that skin.
    moveTo(w.picCharSmall[2], {10, 10});  // BGa_cal
    EXPECT_EQ(w.picCharSmall[2].toolTip(), QStringLiteral("Suspect, Cal"));
    moveTo(w.picCharSmall[4], {10, 10});  // FHa_ann
    EXPECT_EQ(w.picCharSmall[4].toolTip(), QStringLiteral("Hostage, Ann"));
}

// --- Decisions --------------------------------------------------------------------------------

TEST_F(EntityScreenTest, WithEveryRowLockedNothingChangesASlot) {
    // After openScreen no row is open, so none of these inputs may change slot 1; only the
    // thumbnail's raised look follows the click.
    FrmEntities& w = openScreen();
    const CharacterSlot before = slot(1);
    click(w.picCharSmall[1]);
    EXPECT_TRUE(w.picCharSmall[1].look3D());
    click(*w.picGuard);
    click(*w.picBtn2);
    click(*w.picAll);
    click(w.picCell[2]);
    choose(*w.cmbGuns, 2);
    QTest::mouseClick(windowOf(*w.VScroll1), Qt::LeftButton, {},
                      at(*w.VScroll1, {w.VScroll1->width() / 2, w.VScroll1->height() * 3 / 4}));
    const CharacterSlot& after = slot(1);
    EXPECT_EQ(after.Name, before.Name);
    EXPECT_EQ(after.Guard, before.Guard);
    EXPECT_EQ(after.Objective, before.Objective);
    EXPECT_EQ(after.PriGun, before.PriGun);
    EXPECT_EQ(after.Health, before.Health);
    EXPECT_TRUE(after.StartGroups.empty());
    EXPECT_EQ(shownColour(w.picCell[2]), kRadioOff);
}

TEST_F(EntityScreenTest, ARowNumberPastItsNameListTakesTheLastName) {
    FrmEntities& w = openScreen();
    // Eight steps bring row 30 into view; item 30 is past the four suspects, so the last one, Cal,
    // is taken.
    for (int i = 0; i < 8; ++i) {
        click(*w.picCmbDown);
    }
    click(w.picLock[30]);
    EXPECT_EQ(w.cmbCharName[30].text(), "Cal");
    EXPECT_EQ(slot(30).Name, "Cal");
}

TEST_F(EntityScreenTest, ASideWithoutNamesFreesTheSlot) {
    // With a catalogue of two suspects the hostage list is empty, so choosing Hostage clears the
    // slot's Name and Objective.
    writeData({{"vic01", "BGa_vic", "Vic"}, {"dex01", "BFa_dex", "Dex"}});
    FrmEntities& w = openScreen();
    click(w.picLock[1]);
    EXPECT_EQ(slot(1).Name, "Dex");
    choose(w.cmbCharType[1], 1);
    EXPECT_EQ(w.cmbCharName[1].listCount(), 0);
    EXPECT_EQ(slot(1).Name, "");
    EXPECT_EQ(slot(1).Objective, "");
}

TEST_F(EntityScreenTest, TheListResetShowsTheFirstLookAndWritesNoSlot) {
    FrmEntities& w = openScreen();
    readScenario(w, {characterLine("BFa_dex", "dex01", "Dex", "Arrest", "70",
                                   "1\t1\t0\t0\t0\t0\t0\t0", "201")});
    const CharacterSlot before = slot(1);
    // The reset gives every control its first look (bar at 100, first gun, first ammunition item
    // 5, radios off) without writing any slot; row 1 keeps the values read, ImmuneCS 1 from the
    // first flag among them.
    w.sResetForList();
    for (int r = 1; r <= 30; ++r) {
        EXPECT_EQ(w.cmbCharType[r].listIndex(), -1);
        EXPECT_EQ(w.cmbCharName[r].listCount(), 0);
    }
    EXPECT_EQ(w.VScroll1->shownValue(), 100);
    EXPECT_EQ(w.cmbGuns->listIndex(), 0);
    EXPECT_EQ(w.cmbPriAmmo->text(), "5");
    EXPECT_EQ(shownColour(*w.picCS), kRadioOff);
    EXPECT_EQ(shownColour(w.picVornCell[1]), kRadioOff);
    EXPECT_EQ(model.gCellGroups[1].VornStartSel, 0) << "a radio always shows its flag";
    EXPECT_EQ(slot(1).Health, before.Health);
    EXPECT_EQ(slot(1).PriGun, before.PriGun);
    EXPECT_EQ(slot(1).PriAmmo, before.PriAmmo);
    EXPECT_EQ(slot(1).ImmuneCS, 1);

    // Hidden behind the main window, the screen shows the reset when it is shown again, with
    // the guns as they are then.
    w.hide();
    // While the screen is hidden the secondary list is moved and the primary guns reloaded as one
    // Shotgun; the reset takes the first item of each list as they stand, so Shotgun and Revolver
    // show.
    w.cmbSecGuns->showIndex(1);
    game.write("scenshell/DATA/guns.dat", fileOf({"PriGuns", "{", "shg01 Shotgun", "}"}));
    sLoadPriGuns(model);
    w.sResetForList();
    showActive(w);
    EXPECT_EQ(itemsOf(*w.cmbGuns), (std::vector<std::string>{"Shotgun"}));
    EXPECT_EQ(w.cmbGuns->text(), "Shotgun");
    EXPECT_EQ(w.cmbSecGuns->text(), "Revolver");
}

TEST_F(EntityScreenTest, ANewScenarioOpensRowOneAsTheSecondHostage) {
    FrmEntities& w = openScreen();
    click(w.picLock[3]);
    // sClearRowsForNew already types row 1 Hostage and empties row 3's names; once the cell groups
    // and the model are reset, sPrepareNewScenario opens row 1 as Ann, item 1 of the hostages,
    // starting in Lobby, which is also set as VORN and E2 start.
    w.sClearRowsForNew();
    EXPECT_EQ(w.cmbCharType[1].listIndex(), 1);
    EXPECT_EQ(w.cmbCharName[3].listCount(), 0);
    sLoadCellGroups(model, "Bank");
    w.sRebuildCellRows();
    model.clearForNewScenario();
    w.sPrepareNewScenario();

    EXPECT_EQ(model.gCurCharIdx, 1);
    EXPECT_FALSE(model.gCharRowLocked[1]);
    EXPECT_TRUE(model.gCharRowLocked[3]);
    EXPECT_TRUE(w.cmbCharName[1].isEnabled());
    EXPECT_EQ(w.cmbCharName[1].text(), "Ann");
    const CharacterSlot& s = slot(1);
    EXPECT_EQ(s.Name, "Ann");
    EXPECT_EQ(s.Objective, "Rescue");
    EXPECT_EQ(s.PriGun, "None");
    EXPECT_EQ(s.PriAmmo, "0");
    EXPECT_EQ(s.SecAmmo, "0");
    EXPECT_EQ(s.SecGun, "None");
    EXPECT_EQ(s.StartGroups.items(), (std::vector<std::string>{"Lobby"}));
    EXPECT_EQ(model.gCellGroups[1].VornStartSel, 1);
    EXPECT_EQ(model.gCellGroups[1].E2StartSel, 1);
    EXPECT_EQ(shownColour(w.picVornCell[1]), kRadioOn);
    EXPECT_EQ(shownColour(w.picE2Cell[1]), kRadioOn);
    EXPECT_EQ(shownColour(w.picCell[1]), kRadioOn);
}

TEST_F(EntityScreenTest, MissionAndTheCloseBoxHideTheScreen) {
    FrmEntities& w = openScreen();
    // Both Mission and a close request hide the screen and keep it loaded.
    click(*w.picFrmMissions);
    EXPECT_TRUE(w.isHidden());
    EXPECT_TRUE(forms.isLoaded(w));
    showActive(w);
    w.close();
    EXPECT_TRUE(w.isHidden());
    EXPECT_TRUE(forms.isLoaded(w)) << "the close box acts as Mission";
}

TEST_F(EntityScreenTest, SavesStartSetToggleIgnoresARowThatDoesNotExist) {
    // This cell group file holds no groups, so index 1 matches no cell row; the two radio handlers
    // are called directly and must leave slot 1 with no start groups, while opening row 1 still
    // makes Dex.
    game.write("scenshell/DATA/cellgroups_Bank.dat", fileOf({"{", "}"}));
    FrmEntities& w = openScreen();
    w.picVornCell_Click(1);
    w.picE2Cell_Click(1);
    w.picLock_Click(1);
    EXPECT_EQ(slot(1).Name, "Dex");
    EXPECT_TRUE(slot(1).StartGroups.empty());
}

}  // namespace
}  // namespace vh::testing

namespace vh::testing {
namespace {

// A picture of the screen for a person to look at: VAULT of the demo game read, its first
// suspect in the panel, the cell column paged.
TEST_F(EntityScreenTest, Tour) {
    // Reads the demo game's VAULT, opens row 2, pages the cells twice and hovers thumbnail 3
    // before saving the picture; the only check is that the file is written.
    copyDemoGame(game);
    FrmEntities& w = openScreen();
    sLoadCellGroups(model, "Bank");
    w.sRebuildCellRows();
    applyScenarioRead(model,
                      sReadScenarioFile(model, model.gScenariosDir + "VAULT.kmv", ReadMode::Full));
    w.sShowRead();
    click(w.picLock[2]);
    click(*w.picCellDown);
    click(*w.picCellDown);
    moveTo(w.picCharSmall[3], {10, 10});
    QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR));
    EXPECT_TRUE(w.grab().save(QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/entity_screen.png")));
}

}  // namespace
}  // namespace vh::testing

namespace vh::testing {
namespace {

// Thumbnail names that match no catalogue skin raise the picture but leave the open row's name and
// type, and their tooltip keeps the text of the previous hover.
TEST_F(EntityScreenTest, OddThumbnailNamesChangeOnlyTheLook) {
    // Listed as thumbnails 1 (a_S), 4 (bga_dex2, the skin BGa_... in other letter case) and 11
    // (_odd, a class before no text).
    writeBitmap(game, "scenshell/chars/_odd_UI_S.bmp", {52, 82}, Qt::yellow);
    writeBitmap(game, "scenshell/chars/a_S.bmp", {52, 82}, Qt::yellow);
    writeBitmap(game, "scenshell/chars/bga_dex2_UI_S.bmp", {52, 82}, Qt::yellow);
    FrmEntities& w = openScreen();
    // The two extra files listed before FHa_ann move it from thumbnail 4 to 6; it is hovered
    // first, giving the tooltip the odd thumbnails keep.
    ASSERT_EQ(model.gThumbFiles[6], "FHa_ann_UI_S.bmp");
    click(w.picLock[1]);  // Dex
    moveTo(w.picCharSmall[6], {10, 10});
    const auto expectOnlyTheLook = [&](int thumb, const char* file) {
        SCOPED_TRACE(file);
        EXPECT_EQ(model.gThumbFiles[static_cast<std::size_t>(thumb)], file);
        moveTo(w.picCharSmall[thumb], {10, 10});
        EXPECT_EQ(w.picCharSmall[thumb].toolTip(), QStringLiteral("Hostage, Ann"))
            << "the hidden labels keep what the name cannot tell";
        click(w.picCharSmall[thumb]);
        EXPECT_TRUE(w.picCharSmall[thumb].look3D());
        EXPECT_EQ(slot(1).Name, "Dex");
        EXPECT_EQ(w.cmbCharType[1].listIndex(), 0);
    };
    expectOnlyTheLook(1, "a_S.bmp");
    expectOnlyTheLook(4, "bga_dex2_UI_S.bmp");
    // With six thumbnails in view, five steps bring thumbnail 11 into view.
    for (int i = 0; i < 5; ++i) {
        click(*w.picCharsDown);
    }
    expectOnlyTheLook(11, "_odd_UI_S.bmp");
}

}  // namespace
}  // namespace vh::testing
