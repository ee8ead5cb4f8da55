// Pictures of the screen elements, for a person to look at: no pixel is asserted.
#include <gtest/gtest.h>

#include <QDir>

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

class Tour : public TestWindowTest {
  protected:
    Tour() { QDir().mkpath(QStringLiteral(VORNHOLD_SCREENSHOT_DIR)); }
    static void save(QWidget& window, const char* name) {
        const QString path = QStringLiteral(VORNHOLD_SCREENSHOT_DIR "/") +
                             QString::fromLatin1(name) + QStringLiteral(".png");
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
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
    save(w, "screen_elements");

    NameDialogForTour& d = forms.get<NameDialogForTour>();
    d.open(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.txtNewScenName->setText(QStringLiteral("NEW MISSION"));
    moveTo(*d.picOK);
    save(d, "name_dialog");
    d.picCancel_Click();
}

}  // namespace
}  // namespace vh::testing
