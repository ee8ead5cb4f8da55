// Pictures of the screen elements on the demo game's art, for a person to look at: no pixel is
// asserted here (faces_test.cpp does that).
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "demo_art.h"
#include "main_window_fixture.h"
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
    static void save(QWidget& window, const char* name) {
        const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") +
                             QString::fromLatin1(name) + QStringLiteral(".png");
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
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

}  // namespace
}  // namespace vh::testing
