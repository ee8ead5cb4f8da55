// Pictures of the screen elements on the demo game's art, for a person to look at: no pixel is
// asserted here (faces_test.cpp does that).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <functional>

#include "campaign/frm_cmpgn.h"
#include "campaign/frm_cmpgn1.h"
#include "demo_art.h"
#include "main_window_fixture.h"
#include "ui/combo.h"
#include "ui/image.h"
#include "ui/messages.h"
#include "ui/name_dialog.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

class NameDialogForTour : public ui::NameDialog {
  public:
    explicit NameDialogForTour(ui::WindowRegistry& registry)
        : NameDialog(registry, ui::kNewScenarioDialog) {}
    void picOK_Click() override {}
};

class Tour : public DemoArtTest {
  protected:
    Tour() { QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR)); }
    static void save(const QImage& picture, const std::string& name) {
        const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") +
                             QString::fromStdString(name) + QStringLiteral(".png");
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
};

TEST_F(Tour, ScreenElements) {
    TestWindow& w = openWindow();
    w.buildList(15);
    w.picEdit->enable();
    w.picDelete->enable();
    w.picSave->enable();
    w.scenList->down();
    click(w.lblScenName[4]);
    moveTo(*w.picSave);
    save(w.grab().toImage(), "screen_elements");
}

// One picture per button family: normal, hover, pressed and disabled, left to right, as
// rendered on the window.
TEST_F(Tour, EachButtonFamilyInItsFourStates) {
    TestWindow& w = openWindow();
    for (const ui::ButtonDesign* design : oneButtonPerFamily()) {
        const FourStates states = fourStates(w, *design);
        const int gap = 6;
        int width = gap;
        int height = 0;
        for (const QImage& shown : states.shown) {
            width += shown.width() + gap;
            height = std::max(height, shown.height());
        }
        QImage sheet(width, height + 2 * gap, QImage::Format_RGB32);
        sheet.fill(QColor(128, 128, 128));
        QPainter painter(&sheet);
        int x = gap;
        for (const QImage& shown : states.shown) {
            painter.drawImage(x, gap, shown);
            x += shown.width() + gap;
        }
        painter.end();
        std::string name = "faces_" + std::string(design->base) +
                           (design->hasDisabledFace || design->kind == ui::FaceKind::Arrow
                                ? ""
                                : "_without_disabled_face");
        // Small faces are magnified, each pixel a block of 4 x 4, so they can be looked at.
        if (height < 24) {
            sheet = sheet.scaled(sheet.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            name += "_x4";
        }
        save(sheet, name);
    }
}

// The window disabled behind its name dialog, as the user sees the two together.
TEST_F(Tour, AWindowWithItsNameDialogOpen) {
    TestWindow& w = openWindow();
    w.buildList(5);
    moveTo(*w.picNew);
    NameDialogForTour& d = forms.get<NameDialogForTour>();
    d.open(w);
    ASSERT_TRUE(waitActive(d));
    d.txtNewScenName->setText(QStringLiteral("NEW MISSION"));
    moveTo(*d.picOK);
    QImage both = w.grab().toImage();
    QPainter painter(&both);
    painter.drawImage(d.geometry().topLeft() - w.geometry().topLeft(), d.grab().toImage());
    painter.end();
    save(both, "name_dialog_over_its_window");
    save(d.grab().toImage(), "name_dialog");
    d.picCancel_Click();
}

class MainWindowTour : public MainWindowTest {
  protected:
    MainWindowTour() { QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR)); }
    static void save(const QImage& picture, const char* name) {
        const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") +
                             QString::fromLatin1(name) + QStringLiteral(".png");
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
    static void save(QWidget& window, const char* name) { save(window.grab().toImage(), name); }

    // The window with a top-level widget over it (an open list, a message box) drawn where the
    // screen shows it; the picture grows to take in the part that lies past the window.
    static QImage withOnTop(QWidget& window, QWidget& over) {
        const QRect both = window.geometry().united(over.geometry());
        QImage picture(both.size(), QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        QPainter painter(&picture);
        painter.drawImage(window.geometry().topLeft() - both.topLeft(), window.grab().toImage());
        painter.drawImage(over.geometry().topLeft() - both.topLeft(), over.grab().toImage());
        return picture;
    }

    // The window with the list opened by a click on its arrow; the list is closed again.
    static void saveOpen(QWidget& window, ui::Combo& list, const char* name) {
        const QPoint arrow = at(list, {list.width() - 6, list.height() / 2});
        QTest::mouseMove(windowOf(list), arrow);
        QTest::mouseClick(windowOf(list), Qt::LeftButton, {}, arrow);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << name << ": the list did not open";
        save(withOnTop(window, *popup), name);
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // The message that the action shows, in the box that production builds for it, over the
    // window.
    void saveMessage(QWidget& window, const std::function<void()>& action, const char* name) {
        messages.shown.clear();
        action();
        ASSERT_EQ(messages.shown.size(), 1U) << name;
        QImage picture;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box != nullptr) {
                picture = withOnTop(window, *box);
                box->close();
            }
        });
        ui::BoxMessages().ok(messages.shown[0].text, messages.shown[0].details);
        ASSERT_FALSE(picture.isNull()) << name << ": no message box";
        save(picture, name);
        showActive(window);  // the box gave the focus away
    }
};

TEST_F(MainWindowTour, BrowsePreviewEditAndCreate) {
    FrmKMV& w = start();
    moveTo(*w.picNew);
    save(w, "main_window_browse");

    click(w.lblScenName[3]);
    moveTo(*w.picEdit);
    save(w, "main_window_preview");

    click(*w.picEdit);
    moveTo(*w.picBackground, {10, 10});
    save(w, "main_window_edit");
    press(*w.picCancel);
    release(*w.picCancel);

    click(*w.picNew);
    FrmNewDlg& dialog = *forms.ifLoaded<FrmNewDlg>();
    ASSERT_TRUE(waitActive(dialog));
    type(dialog, "night run");
    save(w, "main_window_under_the_dialog");
    save(dialog, "new_scenario_dialog");
    click(*dialog.picOK);
    moveTo(*w.picBackground, {10, 10});
    save(w, "main_window_create");
}

// Each screen with one of its lists open and with a list that it keeps disabled (the main window
// has no list), and a failure message in the box the user reads it in.
TEST_F(MainWindowTour, OpenAndDisabledListsAndFailureMessages) {
    writeScenario("BROKEN.kmv",
                  "Mission_Info\r\n{\r\n\tMapName\tBank\r\n}\r\nCharacters\r\n{\r\n\tBGa_thug\t"
                  "thug1\t[Thug]\tNeutralize");
    game.write("scenshell/DATA/campaigns/BROKEN.txt",
               "0,\"Bank\",\"VAULT\",\"\",0,0,#FALSE#,0,\"\",\"\",\"\"\r\n");
    FrmKMV& w = start();
    saveMessage(
        w,
        [&] {
            click(showRow(w, rowOf(w, "BROKEN")));
            click(*w.picEdit);
        },
        "main_window_message");

    click(showRow(w, rowOf(w, "VAULT")));
    click(*w.picEdit);
    click(*w.picEntities);
    FrmEntities& e = *entities();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    click(e.picLock[1]);
    moveTo(e.picLock[1]);
    save(e, "entity_screen_list_disabled");
    saveOpen(e, *e.cmbGuns, "entity_screen_list_open");
    click(*w.picCancel);

    click(*w.picCampaign);
    FrmCmpgn& list = *forms.ifLoaded<FrmCmpgn>();
    ASSERT_TRUE(waitActive(list));
    const auto campaignRow = [&](std::string_view name) -> ui::Label& {
        for (int i = 1; i <= list.lblCampName.ubound(); ++i) {
            if (list.lblCampName.exists(i) && list.lblCampName[i].caption() == name) {
                return list.lblCampName[i];
            }
        }
        ADD_FAILURE() << "no campaign " << name;
        return list.lblCampName[1];
    };
    saveMessage(
        list,
        [&] {
            click(campaignRow("BROKEN"));
            click(*list.picEdit);
        },
        "campaign_list_message");
    click(campaignRow("NIGHTFALL"));
    save(list, "campaign_list_list_disabled");
    messages.shown.clear();
    click(*list.picEdit);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{});
    saveOpen(list, *list.cmbScenList, "campaign_list_list_open");

    click(*list.picNext);
    FrmCmpgn1& screen = *forms.ifLoaded<FrmCmpgn1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    save(screen, "entry_screen_list_disabled");
    saveOpen(screen, screen.cmbPriority[1], "entry_screen_list_open");
}

}  // namespace
}  // namespace vh::testing
