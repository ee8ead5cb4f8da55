// The entity screen driven by real input on a small game folder, with the model filled by the
// core's readers as the main window fills it.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "entity_screen_fixture.h"
#include "ui/picture_button.h"

namespace vh::testing {
namespace {

std::vector<std::string> itemsOf(const ui::Combo& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i) {
        items.push_back(list.itemText(i));
    }
    return items;
}

std::vector<int> shownRows(const ui::ControlArray<ui::Combo>& rows) {
    std::vector<int> shown;
    for (int r = 1; r <= rows.ubound(); ++r) {
        if (!rows[r].isHidden()) {
            shown.push_back(r);
        }
    }
    return shown;
}

const std::vector<std::string> kSuspects = {"Vic", "Dex", "Rudy", "Cal"};
const std::vector<std::string> kHostages = {"Ed", "Ann", "Sam"};

// --- Layout and load ------------------------------------------------------------------------

TEST_F(EntityScreenTest, LoadsItsRowsStripAmmunitionAndCellColumn) {
    FrmEntities& w = openScreen();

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
        EXPECT_EQ(shownColour(w.picLock[r]), kLocked);
        EXPECT_TRUE(model.gCharRowLocked[static_cast<std::size_t>(r)]);
    }
    std::vector<int> first22(22);
    std::iota(first22.begin(), first22.end(), 1);
    EXPECT_EQ(shownRows(w.cmbCharType), first22);

    // Ammunition "5" to "100", showing "100", with the model's tables.
    std::vector<std::string> ammo;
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
    EXPECT_EQ(model.gThumbFiles[1], "BFa_dex_UI_S.bmp");
    EXPECT_EQ(model.gThumbFiles[8], "VOa_ada_UI_S.bmp");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(twips::top(w.picCharSmall[i]), 945 + 1230 * (i - 1));
        EXPECT_EQ(w.picCharSmall[i].isHidden(), i > 6) << i;
    }
    EXPECT_EQ(shownColour(w.picCharSmall[1]), thumbColour(1));  // Dex is catalogue entry 1

    // Sixteen cell rows: fourteen in view, radios 93 below their labels, all off.
    ASSERT_EQ(w.lblCell.ubound(), 16);
    EXPECT_EQ(w.lblCell[1].caption(), "Lobby");
    for (int g = 1; g <= 16; ++g) {
        SCOPED_TRACE(g);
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

TEST_F(EntityScreenTest, TheThreeListsPageByTheirArrows) {
    FrmEntities& w = openScreen();
    click(*w.picCharsDown);
    EXPECT_TRUE(w.picCharSmall[1].isHidden());
    EXPECT_FALSE(w.picCharSmall[7].isHidden());
    EXPECT_EQ(twips::top(w.picCharSmall[7]), 945 + 1230 * 5);

    click(*w.picCellDown);
    click(*w.picCellDown);
    EXPECT_TRUE(w.lblCell[2].isHidden());
    EXPECT_FALSE(w.lblCell[16].isHidden());
    EXPECT_EQ(twips::top(w.picE2Cell[16]), twips::top(w.lblCell[16]) + 93);
    click(*w.picCellDown);
    EXPECT_FALSE(w.lblCell[3].isHidden()) << "the last row is in view: no further step";

    for (int i = 0; i < 8; ++i) {
        click(*w.picCmbDown);
    }
    EXPECT_TRUE(w.cmbCharType[8].isHidden());
    EXPECT_FALSE(w.picLock[30].isHidden());
    EXPECT_EQ(twips::top(w.cmbCharName[30]), 7710);
}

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
    EXPECT_EQ(w.VScroll1->value(), 55);

    // The open row's lock only confirms it.
    click(w.picLock[2]);
    EXPECT_EQ(slot(2).Health, "55");
    EXPECT_FALSE(model.gCharRowLocked[2]);
}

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
    for (ui::Combo* list : {w.cmbGuns, w.cmbPriAmmo, w.cmbSecAmmo, w.cmbSecGuns}) {
        EXPECT_FALSE(list->isEnabled());
        EXPECT_EQ(list->listIndex(), -1) << "a hostage's None and 0 are no items";
    }
    EXPECT_EQ(w.lblSelCharType->caption(), "Hostage");
    EXPECT_EQ(w.lblCharObj1->caption(), "Hostage");
    EXPECT_EQ(w.lblCharObj2->caption(), "Civilian");
    EXPECT_EQ(w.lblCharObj3->caption(), "Primary");
    EXPECT_FALSE(w.picBtn3->isHidden());

    choose(w.cmbCharName[1], 2);  // Sam
    EXPECT_EQ(slot(1).Name, "Sam");
    EXPECT_EQ(slot(1).Key, "sam01");
    EXPECT_EQ(w.lblName->caption(), "Sam");
    EXPECT_EQ(itemsOf(w.cmbCharName[1]), kHostages);

    choose(w.cmbCharType[1], 2);  // None
    EXPECT_EQ(w.cmbCharName[1].listCount(), 0);
    EXPECT_EQ(slot(1).Name, "");
    EXPECT_EQ(slot(1).Objective, "");
    EXPECT_EQ(slot(1).Key, "sam01") << "the other fields stay";
}

}  // namespace
}  // namespace vh::testing
