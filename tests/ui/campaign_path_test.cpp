// The campaign editor on the user's whole path, from the main window, on the demo game with three
// scenarios of its own: a new campaign named, its start chosen, its entries routed, locked,
// ranked and walked through, saved; opened again and saved unchanged; and opened in a new run of
// the program, whose entry numbers start again from the first.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "campaign/frm_cmpgn.h"
#include "campaign/frm_cmpgn1.h"
#include "campaign/frm_new_camp.h"
#include "list_input.h"
#include "main_window_fixture.h"
#include "ui/combo.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

// Where the editor keeps a campaign's two files, as the fixture spells the folders on disk.
constexpr const char* kTextFile = "scenshell/DATA/campaigns/RIDGE.txt";
constexpr const char* kGameFile = "campaigns/RIDGE.dat";

// A scenario file with its map line and an Objectives section of the lines (TAB-separated).
std::string scenarioBytes(const std::string& map, const std::vector<std::string>& objectives) {
    std::string bytes = "Mission_Info\r\n{\r\n\tMapName\t" + map + "\r\n}\r\nObjectives\r\n{\r\n";
    for (const std::string& line : objectives) {
        bytes += "\t" + line + "\r\n";
    }
    return bytes + "}\r\n";
}

class CampaignPathTest : public MainWindowTest {
  protected:
    // HEIST (Bank) has one objective line, its count written "02"; PIER (Harbor) and YARD
    // (Warehouse) have none. So the entries of the path take 4, 2 and 2 rows.
    CampaignPathTest() {
        writeScenario("HEIST.kmv", scenarioBytes("Bank", {"Hostage\tRescue\t02"}));
        writeScenario("PIER.kmv", scenarioBytes("Harbor", {}));
        writeScenario("YARD.kmv", scenarioBytes("Warehouse", {}));
    }

    // Campaign on the main window: the campaign list, active.
    static FrmCmpgn& campaignList(ui::WindowRegistry& registry, FrmKMV& main) {
        click(*main.picCampaign);
        FrmCmpgn* list = registry.ifLoaded<FrmCmpgn>();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(waitActive(*list));
        return *list;
    }
    // The row of the campaign clicked, then Edit.
    static void edit(FrmCmpgn& list, std::string_view campaign) {
        for (int i = 1; i <= list.lblCampName.ubound(); ++i) {
            if (list.lblCampName.exists(i) && list.lblCampName[i].caption() == campaign) {
                click(list.lblCampName[i]);
            }
        }
        click(*list.picEdit);
    }
    // The list's Next: the entry screen, shown.
    static FrmCmpgn1& next(ui::WindowRegistry& registry, FrmCmpgn& list) {
        click(*list.picNext);
        FrmCmpgn1* screen = registry.ifLoaded<FrmCmpgn1>();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return *screen;
    }
    // Main on the entry screen; the screen is gone and the list is back with Save.
    static void mainButton(ui::WindowRegistry& registry, FrmCmpgn1& screen, FrmCmpgn& list) {
        click(*screen.picMain);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(registry.ifLoaded<FrmCmpgn1>(), nullptr);
        EXPECT_TRUE(list.isEnabled());
        EXPECT_TRUE(list.picSave->isEnabled());
    }

    // What row r of the screen shows: map, scenario, priority.
    static std::vector<std::string> shown(const FrmCmpgn1& w, int r) {
        return {w.cmbMapList[r].text(), w.cmbScenList[r].text(), w.cmbPriority[r].text()};
    }
    static bool rowOpen(const FrmCmpgn1& w, int r) {
        return w.cmbMapList[r].isEnabled() && w.cmbPriority[r].isEnabled();
    }
};

TEST_F(CampaignPathTest, WholePath) {
    FrmKMV& main = start();
    FrmCmpgn& list = campaignList(forms, main);

    // New: the name typed in the dialog.
    click(*list.picNew);
    FrmNewCamp* dialog = forms.ifLoaded<FrmNewCamp>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    moveTo(*dialog->Picture1, {5, 5});  // the focus goes to the name box
    type(*dialog, "ridge");
    click(*dialog->picOK);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(forms.ifLoaded<FrmNewCamp>(), nullptr) << "the dialog closed";
    ASSERT_EQ(game.read(kTextFile), "");

    // The start: Bank, HEIST, and the campaign's media text.
    ASSERT_EQ(list.cmbMapList->text(), "Bank");
    // The media box covers the scenario list's top left corner: the list is opened at its arrow.
    chooseItem(*list.cmbScenList, 5, {list.cmbScenList->width() - 6, 12});
    ASSERT_EQ(list.cmbScenList->text(), "HEIST");
    click(*list.txtMediaFile);
    type(list, "dawn.avi");
    ASSERT_EQ(list.txtMediaFile->text1252(), "dawn.avi");

    FrmCmpgn1& w = next(forms, list);
    EXPECT_FALSE(list.isEnabled());
    EXPECT_EQ(w.lblScenarioName->caption(), "HEIST");
    ASSERT_EQ(w.frmObjective.ubound(), 4);
    EXPECT_EQ(w.frmObjective[3].caption(), "Rescue 2 Hostage---SUCCESSFUL");
    // First values: every route the first map and its first scenario, priorities in row order.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(shown(w, r), (std::vector<std::string>{"Bank", "ALARM", std::to_string(r)}));
        EXPECT_EQ(rowOpen(w, r), r <= 2) << r;
    }

    // Entry 1: row 1 to PIER on Harbor, row 2 the campaign lost, row 3 unlocked and to YARD on
    // Warehouse, row 4 left locked; rows 2 and 4 swap their priorities.
    chooseItem(w.cmbMapList[1], 1);
    ASSERT_EQ(itemsOf(w.cmbScenList[1]), (std::vector<std::string>{"DOCKSIDE", "PIER"}));
    chooseItem(w.cmbScenList[1], 1);
    chooseItem(w.cmbMapList[2], 4);
    ASSERT_EQ(w.cmbMapList[2].text(), "Campaign--Failure");
    EXPECT_FALSE(w.picNext[2]->isEnabled());
    click(w.picEnable[3]);
    ASSERT_TRUE(rowOpen(w, 3));
    chooseItem(w.cmbMapList[3], 2);
    ASSERT_EQ(itemsOf(w.cmbScenList[3]), (std::vector<std::string>{"STOCKROOM", "YARD"}));
    chooseItem(w.cmbScenList[3], 1);
    chooseItem(w.cmbPriority[2], 3);
    EXPECT_EQ(w.cmbPriority[2].text(), "4");
    EXPECT_EQ(w.cmbPriority[4].text(), "2");

    // Next on row 1: the new entry, its rows won and lost, their priorities swapped.
    click(*w.picNext[1]);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(w.lblMissionName->caption(), "Harbor");
    EXPECT_EQ(w.lblScenarioName->caption(), "PIER");
    ASSERT_EQ(w.frmObjective.ubound(), 2);
    chooseItem(w.cmbMapList[1], 3);
    ASSERT_EQ(w.cmbMapList[1].text(), "Campaign--Success");
    chooseItem(w.cmbMapList[2], 4);
    chooseItem(w.cmbPriority[1], 1);
    EXPECT_EQ(w.cmbPriority[2].text(), "1");

    // Back: entry 1 as it was stored.
    click(*w.picLastCampNum);
    EXPECT_EQ(w.lblScenarioName->caption(), "HEIST");
    ASSERT_EQ(w.frmObjective.ubound(), 4);
    EXPECT_EQ(shown(w, 1), (std::vector<std::string>{"Harbor", "PIER", "1"}));
    EXPECT_EQ(shown(w, 2), (std::vector<std::string>{"Campaign--Failure", "", "4"}));
    EXPECT_EQ(shown(w, 3), (std::vector<std::string>{"Warehouse", "YARD", "3"}));
    EXPECT_EQ(shown(w, 4), (std::vector<std::string>{"Bank", "ALARM", "2"}));
    EXPECT_TRUE(rowOpen(w, 3));
    EXPECT_TRUE(w.picNext[3]->isEnabled());
    EXPECT_FALSE(rowOpen(w, 4));
    EXPECT_FALSE(list.isEnabled());

    // Next on the unlocked row, then Main, then Save on the list.
    click(*w.picNext[3]);
    EXPECT_EQ(w.lblMissionName->caption(), "Warehouse");
    EXPECT_EQ(w.lblScenarioName->caption(), "YARD");
    mainButton(forms, w, list);
    click(*list.picSave);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(game.read(kTextFile), expectedFile("RIDGE.txt"));
    EXPECT_EQ(game.read(kGameFile), expectedFile("RIDGE.dat"));

    // Opened again and saved without a change: the same bytes.
    edit(list, "RIDGE");
    FrmCmpgn1& again = next(forms, list);
    EXPECT_EQ(shown(again, 2), (std::vector<std::string>{"Campaign--Failure", "", "4"}));
    mainButton(forms, again, list);
    click(*list.picSave);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(game.read(kTextFile), expectedFile("RIDGE.txt"));
    EXPECT_EQ(game.read(kGameFile), expectedFile("RIDGE.dat"));

    // A new run of the program on the same folder: its entry numbers start from the first again,
    // every one of which the campaign uses. The locked row 4 unlocked and followed to its entry,
    // never shown: each of that entry's rows leads to a number that nothing used.
    forms.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Model run;
    run.setFolders(game.str());
    run.startUp();
    ui::WindowRegistry runForms{run, messages};
    FrmKMV& runMain = runForms.get<FrmKMV>();
    showActive(runMain);
    FrmCmpgn& runList = campaignList(runForms, runMain);
    edit(runList, "RIDGE");
    FrmCmpgn1& e = next(runForms, runList);
    click(e.picEnable[4]);
    click(*e.picNext[4]);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(run.gCampEntry.gCurEntry, 8349);
    EXPECT_EQ(e.lblScenarioName->caption(), "ALARM");
    ASSERT_EQ(e.frmObjective.ubound(), 6);
    std::set<int> used = {1, 8146, 1355, 9057, 8349, 1270, 9687, 9132, 2210};
    for (int r = 1; r <= 6; ++r) {
        const int number = run.gCampRows.get(8349, r).NextEntry;
        EXPECT_TRUE(number >= 2 && number <= 9998) << number;
        EXPECT_TRUE(used.insert(number).second) << "row " << r << " leads to " << number;
    }
    runForms.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace vh::testing
