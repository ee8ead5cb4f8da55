// Pictures of the screen elements, for a person to look at: no pixel is asserted.
#include <gtest/gtest.h>

#include <QDir>

#include "main_window_fixture.h"
#include "test_window.h"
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

void save(QWidget& window, const char* name) {
    QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR));
    const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") + QString::fromLatin1(name) +
                         QStringLiteral(".png");
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

class Tour : public TestWindowTest {};

TEST_F(Tour, ScreenElements) {
    TestWindow& w = openWindow();
    w.buildList(15);
    w.picEdit->enable();
    w.picDelete->enable();
    w.picSave->enable();
    w.scenList->down();
    click(w.lblScenName[4]);
    moveTo(*w.picSave);
    save(w, "screen_elements");

    NameDialogForTour& d = forms.get<NameDialogForTour>();
    d.open(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.txtNewScenName->setText(QStringLiteral("NEW MISSION"));
    moveTo(*d.picOK);
    save(d, "name_dialog");
    d.picCancel_Click();
}

class MainWindowTour : public MainWindowTest {};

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    type(dialog, "night run");
    save(w, "main_window_under_the_dialog");
    save(dialog, "new_scenario_dialog");
    click(*dialog.picOK);
    moveTo(*w.picBackground, {10, 10});
    save(w, "main_window_create");
}

}  // namespace
}  // namespace vh::testing
