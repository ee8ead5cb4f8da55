// The campaign list on a copy of the demo game, driven by the mouse and the keyboard.
#include "campaign/frm_cmpgn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/map_list.h"
#include "demo_game_copy.h"
#include "test_window.h"
#include "ui/bitmap.h"
#include "ui/combo.h"
#include "ui/look.h"
#include "ui/paged_row_list.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

using ui::Face;

constexpr const char* kCampaigns = "ScenShell/Data/Campaigns/";

// The button holds exactly the bitmap of the face, pixel for pixel.
::testing::AssertionResult paints(const ui::PictureButton& button, Face face) {
    const std::string path = button.facePath(face);
    const auto bitmap = ui::loadBitmap(path);
    if (!bitmap) {
        return ::testing::AssertionFailure() << "no bitmap " << path;
    }
    const QImage shown = button.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown != bitmap->toImage().convertToFormat(QImage::Format_RGB32)) {
        return ::testing::AssertionFailure()
               << button.objectName().toStdString() << " does not show " << path;
    }
    return ::testing::AssertionSuccess();
}

class CampaignListTest : public WindowTest {
  protected:
    CampaignListTest() {
        copyDemoGame(game);
        vh::sGetMaps(model);  // the map list, as the main window's start-up reads it
    }

    FrmCmpgn& openList() {
        FrmCmpgn& w = forms.get<FrmCmpgn>();
        showActive(w);
        return w;
    }

    // The captions of the campaign rows, and which of them are shown.
    static std::vector<std::string> captions(const FrmCmpgn& w) {
        std::vector<std::string> out;
        for (int i = 1; i <= w.lblCampName.ubound(); ++i) {
            out.push_back(w.lblCampName[i].caption());
        }
        return out;
    }
    static std::vector<int> shownRows(const FrmCmpgn& w) {
        std::vector<int> out;
        for (int i = 1; i <= w.lblCampName.ubound(); ++i) {
            if (!w.lblCampName[i].isHidden()) {
                out.push_back(i);
            }
        }
        return out;
    }

    // Browse state: New and Quit usable, everything else of the commands off.
    static void expectBrowseState(const FrmCmpgn& w) {
        EXPECT_TRUE(w.picNew->isEnabled());
        EXPECT_TRUE(paints(*w.picNew, Face::Normal));
        EXPECT_TRUE(w.picQuit->isEnabled());
        for (const ui::PictureButton* b : {w.picEdit, w.picDelete, w.picCancel, w.picSave}) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_TRUE(paints(*b, Face::Disabled));
        }
        EXPECT_FALSE(w.picNext->isEnabled());
        EXPECT_TRUE(paints(*w.picNext, Face::Normal));
        EXPECT_FALSE(w.cmbMapList->isEnabled());
        EXPECT_FALSE(w.cmbScenList->isEnabled());
        EXPECT_TRUE(w.lblCreating->isHidden());
        for (int i = 1; i <= w.lblCampName.ubound(); ++i) {
            EXPECT_TRUE(w.lblCampName[i].isEnabled());
            EXPECT_EQ(ui::backColor(w.lblCampName[i]), QColor(ui::RowBackColor));
        }
    }
};

TEST_F(CampaignListTest, OpensOnItsBackgroundWithTheDemoCampaignsInBrowseState) {
    FrmCmpgn& w = openList();
    EXPECT_EQ(w.size(), QSize(801, 601));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.picBackground->size(), QSize(800, 600)) << "sized to its picture";
    EXPECT_EQ(model.gCampaign.gCeArtDir, model.gScenShellDir + "Ce\\");
    EXPECT_EQ(model.gCampaign.gCampaignsDir, model.gDataDir + "Campaigns\\");
    EXPECT_EQ(captions(w), (std::vector<std::string>{"DRAFT", "NIGHTFALL"}));
    EXPECT_EQ(twips::top(w.lblCampName[1]), 1455);
    EXPECT_EQ(twips::top(w.lblCampName[2]), 1725);
    EXPECT_EQ(w.lblCampName[1].parentWidget(), w.picBackground);
    EXPECT_EQ(w.txtMediaFile->parentWidget(), &w) << "the media box stays on the window";
    EXPECT_TRUE(w.txtMediaFile->isEnabled()) << "as designed at the first load";
    EXPECT_EQ(w.picSave->parentWidget(), w.picBackground);
    expectBrowseState(w);
}

TEST_F(CampaignListTest, AClickOnARowHighlightsItAndOffersEditAndDelete) {
    FrmCmpgn& w = openList();
    w.txtMediaFile->setText(QStringLiteral("kept"));
    click(w.lblCampName[2]);
    EXPECT_EQ(model.gCampaign.gSelCampIdx, 2);
    EXPECT_EQ(ui::backColor(w.lblCampName[2]), QColor(ui::SelRowBackColor));
    EXPECT_EQ(ui::backColor(w.lblCampName[1]), QColor(ui::RowBackColor));
    EXPECT_TRUE(w.picEdit->isEnabled());
    EXPECT_TRUE(w.picDelete->isEnabled());
    EXPECT_TRUE(paints(*w.picEdit, Face::Normal));
    EXPECT_TRUE(paints(*w.picDelete, Face::Normal));
    EXPECT_FALSE(w.picCancel->isEnabled());
    EXPECT_TRUE(w.lblCreating->isHidden());

    click(w.lblCampName[1]);
    EXPECT_EQ(model.gCampaign.gSelCampIdx, 1);
    EXPECT_EQ(ui::backColor(w.lblCampName[1]), QColor(ui::SelRowBackColor));
    EXPECT_EQ(ui::backColor(w.lblCampName[2]), QColor(ui::RowBackColor));
    EXPECT_EQ(w.txtMediaFile->text(), QStringLiteral("kept"));
}

TEST_F(CampaignListTest, ListsEveryFileOfTheFolderByItsNameBeforeTheFirstDot) {
    for (const char* name : {"A.B.txt", "NOTES.doc", "README", "ZED.txt"}) {
        game.write(std::string(kCampaigns) + name, "");
    }
    FrmCmpgn& w = openList();
    EXPECT_EQ(captions(w),
              (std::vector<std::string>{"A", "DRAFT", "NIGHTFALL", "NOTES", "README", "ZED"}));
}

TEST_F(CampaignListTest, NineRowsAreInViewAndTheArrowsBringTheRestIn) {
    for (int i = 1; i <= 8; ++i) {
        game.write(std::string(kCampaigns) + "C" + std::to_string(i) + ".txt", "");
    }
    FrmCmpgn& w = openList();
    ASSERT_EQ(w.lblCampName.ubound(), 10);
    EXPECT_EQ(shownRows(w), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(twips::top(w.lblCampName[10]), 3885);
    click(*w.picScenLstDown);
    EXPECT_EQ(shownRows(w), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    click(*w.picScenLstDown);
    EXPECT_EQ(shownRows(w), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})) << "at the end";
    click(*w.picScenLstUp);
    EXPECT_EQ(shownRows(w), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CampaignListTest, AMissingCampaignFolderGivesAnEmptyList) {
    std::filesystem::remove_all(game.path() / "ScenShell/Data/Campaigns");
    FrmCmpgn& w = openList();
    EXPECT_EQ(w.lblCampName.ubound(), 0);
    expectBrowseState(w);
}

}  // namespace
}  // namespace vh::testing
