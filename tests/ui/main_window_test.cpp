// The main window on the demo game: start-up, the maps, the scenario list and the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ui_texts.h"
#include "main_window_fixture.h"
#include "ui/image.h"
#include "ui/look.h"
#include "ui/name_rows.h"
#include "ui/paged_row_list.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

using Names = std::vector<std::string>;

// The twelve Bank scenarios in list order. They are used at start-up and again when the map arrows
// wrap back onto Bank.
const Names kBankScenarios = {"ALARM",   "ARMORED CAR",  "BACKDOOR", "DOUBLE CROSS",
                              "GETAWAY", "LOBBY",        "MANAGER",  "NIGHT SHIFT",
                              "ROOFTOP", "SAFE DEPOSIT", "TELLERS",  "VAULT"};

// Builds the path of a map's establishing picture inside the game copy. The name is used as given,
// so the tests can pick the exact letter case on disk.
std::filesystem::path estab(const TempFolder& game, const char* file) {
    return game.path() / "scenshell" / "estab" / file;
}

// Asserts the state every map change and every dropped preview must return to: the editing buttons
// are off and show their disabled face, the navigation buttons are on, the text boxes are off, and
// the creating label and the suspect and objective fields are empty.
void expectBrowseState(const FrmKMV& w) {
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Browse);
    for (const ui::PictureButton* off :
         {w.picEdit, w.picDelete, w.picCancel, w.picEntities, w.picSave}) {
        EXPECT_FALSE(off->isEnabled());
        // The picture path is streamed so that a failing face check names the button.
        EXPECT_TRUE(showsFace(*off, ui::Face::Disabled)) << off->picturePath();
    }
    for (const ui::PictureButton* on :
         {w.picNew, w.picQuit, w.picCampaign, w.picMapNameL, w.picMapNameR}) {
        EXPECT_TRUE(on->isEnabled());
    }
    EXPECT_FALSE(w.txtFullDesc->isEnabled());
    EXPECT_FALSE(w.txtLoadingText->isEnabled());
    EXPECT_TRUE(w.lblCreating->isHidden());
    EXPECT_EQ(w.lblSuspectCnt->caption(), "");
    EXPECT_TRUE(w.txtObjStrings->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, StartUpShowsTheFirstMapInBrowseState) {
    FrmKMV& w = start();
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vornhold Scenario Editor"));
    EXPECT_EQ(w.lblMapName->caption(), "Bank");
    EXPECT_EQ(model.gSelMapName, "Bank");
    EXPECT_EQ(rows(w), kBankScenarios);
    // Bank has twelve rows but the band holds eleven, so row 12 exists and is hidden. All twelve
    // start in the plain row colour with an 11-pixel font.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(w.lblScenName[i].isVisible(), i <= 11) << i;
        EXPECT_EQ(ui::backColor(w.lblScenName[i]), QColor(ui::RowBackColor)) << i;
        EXPECT_EQ(w.lblScenName[i].font().pixelSize(), 11) << i;
    }
    for (const ui::MultiLineTextBox* box : {w.txtFullDesc, w.txtLoadingText, w.txtObjStrings}) {
        EXPECT_EQ(box->font().pixelSize(), 13);
        EXPECT_TRUE(box->font().bold());
    }
    // The first map's establishing picture is compared pixel for pixel with its file.
    EXPECT_EQ(shownImage(*w.picEstab), fileImage(estab(game, "Bank.bmp")));
    EXPECT_EQ(shownImage(*w.picBackground).size(), QSize(800, 600));
    expectBrowseState(w);
    EXPECT_TRUE(w.txtFullDesc->toPlainText().isEmpty());
    // The entities window is loaded at start-up but stays hidden.
    ASSERT_NE(entities(), nullptr);
    EXPECT_TRUE(entities()->isHidden());
    // The flag is set after start-up; a row click clears it, as the next test shows.
    EXPECT_TRUE(model.gPreviewRead);
    EXPECT_EQ(model.gCatalogue.count() > 0 && model.gPriGuns.count() > 0, true);
    // The first map's cell groups are read at start-up, not on the first arrow click.
    EXPECT_FALSE(model.gCellGroups.empty()) << "the first map's cell groups";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, MapArrowsStepBothWaysAndWrapAround) {
    FrmKMV& w = start();
    struct Step {
        ui::PictureButton* arrow;
        std::string map;
        Names list;
        const char* picture;
    };
    // Starting on Bank, Right steps through the four maps and wraps back to Bank; Left then walks
    // back. Embassy lists no scenarios. Warehouse has no picture of its own and shows
    // missionmod.bmp instead.
    const std::vector<Step> steps = {
        {w.picMapNameR, "Embassy", {}, "Embassy.bmp"},
        {w.picMapNameR, "Harbor", {"DOCKSIDE"}, "Harbor.bmp"},
        {w.picMapNameR, "Warehouse", {"STOCKROOM"}, "missionmod.bmp"},
        {w.picMapNameR, "Bank", kBankScenarios, "Bank.bmp"},
        {w.picMapNameL, "Warehouse", {"STOCKROOM"}, "missionmod.bmp"},
        {w.picMapNameL, "Harbor", {"DOCKSIDE"}, "Harbor.bmp"},
    };
    for (const Step& step : steps) {
        click(*step.arrow);
        EXPECT_EQ(w.lblMapName->caption(), step.map);
        EXPECT_EQ(model.gSelMapName, step.map);
        EXPECT_EQ(rows(w), step.list) << step.map;
        EXPECT_EQ(shownImage(*w.picEstab), fileImage(estab(game, step.picture))) << step.map;
        expectBrowseState(w);
    }
    // The walk ends on Harbor, the third of the four maps, so the index counts from one.
    EXPECT_EQ(w.MapIdx, 3);
}

TEST_F(MainWindowTest, AnEstablishingPictureIsFoundInAnyLetterCase) {
    namespace fs = std::filesystem;
    const QImage bank = fileImage(estab(game, "Bank.bmp"));
    const QImage harbor = fileImage(estab(game, "Harbor.bmp"));
    // The file now differs from the expected name only in letter case.
    fs::rename(estab(game, "Bank.bmp"), estab(game, "bANK.BMP"));
    // A folder spelled as the picture is no picture: the file in another case is.
    fs::rename(estab(game, "Harbor.bmp"), estab(game, "HARBOR.bmp"));
    // A directory that matches the name exactly must be skipped in favour of the file in another
    // case.
    fs::create_directory(estab(game, "Harbor.bmp"));

    FrmKMV& w = start();
    EXPECT_EQ(shownImage(*w.picEstab), bank);
    // Two Right steps from Bank reach Harbor.
    click(*w.picMapNameR);
    click(*w.picMapNameR);
    ASSERT_EQ(w.lblMapName->caption(), "Harbor");
    EXPECT_EQ(shownImage(*w.picEstab), harbor);
}

TEST_F(MainWindowTest, ARowClickPreviewsItsFile) {
    FrmKMV& w = start();
    // Row indices start at one; index 0 is the template label that the rows copy.
    click(w.lblScenName[1]);
    EXPECT_EQ(w.mode(), FrmKMV::Mode::Preview);
    EXPECT_EQ(model.gSelScenName, "ALARM");
    EXPECT_FALSE(model.gPreviewRead);
    // The description keeps the file's CRLF line break.
    EXPECT_EQ(text(*w.txtFullDesc),
              "Bank drill 9: a gunman holds a teller.\r\nNeutralize the gunman and rescue the "
              "teller.");
    EXPECT_EQ(text(*w.txtLoadingText), "Bank, drill 9");
    EXPECT_FALSE(w.txtFullDesc->isEnabled());
    EXPECT_EQ(w.lblSuspectCnt->caption(), "");
    EXPECT_TRUE(w.txtObjStrings->toPlainText().isEmpty());
    EXPECT_TRUE(w.picEdit->isEnabled());
    EXPECT_TRUE(w.picDelete->isEnabled());
    EXPECT_FALSE(w.picSave->isEnabled());
    // The clicked row takes the selection colour; the next click moves the selection to the new
    // row.
    EXPECT_EQ(ui::backColor(w.lblScenName[1]), QColor(ui::SelRowBackColor));

    click(w.lblScenName[2]);
    EXPECT_EQ(model.gSelScenName, "ARMORED CAR");
    EXPECT_EQ(ui::backColor(w.lblScenName[1]), QColor(ui::RowBackColor));
    EXPECT_EQ(ui::backColor(w.lblScenName[2]), QColor(ui::SelRowBackColor));

    // Changing the map drops the preview and returns the window to Browse.
    click(*w.picMapNameR);
    expectBrowseState(w);
}

TEST_F(MainWindowTest, EachRowPreviewsTheFileItWasListedFrom) {
    // X_ALARM.kmv lists as ALARM too; neither row may open the other's file.
    writeScenario("X_ALARM.kmv",
                  "Mission_Info\r\n{\r\n\tMapName\tBank\r\n\t[FullDesc]\r\n\t"
                  "The other alarm\r\n\t[End]\r\n}\r\n");
    FrmKMV& w = start();
    // The extra file adds one row to Bank's list.
    ASSERT_EQ(rows(w).size(), kBankScenarios.size() + 1);
    // Rows count from one, so the row count is also the index of the last row.
    const int other = static_cast<int>(rows(w).size());  // X_ALARM.kmv comes last
    ASSERT_EQ(w.lblScenName[other].caption(), "ALARM");
    // rowFile gives the file a row was listed from. Because of it, two rows with the same caption
    // still open different files.
    EXPECT_EQ(w.rowFile(other), "X_ALARM.kmv");

    click(w.lblScenName[1]);
    EXPECT_EQ(text(*w.txtFullDesc).substr(0, 10), "Bank drill");
    // Row 13 starts out of the band, so it is fetched through showRow before the click.
    click(showRow(w, other));
    EXPECT_EQ(text(*w.txtFullDesc), "The other alarm");
    // The file has no loading-text line, so the box is empty and not left from the previous
    // preview.
    EXPECT_EQ(text(*w.txtLoadingText), "") << "no loading-text line: the box is empty";
}

TEST_F(MainWindowTest, ALongListKeepsEveryRowInPlaceWhereverItIsMade) {
    // 42 rows on Bank; those beyond the band are made when they come into view or are asked for,
    // before the list moves (rows to 25) or after (the rest). Each must stand where the list
    // laid out from the top and moved by its steps puts it, shown exactly inside the band.
    Names expected = kBankScenarios;
    for (int i = 1; i <= 30; ++i) {
        // The zero padding keeps ZZ01 to ZZ30 in numeric order after the Bank names.
        const std::string name = "ZZ" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        writeScenario(name + ".kmv", "Mission_Info\r\n{\r\n\tMapName\tBank\r\n}\r\n");
        expected.push_back(name);
    }
    FrmKMV& w = start();
    // 12 Bank rows plus 13 puts ZZ13 at row 25. That row is beyond the band, so asking for it
    // makes it before the list has moved.
    EXPECT_EQ(w.lblScenName[25].caption(), "ZZ13");
    // Forty-two rows with eleven in view allow up to 31 steps, so twenty steps stay inside the
    // range.
    constexpr int kSteps = 20;
    for (int i = 0; i < kSteps; ++i) {
        click(*w.picScenLstDown);
    }
    ASSERT_EQ(rows(w), expected);
    const auto& design = ui::pagedLists::kScenarioList;
    for (int i = 1; i <= static_cast<int>(expected.size()); ++i) {
        // Each row must sit at its build position from the top, moved up by twenty steps, whenever
        // it was made.
        const int top = design.buildTop(i) - kSteps * design.step;
        EXPECT_EQ(twips::top(w.lblScenName[i]), top) << i;
        EXPECT_EQ(twips::left(w.lblScenName[i]), twips::left(w.lblScenName[0])) << i;
        EXPECT_EQ(w.lblScenName[i].isVisible(), design.shows(top)) << i;
        EXPECT_EQ(ui::backColor(w.lblScenName[i]), QColor(ui::RowBackColor)) << i;
    }
    // Row 33 is ZZ21 (33 minus the 12 Bank rows).
    click(showRow(w, 33));
    EXPECT_EQ(model.gSelScenName, "ZZ21");
    EXPECT_EQ(ui::backColor(w.lblScenName[33]), QColor(ui::SelRowBackColor));
}

TEST_F(MainWindowTest, ARowWhoseFileIsGoneIsToldAndTheListReadAgain) {
    FrmKMV& w = start();
    // The file is removed after start-up, so the list still names it.
    std::filesystem::remove(game.path() / "SCENARIOS" / "ALARM.kmv");
    click(w.lblScenName[1]);
    // The message joins the gone-text with the file's relative path in backslash form.
    EXPECT_EQ(messageTexts(), Names{std::string(gStrScenarioGone) + "Scenarios\\ALARM.kmv"});
    // The list is read again, so ALARM drops out and ARMORED CAR heads it.
    EXPECT_EQ(rows(w).front(), "ARMORED CAR");
    expectBrowseState(w);
}

TEST_F(MainWindowTest, AMissingDataFileIsToldAndTheLoadGoesOn) {
    for (const char* file : {"characters.dat", "guns.dat", "sec_guns.dat", "MapList.dat"}) {
        SCOPED_TRACE(file);
        // Each pass starts from a fresh copy of the demo game with one data file removed.
        copyInto(demoGame(), game.path());
        std::filesystem::remove(game.path() / "scenshell" / "DATA" / file);
        messages.shown.clear();
        // Getting the form loads it, and loading reads the data files.
        FrmKMV& w = forms.get<FrmKMV>();
        EXPECT_EQ(messageTexts(),
                  Names{std::string(gStrDataFileUnreadable) + "ScenShell\\Data\\" + file});
        const std::string name = file;
        // Only the list fed by the missing file may be empty; the other lists are still read.
        EXPECT_EQ(model.gCatalogue.empty(), name == "characters.dat");
        EXPECT_EQ(model.gSuspectNames.empty(), name == "characters.dat");
        EXPECT_EQ(model.gPriGuns.empty(), name == "guns.dat");
        EXPECT_EQ(model.gSecGuns.empty(), name == "sec_guns.dat");
        // Harbor is named only by MapList.dat; the other maps are found in Missions.
        EXPECT_EQ(model.gMapCount(), name == "MapList.dat" ? 3u : 4u);
        EXPECT_EQ(w.lblMapName->caption(), "Bank");
        // The form is unloaded and its deferred deletion flushed, so the next pass's get builds a
        // new window.
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, WithoutAnyMapTheListIsEmptyAndTheArrowsDoNothing) {
    std::filesystem::remove(game.path() / "scenshell" / "DATA" / "MapList.dat");
    // With neither the map list nor the missions folder, no map is known.
    std::filesystem::remove_all(game.path() / "missions");
    FrmKMV& w = start();
    EXPECT_EQ(model.gMapCount(), 0u);
    EXPECT_TRUE(rows(w).empty());
    // The arrows have no map to step to: the caption stays empty and nothing is read.
    click(*w.picMapNameL);
    click(*w.picMapNameR);
    EXPECT_EQ(w.lblMapName->caption(), "");
    EXPECT_TRUE(rows(w).empty());
    EXPECT_TRUE(model.gCellGroups.empty());
}

TEST_F(MainWindowTest, AFirstMapWithoutCellGroupsStartsWithNoneSilently) {
    // The only map named has no cell-group data anywhere.
    game.write("scenshell/DATA/MapList.dat", "MapList\r\n{\r\nAardvark\r\n}\r\n");
    FrmKMV& w = start();
    EXPECT_EQ(w.lblMapName->caption(), "Aardvark");
    EXPECT_TRUE(model.gCellGroups.empty());
    // Finding no cell groups for the first map shows no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, WithoutAnyEstablishingPictureNoneIsShown) {
    // This removes the fallback picture that maps without their own picture use.
    std::filesystem::remove(estab(game, "missionmod.bmp"));
    FrmKMV& w = start();
    // Bank still has its own picture.
    EXPECT_FALSE(w.picEstab->picture().isNull());
    click(*w.picMapNameL);  // Warehouse has no picture of its own
    EXPECT_EQ(w.lblMapName->caption(), "Warehouse");
    EXPECT_TRUE(w.picEstab->picture().isNull()) << "not the previous map's";
}

}  // namespace
}  // namespace vh::testing
