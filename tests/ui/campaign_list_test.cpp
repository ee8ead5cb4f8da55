// The campaign list on a copy of the demo game, driven by the mouse and the keyboard.
#include "campaign/frm_cmpgn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "campaign/frm_cmpgn1.h"
#include "campaign/frm_new_camp.h"
#include "data/fsys.h"
#include "data/map_list.h"
#include "data/ui_texts.h"
#include "demo_game_copy.h"
#include "entities/frm_entities.h"
#include "list_input.h"
#include "scenario/frm_kmv.h"
#include "support/unprivileged.h"
#include "test_window.h"
#include "ui/bitmap.h"
#include "ui/combo.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "ui/paged_row_list.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

using ui::Face;

// The editor's campaign folder, relative to the root of the game copy and written with forward
// slashes for the copy's write, read and exists calls; the list's messages name the same folder
// with backslashes.
constexpr const char* kCampaigns = "ScenShell/Data/Campaigns/";
constexpr const char* kGameCampaigns = "Campaigns/";
// The editor's file of a campaign whose tables hold only an empty start record.
constexpr const char* kEmptyStartRecord = "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"\",\"\",\"\",0\r\n";

// The button holds exactly the bitmap of the face, pixel for pixel.
::testing::AssertionResult paints(const ui::PictureButton& button, Face face) {
    // The face path is resolved by the button itself, so this compares against the file the button
    // would load for that face.
    const std::string path = button.facePath(face);
    const auto bitmap = ui::loadBitmap(path);
    // A face whose bitmap cannot be loaded counts as a failure with its path, rather than as a
    // comparison against an empty image.
    if (!bitmap) {
        return ::testing::AssertionFailure() << "no bitmap " << path;
    }
    // Both images are converted to RGB32 so that a difference in pixel format alone, such as an
    // alpha channel or an indexed palette, does not count as a different picture.
    const QImage shown = button.picture().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown != bitmap->toImage().convertToFormat(QImage::Format_RGB32)) {
        return ::testing::AssertionFailure()
               << button.objectName().toStdString() << " does not show " << path;
    }
    return ::testing::AssertionSuccess();
}

// Fixture for every list test: each test starts from a fresh copy of the demo game and a model
// whose map list is already read. The using declarations make the window helpers public, so the
// free functions and lambdas of the decision cases can call them through a CampaignListTest
// reference or as CampaignListTest::click.
class CampaignListTest : public WindowTest {
  public:
    using WindowTest::click;
    using WindowTest::forms;
    using WindowTest::game;
    using WindowTest::messages;
    using WindowTest::model;

    // The game files are copied before the maps are read, because the map list is read from that
    // copy.
    CampaignListTest() {
        copyDemoGame(game);
        vh::sGetMaps(model);  // the map list, as the main window's start-up reads it
    }

    // Every test opens the list through here, so it is shown and active before the first click or
    // key event is sent to it.
    FrmCmpgn& openList() {
        FrmCmpgn& w = forms.get<FrmCmpgn>();
        showActive(w);
        return w;
    }

    // The campaign row of the caption; 0 when there is none.
    static int rowOf(const FrmCmpgn& w, std::string_view caption) {
        for (int i = 1; i <= w.lblCampName.ubound(); ++i) {
            if (w.lblCampName.exists(i) && w.lblCampName[i].caption() == caption) {
                return i;
            }
        }
        return 0;
    }
    // If no row has the caption, the fatal assertion ends only this helper; a caller such as
    // editCampaign still goes on to its next click, and the test is already marked failed.
    static void clickRow(const FrmCmpgn& w, std::string_view caption) {
        const int row = rowOf(w, caption);
        ASSERT_NE(row, 0) << caption;
        click(w.lblCampName[row]);
    }
    // Edit of the campaign, as the user opens it: its row, then Edit.
    static void editCampaign(const FrmCmpgn& w, std::string_view caption) {
        clickRow(w, caption);
        click(*w.picEdit);
    }

    // Types into the widget that holds the keyboard focus, one character at a time.
    static void type(const QString& text) {
        // The target is whatever has the focus when this is called, so the caller must give the
        // intended box the focus first.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused, &press);
        }
    }
    // The text goes through the system clipboard, and Ctrl+V goes to the focused widget's window,
    // so the widget's own paste handling runs. The clipboard keeps the text afterwards.
    static void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused->window()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    }

    // New, then the name typed into the dialog and OK, as the user does it. The dialog, while it
    // is still open.
    FrmNewCamp* newCampaign(const FrmCmpgn& w, const QString& name) {
        click(*w.picNew);
        FrmNewCamp* dialog = forms.ifLoaded<FrmNewCamp>();
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(waitActive(*dialog));
        // The list must be disabled while the dialog is up, so a click on the list cannot act on
        // it behind the dialog.
        EXPECT_FALSE(w.isEnabled()) << "the list waits under the dialog";
        moveTo(*dialog->Picture1, {5, 5});  // the focus goes to the name box
        type(name);
        click(*dialog->picOK);
        // Null here means the dialog accepted the name and unloaded; a non-null dialog means it
        // refused the name and stayed open, which the decision cases check.
        return forms.ifLoaded<FrmNewCamp>();
    }

    // The list's Next, then Main on the entry screen it opened.
    void nextAndMain(const FrmCmpgn& w) {
        click(*w.picNext);
        FrmCmpgn1* screen = forms.ifLoaded<FrmCmpgn1>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        click(*screen->picMain);
        // Runs the pending deferred deletes so the closed entry screen is destroyed before the
        // test goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The lines of a file, without their CR LF.
    static std::vector<std::string> fileLines(const std::string& bytes) {
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < bytes.size();) {
            // When no CR LF is left, end is npos, so substr takes the rest of the bytes and the
            // next step sets at to the size, which ends the loop.
            const std::size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end == std::string::npos ? bytes.size() : end + 2;
        }
        return lines;
    }

    // Only the main texts of the shown messages, in the order they were shown; their details are
    // left out.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> out;
        for (const auto& shown : messages.shown) {
            out.push_back(shown.text);
        }
        return out;
    }

    // The captions of the campaign rows, and which of them are shown.
    static std::vector<std::string> captions(const FrmCmpgn& w) {
        std::vector<std::string> out;
        for (int i = 1; i <= w.lblCampName.ubound(); ++i) {
            out.push_back(w.lblCampName[i].caption());
        }
        return out;
    }
    // Indices of the rows that are not hidden, which is the part of the list the scroll arrows
    // have brought into view.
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

    // Edit or create mode: one disabled, highlighted row of the campaign, the mode label, the
    // start choice open, Cancel on and New off; Edit and Delete off.
    static void expectMode(const FrmCmpgn& w, std::string_view campaign,
                           std::string_view modeText) {
        ASSERT_EQ(w.lblCampName.ubound(), 1);
        const ui::Label& row = w.lblCampName[1];
        EXPECT_EQ(row.caption(), campaign);
        EXPECT_FALSE(row.isHidden());
        EXPECT_FALSE(row.isEnabled());
        // The fixed top differs from the first row's top in browse state, so the row is moved when
        // the mode begins.
        EXPECT_EQ(twips::top(row), 2760);
        EXPECT_EQ(ui::backColor(row), QColor(ui::SelRowBackColor));
        EXPECT_FALSE(w.lblCreating->isHidden());
        EXPECT_EQ(w.lblCreating->caption(), modeText);
        for (const QWidget* c : std::initializer_list<const QWidget*>{
                 w.cmbMapList, w.cmbScenList, w.txtMediaFile, w.picNext, w.picCancel}) {
            EXPECT_TRUE(c->isEnabled()) << c->metaObject()->className();
        }
        EXPECT_TRUE(paints(*w.picCancel, Face::Normal));
        for (const ui::PictureButton* b : {w.picNew, w.picEdit, w.picDelete}) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_TRUE(paints(*b, Face::Disabled));
        }
    }
};

TEST_F(CampaignListTest, OpensOnItsBackgroundWithTheDemoCampaignsInBrowseState) {
    FrmCmpgn& w = openList();
    // The window is one pixel wider and taller than its 800 by 600 background picture.
    EXPECT_EQ(w.size(), QSize(801, 601));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.picBackground->size(), QSize(800, 600)) << "sized to its picture";
    // Both folders are built from the model's base folders and end with a backslash, so file names
    // can be appended to them directly.
    EXPECT_EQ(model.gCampaign.gCeArtDir, model.gScenShellDir + "Ce\\");
    EXPECT_EQ(model.gCampaign.gCampaignsDir, model.gDataDir + "Campaigns\\");
    EXPECT_EQ(captions(w), (std::vector<std::string>{"DRAFT", "NIGHTFALL"}));
    // The row pitch is 1725 − 1455 = 270 twips, which other tests use: row n has its top at 1455 +
    // (n − 1) × 270.
    EXPECT_EQ(twips::top(w.lblCampName[1]), 1455);
    EXPECT_EQ(twips::top(w.lblCampName[2]), 1725);
    // The rows lie on the background picture, while the media box is a child of the window itself.
    EXPECT_EQ(w.lblCampName[1].parentWidget(), w.picBackground);
    EXPECT_EQ(w.txtMediaFile->parentWidget(), &w) << "the media box stays on the window";
    EXPECT_TRUE(w.txtMediaFile->isEnabled()) << "as designed at the first load";
    EXPECT_EQ(w.picSave->parentWidget(), w.picBackground);
    expectBrowseState(w);
}

// A row click stores its index in gSelCampIdx and moves the highlight. It does not touch the media
// box: the text set before the clicks is still there after them.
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

// Any file in the folder is listed, whatever its extension, under the part of its name before the
// first dot. For example, A.B.txt gives A and README, which has no dot, gives README. The captions
// come out sorted with the demo's DRAFT and NIGHTFALL.
TEST_F(CampaignListTest, ListsEveryFileOfTheFolderByItsNameBeforeTheFirstDot) {
    for (const char* name : {"A.B.txt", "NOTES.doc", "README", "ZED.txt"}) {
        game.write(std::string(kCampaigns) + name, "");
    }
    FrmCmpgn& w = openList();
    EXPECT_EQ(captions(w),
              (std::vector<std::string>{"A", "DRAFT", "NIGHTFALL", "NOTES", "README", "ZED"}));
}

// A file whose name begins with "." names no campaign: only an extension, a hidden file, a save's
// temporary file.
TEST_F(CampaignListTest, FilesWithoutANameBeforeTheirFirstDotAreNotListed) {
    // Each of these names has nothing before its first dot, so only ZED is added to the two demo
    // campaigns.
    for (const char* name : {".txt", ".hidden.txt", ".NIGHTFALL.txt.tmp4242-0", "ZED.txt"}) {
        game.write(std::string(kCampaigns) + name, "");
    }
    FrmCmpgn& w = openList();
    EXPECT_EQ(captions(w), (std::vector<std::string>{"DRAFT", "NIGHTFALL", "ZED"}));
}

// Edit of a campaign whose file the user may not read says so, with the system's reason; only a
// file that is not there is reported as not found. Run as a user without root's rights.
TEST_F(CampaignListTest, EditOfAFileThatMayNotBeReadSaysWhy) {
    using std::filesystem::perms;
    // The game root is opened to every user so an unprivileged process can reach it, while
    // SECRET.txt is made write-only for its owner, so that process cannot read it.
    setMode(game.path(), perms(0755));
    setMode(game.write(std::string(kCampaigns) + "SECRET.txt", kEmptyStartRecord), perms(0200));
    FrmCmpgn& w = openList();
    // The lambda's code is 0 when the single message reports a read error with the system's text
    // for EACCES and the file's path, and the campaign was not opened. An empty result means no
    // unprivileged user was available, and the test is skipped.
    const auto result = runUnprivileged([&] {
        // The toolkit paints on threads that a child process does not have: nothing is painted.
        w.setUpdatesEnabled(false);
        editCampaign(w, "SECRET");
        if (messages.shown.size() != 1) {
            return 1;
        }
        // The text and details are joined so that each expected part may be found in either of
        // them.
        const std::string said = messages.shown[0].text + "\n" + messages.shown[0].details;
        const auto says = [&said](std::string_view part) {
            return said.find(part) != std::string::npos;
        };
        if (says("not found") || !says("cannot be read") || !says(std::strerror(EACCES)) ||
            !says("ScenShell\\Data\\Campaigns\\SECRET.txt")) {
            return 2;
        }
        return model.gCampaign.gEditingCampaign ? 3 : 0;
    });
    if (!result) {
        GTEST_SKIP() << "no user without root's rights over files can be had here";
    }
    EXPECT_EQ(*result, 0) << "1: no message or several, 2: another text, 3: opened";
}

// Eight added files and the two demo campaigns make ten rows, one more than the nine in view. Row
// 10 is laid out at 1455 + 9 × 270 = 3885 twips, even though it is hidden.
TEST_F(CampaignListTest, NineRowsAreInViewAndTheArrowsBringTheRestIn) {
    for (int i = 1; i <= 8; ++i) {
        game.write(std::string(kCampaigns) + "C" + std::to_string(i) + ".txt", "");
    }
    FrmCmpgn& w = openList();
    ASSERT_EQ(w.lblCampName.ubound(), 10);
    EXPECT_EQ(shownRows(w), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(twips::top(w.lblCampName[10]), 3885);
    // Down moves the view by one row. A second Down at the end changes nothing, and Up moves back
    // by one.
    click(*w.picScenLstDown);
    EXPECT_EQ(shownRows(w), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    click(*w.picScenLstDown);
    EXPECT_EQ(shownRows(w), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})) << "at the end";
    click(*w.picScenLstUp);
    EXPECT_EQ(shownRows(w), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// With the folder gone, the list has no rows at all and still opens in the normal browse state.
TEST_F(CampaignListTest, AMissingCampaignFolderGivesAnEmptyList) {
    std::filesystem::remove_all(game.path() / "ScenShell/Data/Campaigns");
    FrmCmpgn& w = openList();
    EXPECT_EQ(w.lblCampName.ubound(), 0);
    expectBrowseState(w);
}

// --- The start lists

const std::vector<std::string> kBankScenarios = {
    "ALARM",   "ARMORED CAR", "BACKDOOR", "DOUBLE CROSS", "GETAWAY", "LOBBY",
    "MANAGER", "NIGHT SHIFT", "ROOFTOP",  "SAFE DEPOSIT", "TELLERS", "VAULT"};

// Only maps with at least one scenario are offered, and the first map and its first scenario are
// shown at the start.
TEST_F(CampaignListTest, TheStartListsOfferTheMapsThatHaveScenariosAndTheirScenariosSorted) {
    FrmCmpgn& w = openList();
    EXPECT_EQ(itemsOf(*w.cmbMapList), (std::vector<std::string>{"Bank", "Harbor", "Warehouse"}))
        << "Embassy has no scenario";
    EXPECT_EQ(w.cmbMapList->text(), "Bank");
    EXPECT_EQ(itemsOf(*w.cmbScenList), kBankScenarios);
    EXPECT_EQ(w.cmbScenList->text(), "ALARM");

    // Edit opens the campaign on its start map and scenario; the user may choose another map.
    game.write(std::string(kCampaigns) + "HARBOR RUN.txt",
               "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"\",\"Harbor\",\"DOCKSIDE\",1\r\n");
    // The list reads the folder when it opens, so it is quit and the deferred delete is run; this
    // way openList builds a new list that sees HARBOR RUN.
    click(*w.picQuit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmCmpgn& again = openList();
    // The start record names Harbor and DOCKSIDE, so Edit selects that map and fills the scenario
    // list with Harbor's scenarios only.
    editCampaign(again, "HARBOR RUN");
    EXPECT_EQ(again.cmbMapList->text(), "Harbor");
    EXPECT_EQ(itemsOf(*again.cmbScenList), (std::vector<std::string>{"DOCKSIDE"}));
    EXPECT_EQ(again.cmbScenList->text(), "DOCKSIDE");
    // showIndex changes only the shown item; emitting activated stands for the user's pick and
    // refills the scenario list. Index 2 is Warehouse, whose only scenario is STOCKROOM.
    again.cmbMapList->showIndex(2);
    emit again.cmbMapList->activated(2);  // the user's choice
    EXPECT_EQ(itemsOf(*again.cmbScenList), (std::vector<std::string>{"STOCKROOM"}));
    EXPECT_EQ(again.cmbScenList->text(), "STOCKROOM");
}

TEST_F(CampaignListTest, AScenarioIsListedOnceUnderEachMapItNamesExactly) {
    // The scenario folder is rebuilt so that only these four files define which maps appear.
    std::filesystem::remove_all(game.path() / "Scenarios");
    game.write("Scenarios/TWICE.kmv", "\tMapName\tHarbor\r\n\tMapName\tHarbor\r\n");
    game.write("Scenarios/ZZ_TWICE.kmv", "\tMapName\tHarbor\r\n");  // also listed as TWICE
    game.write("Scenarios/both.kmv", "\tMapName\tWarehouse\r\n\tMAPNAME\tHarbor\r\n");
    game.write("Scenarios/lower.kmv", "\tMapName\tbank\r\n");  // not the map Bank
    FrmCmpgn& w = openList();
    EXPECT_EQ(itemsOf(*w.cmbMapList), (std::vector<std::string>{"Harbor", "Warehouse"}));
    // Harbor comes first, so its scenarios are shown. TWICE appears once despite naming Harbor
    // twice, and both.kmv is listed under Harbor through its upper-case key, while lower.kmv's
    // bank matches no map. Lower-case both sorts before TWICE, which a plain byte order would not
    // do.
    EXPECT_EQ(itemsOf(*w.cmbScenList), (std::vector<std::string>{"both", "TWICE", "TWICE"}));
}

// --- The user's paths

TEST_F(CampaignListTest, TheMainWindowsCampaignLeadsToTheListAndQuitBack) {
    // The entities form is loaded beside the main window so the test can show that opening the
    // campaign list unloads it too.
    FrmKMV& main = forms.get<FrmKMV>();
    showActive(main);
    forms.get<FrmEntities>();  // loaded hidden beside the main window
    click(*main.picCampaign);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(forms.ifLoaded<FrmKMV>(), nullptr);
    EXPECT_EQ(forms.ifLoaded<FrmEntities>(), nullptr);
    FrmCmpgn* list = forms.ifLoaded<FrmCmpgn>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"DRAFT", "NIGHTFALL"}));
    EXPECT_EQ(itemsOf(*list->cmbMapList),
              (std::vector<std::string>{"Bank", "Harbor", "Warehouse"}));
    EXPECT_EQ(itemsOf(*list->cmbScenList), kBankScenarios);
    expectBrowseState(*list);

    // Quit with no edit under way asks nothing and loads the main window again.
    click(*list->picQuit);
    EXPECT_TRUE(messages.shown.empty()) << "nothing to save";
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn>(), nullptr);
    FrmKMV* again = forms.ifLoaded<FrmKMV>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(CampaignListTest, NewNamesACampaignWhoseEmptyFileTheListThenEditsInCreateMode) {
    FrmCmpgn& w = openList();
    // Selecting a row first shows that New does not keep Edit or Delete enabled for that row.
    clickRow(w, "NIGHTFALL");  // a row clicked before New leaves nothing enabled that names it
    // A row left in the tables from an earlier campaign; New must clear it, as the last check
    // shows.
    model.gCampRows.row(12, 1).Map = "LEFT OVER";
    EXPECT_EQ(newCampaign(w, QStringLiteral("tide")), nullptr) << "the dialog closed";
    EXPECT_TRUE(messages.shown.empty());
    // The typed name tide is stored in upper case, as both the file name and the caption, and the
    // file is created empty.
    ASSERT_TRUE(game.exists(std::string(kCampaigns) + "TIDE.txt"));
    EXPECT_EQ(game.read(std::string(kCampaigns) + "TIDE.txt"), "");
    EXPECT_TRUE(w.isEnabled());
    expectMode(w, "TIDE", gStrCreateMode);
    // Save stays off in create mode, unlike in edit mode.
    EXPECT_FALSE(w.picSave->isEnabled());
    EXPECT_EQ(model.gCampaign.gCampaignName, "TIDE");
    EXPECT_TRUE(model.gCampaign.gEditingCampaign);
    EXPECT_TRUE(model.gCampRows.empty()) << "a new campaign starts from empty tables";
}

// Edit fills the media box from the start record. After Cancel, New must not carry that text into
// the new campaign.
TEST_F(CampaignListTest, NewAfterEditStartsWithAnEmptyMediaBox) {
    FrmCmpgn& w = openList();
    editCampaign(w, "NIGHTFALL");
    ASSERT_EQ(w.txtMediaFile->text1252(), "intro");
    click(*w.picCancel);
    EXPECT_EQ(newCampaign(w, QStringLiteral("tide")), nullptr);
    expectMode(w, "TIDE", gStrCreateMode);
    EXPECT_EQ(w.txtMediaFile->text1252(), "");
    nextAndMain(w);
    // After Next and Main, the entry screen has written the new start record at (0, 0), and its
    // media text is the box's empty text.
    EXPECT_EQ(model.gCampRows.get(0, 0).Media, "") << "the new start record";
}

TEST_F(CampaignListTest, EditThenSaveWritesBothFilesAsTheyWereAndReturnsToBrowseState) {
    // The demo's files as copied, kept to compare with what an unchanged save writes.
    const std::string text = game.read(std::string(kCampaigns) + "NIGHTFALL.txt");
    const std::string dat = game.read(std::string(kGameCampaigns) + "NIGHTFALL.dat");
    ASSERT_FALSE(text.empty());
    ASSERT_FALSE(dat.empty());
    FrmCmpgn& w = openList();
    editCampaign(w, "NIGHTFALL");
    expectMode(w, "NIGHTFALL", gStrEditMode);
    // The disabled New keeps its disabled face when the pointer passes over it and leaves.
    moveTo(*w.picNew, {5, 5});
    moveTo(*w.picBackground, {5, 5});
    EXPECT_TRUE(paints(*w.picNew, Face::Disabled));
    EXPECT_TRUE(w.picSave->isEnabled());
    EXPECT_TRUE(paints(*w.picSave, Face::Normal));
    EXPECT_EQ(w.txtMediaFile->text(), QStringLiteral("intro"));
    EXPECT_EQ(model.gCampaign.gCampaignName, "NIGHTFALL");
    EXPECT_TRUE(model.gCampaign.gEditingCampaign);

    // The game's file is overwritten first, so getting the demo bytes back shows that Save rewrote
    // it from the tables.
    game.write(std::string(kGameCampaigns) + "NIGHTFALL.dat", "changed");
    click(*w.picSave);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(game.read(std::string(kCampaigns) + "NIGHTFALL.txt"), text);
    EXPECT_EQ(game.read(std::string(kGameCampaigns) + "NIGHTFALL.dat"), dat);
    EXPECT_EQ(captions(w), (std::vector<std::string>{"DRAFT", "NIGHTFALL"}));
    expectBrowseState(w);
    // A save ends the edit: the tables are cleared, the campaign name is emptied and the campaigns
    // folder is set again, but the media box keeps its text and its enabled state.
    EXPECT_TRUE(model.gCampRows.empty());
    EXPECT_FALSE(model.gCampaign.gEditingCampaign);
    EXPECT_EQ(model.gCampaign.gCampaignName, "");
    EXPECT_EQ(model.gCampaign.gCampaignsDir, model.gDataDir + "Campaigns\\") << "set again";
    EXPECT_TRUE(w.txtMediaFile->isEnabled()) << "the media box keeps its state and text";
    EXPECT_EQ(w.txtMediaFile->text(), QStringLiteral("intro"));

    // Save keeps its disabled face when the pointer leaves it; that loss of focus spends the
    // flag.
    EXPECT_TRUE(model.gCampaign.gJustSaved);
    moveTo(*w.picBackground, {5, 5});
    EXPECT_TRUE(paints(*w.picSave, Face::Disabled));
    EXPECT_FALSE(model.gCampaign.gJustSaved);
}

// The game's file cannot be put in place after the editor's file was: the editor's file gets its
// old bytes back, so both files are as they were, as the message says.
TEST_F(CampaignListTest, ASaveWhoseSecondFileFailsLeavesBothOldFilesByteForByte) {
    const std::string text = game.read(std::string(kCampaigns) + "NIGHTFALL.txt");
    const std::string dat = game.read(std::string(kGameCampaigns) + "NIGHTFALL.dat");
    // A save would drop this trailing blank line, so getting it back shows that the old bytes were
    // restored rather than rewritten.
    const std::string oldText = text + "\r\n";  // a blank line, which a save leaves out
    const std::string oldDat = "the game's old file\r\n";
    game.write(std::string(kCampaigns) + "NIGHTFALL.txt", oldText);
    game.write(std::string(kGameCampaigns) + "NIGHTFALL.dat", oldDat);
    FrmCmpgn& w = openList();
    editCampaign(w, "NIGHTFALL");
    // The scope guard clears the seam even if an assertion ends the test early, so later tests
    // save normally.
    const auto noSeam = qScopeGuard([] { fsys::setSaveSeam({}); });
    // The seam fails only the rename of file index 1, the game's .dat, with EIO. Every other step
    // goes ahead, so the editor's file has already been put in place when the failure comes.
    fsys::setSaveSeam([](fsys::SaveStep step, std::size_t file) {
        return step == fsys::SaveStep::Rename && file == 1 ? EIO : 0;
    });
    click(*w.picSave);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].details.find(std::strerror(EIO)), std::string::npos);
    EXPECT_NE(messages.shown[0].details.find("Campaigns\\NIGHTFALL.dat"), std::string::npos);
    EXPECT_EQ(game.read(std::string(kCampaigns) + "NIGHTFALL.txt"), oldText);
    EXPECT_EQ(game.read(std::string(kGameCampaigns) + "NIGHTFALL.dat"), oldDat);
    // After the failure, the edit mode and Save stay as they were, so the user can try again.
    expectMode(w, "NIGHTFALL", gStrEditMode);
    EXPECT_TRUE(w.picSave->isEnabled()) << "the campaign can be saved again";

    // With the seam cleared, the same Save succeeds without a new message, since the count stays
    // at one. It writes the normal files, so the blank line is now gone.
    fsys::setSaveSeam({});
    click(*w.picSave);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(game.read(std::string(kCampaigns) + "NIGHTFALL.txt"), text);
    EXPECT_EQ(game.read(std::string(kGameCampaigns) + "NIGHTFALL.dat"), dat);
    EXPECT_EQ(captions(w), (std::vector<std::string>{"DRAFT", "NIGHTFALL"}));
}

// Delete removes the campaign's .txt and .dat, leaves the other campaign alone and reloads the
// list in browse state.
TEST_F(CampaignListTest, DeleteRemovesBothFilesOfTheCampaignAndNothingElse) {
    FrmCmpgn& w = openList();
    clickRow(w, "NIGHTFALL");
    click(*w.picDelete);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(game.exists(std::string(kCampaigns) + "NIGHTFALL.txt"));
    EXPECT_FALSE(game.exists(std::string(kGameCampaigns) + "NIGHTFALL.dat"));
    EXPECT_TRUE(game.exists(std::string(kCampaigns) + "DRAFT.txt"));
    EXPECT_EQ(captions(w), (std::vector<std::string>{"DRAFT"}));
    expectBrowseState(w);
}

// A press on Edit, Delete or Save dragged off the button and released away is cancelled: every
// button stays as it was, no mode changes, no file is written or removed.
TEST_F(CampaignListTest, AButtonPressedAndReleasedAwayIsCancelled) {
    // Each case names a button through a pointer to a FrmCmpgn member. editing says whether the
    // case needs edit mode first, since Save is only on while editing.
    struct Case {
        const char* what;
        ui::PictureButton* FrmCmpgn::*button;
        bool editing;
    };
    const Case cases[] = {
        {"Edit", &FrmCmpgn::picEdit, false},
        {"Delete", &FrmCmpgn::picDelete, false},
        {"Save", &FrmCmpgn::picSave, true},
    };
    const std::string text = std::string(kCampaigns) + "NIGHTFALL.txt";
    const std::string dat = std::string(kGameCampaigns) + "NIGHTFALL.dat";
    // The .dat is changed before any press, so a save that ran by mistake would show up as
    // rewritten bytes.
    game.write(dat, "changed");
    const std::string textBytes = game.read(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrmCmpgn& w = openList();
        if (c.editing) {
            editCampaign(w, "NIGHTFALL");
        } else {
            clickRow(w, "NIGHTFALL");
        }
        ui::PictureButton& button = *(w.*c.button);
        moveTo(button);
        // The face path and enabled state of all six command buttons, taken before the press and
        // again after the release.
        const auto buttons = [&w] {
            std::vector<std::pair<std::string, bool>> shown;
            for (const ui::PictureButton* b :
                 {w.picNew, w.picEdit, w.picDelete, w.picSave, w.picCancel, w.picQuit}) {
                shown.emplace_back(b->picturePath(), b->isEnabled());
            }
            return shown;
        };
        const auto before = buttons();
        // The mode label's visibility before the press, compared after the release to show that no
        // mode began or ended.
        const bool creating = w.lblCreating->isHidden();

        // The press lands on the button, but the drag and the release happen on the background at
        // (30, 30), away from the button.
        press(button);
        dragTo(*w.picBackground, {30, 30});
        release(*w.picBackground, Qt::LeftButton, {30, 30});
        EXPECT_EQ(buttons(), before);
        EXPECT_EQ(w.lblCreating->isHidden(), creating);
        EXPECT_EQ(model.gCampaign.gEditingCampaign, c.editing);
        EXPECT_EQ(game.read(text), textBytes);
        EXPECT_EQ(game.read(dat), "changed");
        EXPECT_TRUE(messages.shown.empty());
        // Every form is unloaded and deleted so that the next case opens a new list from scratch.
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CampaignListTest, QuitAsksWhileSaveIsEnabledAndSavesOnYes) {
    // Each round first removes the .dat, so whether it exists after Quit shows whether the Yes or
    // No answer saved the campaign.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        std::filesystem::remove(game.path() / kGameCampaigns / "NIGHTFALL.dat");
        messages.shown.clear();
        // The queued answer replies to the single save-session question that Quit asks while Save
        // is enabled.
        messages.answers = {yes};
        FrmCmpgn& w = openList();
        editCampaign(w, "NIGHTFALL");
        click(*w.picQuit);
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{std::string(gStrSaveSession)}));
        EXPECT_EQ(game.exists(std::string(kGameCampaigns) + "NIGHTFALL.dat"), yes);
        EXPECT_EQ(forms.ifLoaded<FrmCmpgn>(), nullptr) << "the list is unloaded";
        FrmKMV* main = forms.ifLoaded<FrmKMV>();
        ASSERT_NE(main, nullptr) << "Quit loads the main window anew";
        EXPECT_TRUE(main->isVisible());
        // The main window that Quit loaded is unloaded so the next round starts without it.
        forms.unload(*main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Cancel leaves edit mode, disables the media box and clears the editing flag, so Quit has nothing
// to ask about.
TEST_F(CampaignListTest, QuitAsksNothingAfterCancel) {
    FrmCmpgn& w = openList();
    editCampaign(w, "NIGHTFALL");
    click(*w.picCancel);
    expectBrowseState(w);
    EXPECT_FALSE(w.txtMediaFile->isEnabled());
    EXPECT_FALSE(model.gCampaign.gEditingCampaign);
    click(*w.picQuit);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(forms.ifLoaded<FrmCmpgn>(), nullptr);
}

// The media box is the start record's media text: Save, and Quit's Yes, write what it shows.
TEST_F(CampaignListTest, AMediaTextTypedAfterEditIsSavedBySaveAndByQuitsYes) {
    const std::string file = std::string(kCampaigns) + "NIGHTFALL.txt";
    const std::string text = game.read(file);
    const std::string startRecord =
        "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"intro\",\"Bank\",\"VAULT\",1\r\n";
    // rfind with a start position of 0 matches only at the beginning, so this checks that the file
    // begins with the start record holding intro.
    ASSERT_EQ(text.rfind(startRecord, 0), 0U);
    // The expected file is the original with intro replaced by outro in the start record and every
    // later line unchanged.
    const std::string expected =
        "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"outro\",\"Bank\",\"VAULT\",1\r\n" +
        text.substr(startRecord.size());
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Quit, Yes" : "Save");
        game.write(file, text);
        messages.shown.clear();
        messages.answers = {true};
        FrmCmpgn& w = openList();
        editCampaign(w, "NIGHTFALL");
        click(*w.txtMediaFile);
        // Ctrl+A selects the box's whole text, so the typed outro replaces intro instead of being
        // appended to it.
        QTest::keyClick(windowOf(*w.txtMediaFile), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("outro"));
        click(quit ? *w.picQuit : *w.picSave);
        EXPECT_EQ(shownTexts(), quit ? std::vector<std::string>{std::string(gStrSaveSession)}
                                     : std::vector<std::string>{});
        EXPECT_EQ(game.read(file), expected);
    }
}

// --- Tour: pictures of the list for a person to look at

TEST_F(CampaignListTest, Tour) {
    QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR));
    const auto save = [](QWidget& window, const char* name) {
        const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") +
                             QString::fromLatin1(name) + QStringLiteral(".png");
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    };
    // Nine added files and the two demo campaigns make eleven rows, more than the nine in view.
    for (int i = 1; i <= 9; ++i) {
        game.write(std::string(kCampaigns) + "OPERATION " + std::to_string(i) + ".txt", "");
    }
    FrmCmpgn& w = openList();
    clickRow(w, "NIGHTFALL");
    moveTo(*w.picEdit);
    save(w, "campaign_list_browse");

    click(*w.picNew);
    FrmNewCamp* dialog = forms.ifLoaded<FrmNewCamp>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    moveTo(*dialog->Picture1, {5, 5});
    type(QStringLiteral("tide"));
    // Grabbing the list does not capture the dialog, which is a separate window, so the dialog's
    // grab is painted onto the list's grab at the dialog's offset from the list.
    QPixmap shot = w.grab();
    {
        // The painter is kept in its own block so it ends before the pixmap is saved.
        QPainter painter(&shot);
        painter.drawPixmap(dialog->geometry().topLeft() - w.geometry().topLeft(), dialog->grab());
    }
    EXPECT_TRUE(shot.save(QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/campaign_list_new.png")));
    click(*dialog->picOK);
    save(w, "campaign_list_create");
    // Cancel ends create mode so that Edit can open NIGHTFALL for the last picture.
    click(*w.picCancel);

    editCampaign(w, "NIGHTFALL");
    moveTo(*w.picSave);
    save(w, "campaign_list_edit");
}

// --- What the list does where a plain reading would lose or damage something

struct DecisionCase {
    // The name is also the test's suffix and what PrintTo writes for the case.
    std::string name;
    // May be empty; Hold calls it only when it is set.
    std::function<void(CampaignListTest&)> fixture;  // before the list opens
    std::function<void(CampaignListTest&, FrmCmpgn&)> actions;
    std::vector<std::string> messages;  // every text shown, in order
    // Runs after the messages are compared and after the pointer has left the last button.
    std::function<void(CampaignListTest&, FrmCmpgn&)> expect;
    // Lets gtest print the case by its name instead of as raw bytes of the struct.
    friend void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.name; }
};

class CampaignListDecisions : public CampaignListTest,
                              public ::testing::WithParamInterface<DecisionCase> {};

// Each case runs in this order: fixture, then the list opens, then the actions, then the check of
// every shown text in order, then the check of the resulting state.
TEST_P(CampaignListDecisions, Hold) {
    const DecisionCase& c = GetParam();
    if (c.fixture) {
        c.fixture(*this);
    }
    FrmCmpgn& w = openList();
    c.actions(*this, w);
    EXPECT_EQ(shownTexts(), c.messages);
    // Leave handling such as spending gJustSaved runs before the expectations, so they see the
    // state the user would see.
    moveTo(*w.picBackground, {5, 5});  // the pointer leaves the last button, as the user's does
    c.expect(*this, w);
}

// The message of an action that failed for the cause.
std::string failed(const std::string& cause) {
    // Joins the cause and the text saying nothing was changed, with one space between them.
    return cause + " " + std::string(ui::kNothingChanged);
}

// A row of an earlier campaign, left in the tables: an Edit that fails must not touch it.
void leaveARow(CampaignListTest& t) {
    // Row (12, 1) is given a value that no demo campaign holds, so any clearing of the tables by a
    // failed Edit would show.
    t.model.gCampRows.row(12, 1).Map = "LEFT OVER";
}
// After a failed Edit, the left-over row is untouched, no campaign is open, the list again shows
// both demo campaigns and is back in browse state.
void expectFailedEdit(CampaignListTest& t, FrmCmpgn& w) {
    EXPECT_EQ(t.model.gCampRows.get(12, 1).Map, "LEFT OVER");
    EXPECT_EQ(t.model.gCampaign.gCampaignName, "");
    EXPECT_FALSE(t.model.gCampaign.gEditingCampaign);
    EXPECT_EQ(CampaignListTest::captions(w), (std::vector<std::string>{"DRAFT", "NIGHTFALL"}));
    CampaignListTest::expectBrowseState(w);
}

// A start chosen on the list and saved without Next: nothing written, the edit mode and Save
// kept, the start record as it was read.
void expectStartKept(CampaignListTest& t, FrmCmpgn& w) {
    for (const std::string& file : {std::string(kCampaigns) + "NIGHTFALL.txt",
                                    std::string(kGameCampaigns) + "NIGHTFALL.dat"}) {
        EXPECT_EQ(t.game.read(file), generatedDemoGame()->read(file)) << file;
    }
    CampaignListTest::expectMode(w, "NIGHTFALL", gStrEditMode);
    EXPECT_TRUE(w.picSave->isEnabled());
    EXPECT_EQ(t.model.gCampRows.get(0, 0).NextScen, "VAULT");
    EXPECT_EQ(t.model.gCampaign.gCampaignName, "NIGHTFALL");
}

// Each case below sets up a situation, acts as the user would, lists every message in order and
// checks that nothing was lost or damaged.
std::vector<DecisionCase> decisionCases() {
    return {
        {"ACancelledCampaignLeavesNothingInTheNext",
         nullptr,
         [](CampaignListTest& t, FrmCmpgn& w) {
             // NIGHTFALL is opened and cancelled before DRAFT is edited, so anything of NIGHTFALL
             // left in the tables would reach DRAFT's file.
             CampaignListTest::editCampaign(w, "NIGHTFALL");
             CampaignListTest::click(*w.picCancel);
             CampaignListTest::editCampaign(w, "DRAFT");
             t.nextAndMain(w);
             CampaignListTest::click(*w.picSave);
         },
         {},
         [](CampaignListTest& t, FrmCmpgn&) {
             // The start record and entry 1 (VAULT, ten rows) of DRAFT, nothing of NIGHTFALL.
             const std::vector<std::string> lines =
                 CampaignListTest::fileLines(t.game.read(std::string(kCampaigns) + "DRAFT.txt"));
             // DRAFT's saved file holds exactly its start record, which names Bank and VAULT,
             // followed by ten entry rows that each begin with entry 1, Bank and VAULT.
             ASSERT_EQ(lines.size(), 11U);
             EXPECT_EQ(lines[0], "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"\",\"Bank\",\"VAULT\",1");
             for (std::size_t i = 1; i < lines.size(); ++i) {
                 EXPECT_EQ(lines[i].rfind("1,\"Bank\",\"VAULT\",", 0), 0U) << lines[i];
             }
         }},
        {"AStartScenarioChangedWithoutNext",
         nullptr,
         [](CampaignListTest&, FrmCmpgn& w) {
             CampaignListTest::editCampaign(w, "NIGHTFALL");
             // Picks item 0 of the scenario list by clicking near its right edge, where the
             // drop-down opens. The start is changed only on the list, with no Next, so Save
             // refuses with kStartNeedsNext.
             chooseItem(*w.cmbScenList, 0, {w.cmbScenList->width() - 6, 12});
             ASSERT_EQ(w.cmbScenList->text(), "ALARM");
             CampaignListTest::click(*w.picSave);
         },
         {std::string(kStartNeedsNext)},
         expectStartKept},
        {"AStartMapChangedWithoutNextThenQuitYes",
         nullptr,
         [](CampaignListTest& t, FrmCmpgn& w) {
             CampaignListTest::editCampaign(w, "NIGHTFALL");
             // The map is changed without Next, and then Quit is answered Yes. The save this
             // triggers refuses as above, so Quit does not leave and the list stays loaded.
             chooseItem(*w.cmbMapList, 1);
             ASSERT_EQ(w.cmbMapList->text(), "Harbor");
             t.messages.answers = {true};
             CampaignListTest::click(*w.picQuit);
         },
         {std::string(gStrSaveSession), std::string(kStartNeedsNext)},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(t.forms.ifLoaded<FrmCmpgn>(), &w) << "the list stays";
             expectStartKept(t, w);
         }},
        {"AStartScenarioNoLongerListedThenSave",
         [](CampaignListTest& t) {
             // With VAULT's scenario file gone, the start record names a scenario that Bank no
             // longer lists, so the scenario list falls back to its first item, ALARM.
             std::filesystem::remove(t.game.path() / "Scenarios" / "VAULT.kmv");
         },
         [](CampaignListTest&, FrmCmpgn& w) {
             CampaignListTest::editCampaign(w, "NIGHTFALL");
             CampaignListTest::click(*w.picSave);
         },
         {goneScenariosMessage(kStartScenarioGoneLead, {{"Bank", "VAULT"}}, kStartScenarioGoneTail),
          std::string(kStartNeedsNext)},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(w.cmbMapList->text(), "Bank");
             EXPECT_EQ(w.cmbScenList->text(), "ALARM") << "the first in its place";
             expectStartKept(t, w);
         }},
        {"ACampaignNeverStartedSavedAtOnce",
         nullptr,
         [](CampaignListTest&, FrmCmpgn& w) {
             // DRAFT's file is empty, so it has no start record. Saving at once is refused, and
             // the file stays empty.
             CampaignListTest::editCampaign(w, "DRAFT");
             CampaignListTest::click(*w.picSave);
         },
         {std::string(kStartNeedsNext)},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(t.game.read(std::string(kCampaigns) + "DRAFT.txt"), "");
             CampaignListTest::expectMode(w, "DRAFT", gStrEditMode);
             EXPECT_TRUE(w.picSave->isEnabled());
         }},
        {"AMissingEditorsFile",
         leaveARow,
         [](CampaignListTest& t, FrmCmpgn& w) {
             // The file is removed after the list has read the folder, so the row is still there
             // when Edit is clicked, and Edit finds no file.
             std::filesystem::remove(t.game.path() / kCampaigns / "NIGHTFALL.txt");
             CampaignListTest::editCampaign(w, "NIGHTFALL");
         },
         {failed("The file ScenShell\\Data\\Campaigns\\NIGHTFALL.txt could not be found.")},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(t.model.gCampRows.get(12, 1).Map, "LEFT OVER");
             EXPECT_FALSE(t.model.gCampaign.gEditingCampaign);
             // The reload lists the folder as it is now.
             EXPECT_EQ(CampaignListTest::captions(w), (std::vector<std::string>{"DRAFT"}));
             CampaignListTest::expectBrowseState(w);
         }},
        {"AnEditorsFileThatDoesNotParse",
         [](CampaignListTest& t) {
             leaveARow(t);
             t.game.write(std::string(kCampaigns) + "NIGHTFALL.txt",
                          "0,\"\",\"\",\"\",0,0,#FALSE#,0,\"\",\"\",\"\",0\r\nx\r\n");
         },
         [](CampaignListTest&, FrmCmpgn& w) { CampaignListTest::editCampaign(w, "NIGHTFALL"); },
         {failed("Line 2 of ScenShell\\Data\\Campaigns\\NIGHTFALL.txt cannot be read: a campaign "
                 "record has 1 field instead of 12.")},
         expectFailedEdit},
        {"SaveWithoutTheGamesCampaignFolderThenQuitYes",
         [](CampaignListTest& t) { std::filesystem::remove_all(t.game.path() / "Campaigns"); },
         [](CampaignListTest& t, FrmCmpgn& w) {
             CampaignListTest::editCampaign(w, "NIGHTFALL");
             CampaignListTest::click(*w.picSave);
             // Save fails on the missing folder. Quit then asks, the Yes answer tries the same
             // save again, and that save fails the same way, so the list stays and no folder is
             // created.
             t.messages.answers = {true};
             CampaignListTest::click(*w.picQuit);
         },
         {failed("The folder Campaigns could not be found."), std::string(gStrSaveSession),
          failed("The folder Campaigns could not be found.")},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(t.forms.ifLoaded<FrmCmpgn>(), &w) << "the list stays";
             CampaignListTest::expectMode(w, "NIGHTFALL", gStrEditMode);
             EXPECT_TRUE(w.picSave->isEnabled());
             EXPECT_FALSE(t.model.gCampRows.empty()) << "nothing erased";
             EXPECT_EQ(t.model.gCampaign.gCampaignName, "NIGHTFALL");
             EXPECT_FALSE(t.game.exists("Campaigns"));
         }},
        {"ADoubleQuoteTypedOrPastedIntoTheMediaBox",
         nullptr,
         [](CampaignListTest&, FrmCmpgn& w) {
             CampaignListTest::editCampaign(w, "NIGHTFALL");
             CampaignListTest::click(*w.txtMediaFile);
             // The caret goes to the end of intro before the input, so the new characters are
             // appended.
             w.txtMediaFile->end(false);
             // Typed characters are taken one by one, so a"b adds only a and b. A pasted text that
             // holds a double quote is refused whole, while z is pasted: intro + ab + z gives
             // introabz.
             CampaignListTest::type(QStringLiteral("a\"b"));
             CampaignListTest::paste(QStringLiteral("q\"q"));
             CampaignListTest::paste(QStringLiteral("z"));
         },
         {},
         [](CampaignListTest&, FrmCmpgn& w) {
             EXPECT_EQ(w.txtMediaFile->text(), QStringLiteral("introabz"));
         }},
        {"DeleteOfARowListedFromAnotherKindOfFile",
         [](CampaignListTest& t) {
             // NOTES.doc is listed as NOTES, and a NOTES.dat sits in the game's folder. Delete of
             // that row removes neither file, shows no message and keeps the row.
             t.game.write(std::string(kCampaigns) + "NOTES.doc", "notes");
             t.game.write(std::string(kGameCampaigns) + "NOTES.dat", " 0 \r\n");
         },
         [](CampaignListTest&, FrmCmpgn& w) {
             CampaignListTest::clickRow(w, "NOTES");
             CampaignListTest::click(*w.picDelete);
         },
         {},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_TRUE(t.game.exists(std::string(kCampaigns) + "NOTES.doc"));
             EXPECT_TRUE(t.game.exists(std::string(kGameCampaigns) + "NOTES.dat"));
             EXPECT_NE(CampaignListTest::rowOf(w, "NOTES"), 0);
         }},
        {"ANameOfAGamesCampaignFile",
         [](CampaignListTest& t) {
             // The game's folder already holds Legacy.dat. The name legacy is refused with
             // gStrCampExists even though the case differs, and the dialog stays open with the
             // name still typed.
             t.game.write(std::string(kGameCampaigns) + "Legacy.dat", " 0 \r\n");
         },
         [](CampaignListTest& t, FrmCmpgn& w) {
             FrmNewCamp* dialog = t.newCampaign(w, QStringLiteral("legacy"));
             ASSERT_NE(dialog, nullptr) << "the dialog stays open";
             EXPECT_EQ(dialog->txtNewScenName->text(), QStringLiteral("legacy"));
             CampaignListTest::click(*dialog->picCancel);
         },
         {std::string(gStrCampExists)},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_FALSE(t.game.exists(std::string(kCampaigns) + "LEGACY.txt"));
             EXPECT_TRUE(w.isEnabled());
             CampaignListTest::expectBrowseState(w);
         }},
        {"TheDialogWithoutTheCampaignFolder",
         nullptr,
         [](CampaignListTest& t, FrmCmpgn& w) {
             // The editor's folder is removed while the list is open. OK then fails with the
             // folder's path, the dialog stays and the list stays disabled until Cancel.
             std::filesystem::remove_all(t.game.path() / "ScenShell/Data/Campaigns");
             FrmNewCamp* dialog = t.newCampaign(w, QStringLiteral("tide"));
             ASSERT_NE(dialog, nullptr) << "the dialog stays open";
             EXPECT_EQ(dialog->txtNewScenName->text(), QStringLiteral("tide"));
             EXPECT_FALSE(w.isEnabled());
             CampaignListTest::click(*dialog->picCancel);
         },
         {failed("The folder ScenShell\\Data\\Campaigns could not be found.")},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_FALSE(t.game.exists("ScenShell/Data/Campaigns"));
             EXPECT_EQ(t.model.gCampaign.gCampaignName, "");
             CampaignListTest::expectBrowseState(w);
         }},
        {"AFileWithoutAnExtension",
         [](CampaignListTest& t) { t.game.write(std::string(kCampaigns) + "README", "read me"); },
         [](CampaignListTest&, FrmCmpgn& w) {
             // Edit looks for README.txt, which does not exist, so the only message is the failed
             // Edit. The later Delete shows nothing and keeps the extensionless file and its row.
             CampaignListTest::editCampaign(w, "README");
             CampaignListTest::clickRow(w, "README");
             CampaignListTest::click(*w.picDelete);
         },
         {failed("The file ScenShell\\Data\\Campaigns\\README.txt could not be found.")},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(t.game.read(std::string(kCampaigns) + "README"), "read me");
             EXPECT_NE(CampaignListTest::rowOf(w, "README"), 0);
             CampaignListTest::expectBrowseState(w);
         }},
        {"ScenarioFilesNamingOnlyUnknownMapsThenNext",
         [](CampaignListTest& t) {
             // The only scenario names a map that is not in the map list, so no map has a scenario
             // and both start lists are empty. Next is then refused with gStrNeedScenario, and no
             // start record is created.
             std::filesystem::remove_all(t.game.path() / "Scenarios");
             t.game.write("Scenarios/LOST.kmv", "\tMapName\tNowhere\r\n");
         },
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_EQ(t.newCampaign(w, QStringLiteral("tide")), nullptr);
             EXPECT_EQ(w.cmbMapList->listCount(), 0);
             EXPECT_EQ(w.cmbScenList->listCount(), 0);
             CampaignListTest::expectMode(w, "TIDE", gStrCreateMode);
             CampaignListTest::click(*w.picNext);
         },
         {std::string(gStrNeedScenario)},
         [](CampaignListTest& t, FrmCmpgn& w) {
             EXPECT_TRUE(t.model.gCampRows.empty()) << "no start record";
             EXPECT_TRUE(w.isEnabled());
             EXPECT_EQ(w.lblCreating->caption(), gStrCreateMode);
             EXPECT_EQ(CampaignListTest::captions(w), (std::vector<std::string>{"TIDE"}));
         }}};
}

// gtest appends this name to the test's name, so every case name must be unique and made of
// letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<DecisionCase>& info) {
    return info.param.name;
}

// One Hold test is created for each entry of decisionCases, named by caseName.
INSTANTIATE_TEST_SUITE_P(Cases, CampaignListDecisions, ::testing::ValuesIn(decisionCases()),
                         caseName);

}  // namespace
}  // namespace vh::testing
