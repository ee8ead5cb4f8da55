// What the user sees is the bitmap: every picture on the demo game's art, in every state, enabled
// or disabled, alone or on a window disabled behind its name dialog, checked pixel by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "demo_art.h"
#include "ui/active_control.h"
#include "ui/name_dialog.h"
#include "ui/text_box.h"

namespace vh::testing {
namespace {

using ui::Face;

TEST_F(DemoArtTest, EveryButtonFamilyShowsExactlyItsBitmapInEachState) {
    TestWindow& w = openWindow();
    for (const ui::ButtonDesign* design : oneButtonPerFamily()) {
        const FourStates states = fourStates(w, *design);
        const ui::PictureButton family(nullptr, model, *design);
        for (std::size_t s = 0; s < 4; ++s) {
            const std::string path = family.facePath(states.faces[s]);
            EXPECT_TRUE(sameImage(states.shown[s], bitmapImage(path)))
                << design->window << "." << design->name << " state " << s << ": " << path;
        }
    }
}

// The name dialog's OK of the tests: an accepted name disables the owner's New, as the
// new-scenario dialog's OK does, and closes the dialog.
class NewNameDialog : public ui::NameDialog {
  public:
    explicit NewNameDialog(ui::WindowRegistry& registry)
        : NameDialog(registry, ui::kNewScenarioDialog) {}
    void picOK_Click() override {
        if (sCheckNewName()) {
            forms().get<TestWindow>().picNew->disable();
            closeAndEnableOwner();
        }
    }
};

class OwnerTest : public DemoArtTest {
  protected:
    // The window open with New opening the name dialog, as the main window's New does.
    TestWindow& openOwner() {
        TestWindow& w = openWindow();
        QObject::connect(w.picNew, &ui::PictureBox::Click, &w,
                         [this, &w] { forms.get<NewNameDialog>().open(w); });
        return w;
    }
    NewNameDialog& dialogOpenedByNew(TestWindow& w) {
        click(*w.picNew);
        NewNameDialog* d = forms.ifLoaded<NewNameDialog>();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(waitActive(*d));
        return *d;
    }
};

// The window as it should look: its art, and each visible button's face over it.
QImage expectedWindow(const TestWindow& w) {
    QImage expected = bitmapImage(w.picBackground->picturePath());
    QPainter painter(&expected);
    for (const ui::PictureButton* b : {w.picNew, w.picSave, w.picEdit, w.picDelete, w.picCancel,
                                       w.picScenLstUp, w.picScenLstDown}) {
        painter.drawImage(b->mapTo(&w, QPoint(0, 0)), bitmapImage(b->picturePath()));
    }
    return expected;
}

TEST_F(OwnerTest, AWindowDisabledUnderItsNameDialogShowsEveryBitmapAsDesigned) {
    TestWindow& w = openOwner();
    ASSERT_TRUE(sameImage(w.grab().toImage(), expectedWindow(w)));
    ASSERT_TRUE(shows(*w.picSave, Face::Disabled));

    NewNameDialog& d = dialogOpenedByNew(w);
    ASSERT_FALSE(w.isEnabled());
    EXPECT_TRUE(sameImage(w.grab().toImage(), expectedWindow(w)))
        << "the disabled window, its art and Save's disabled face included";
    EXPECT_TRUE(
        sameImage(shownOnWindow(*w.picSave), bitmapImage(w.picSave->facePath(Face::Disabled))));
    for (const ui::PictureButton* b : {d.picOK, d.picCancel}) {
        EXPECT_TRUE(sameImage(shownOnWindow(*b), bitmapImage(b->picturePath())));
    }
    d.picCancel_Click();
}

TEST_F(OwnerTest, OpeningTheDialogEndsTheOwnersHoverAndAnAcceptedOkLeavesNewDisabled) {
    TestWindow& w = openOwner();
    NewNameDialog& d = dialogOpenedByNew(w);
    EXPECT_TRUE(shows(*w.picNew, Face::Normal)) << "the hover ended while New was enabled";
    EXPECT_EQ(w.activeControl().active(), nullptr) << "no control of the disabled window hovers";

    moveTo(*d.Picture1, {5, 5});
    for (const QChar c : QStringLiteral("raid")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(d.txtNewScenName, &key);
    }
    click(*d.picOK);
    ASSERT_EQ(forms.ifLoaded<NewNameDialog>(), nullptr);
    ASSERT_TRUE(w.isEnabled());
    ASSERT_TRUE(shows(*w.picNew, Face::Disabled));

    w.activateWindow();
    ASSERT_TRUE(waitActive(w));
    moveTo(*w.picBackground, {500, 60});
    moveTo(*w.picBackground, {510, 64});
    EXPECT_EQ(w.activeControl().active(), w.picBackground);
    EXPECT_TRUE(shows(*w.picNew, Face::Disabled)) << w.picNew->picturePath();
    EXPECT_TRUE(
        sameImage(shownOnWindow(*w.picNew), bitmapImage(w.picNew->facePath(Face::Disabled))));

    // Back on its feet: the pointer over Save gives nothing the hover (Save is disabled), over
    // an enabled arrow the hover as ever.
    moveTo(*w.picScenLstUp);
    EXPECT_TRUE(shows(*w.picScenLstUp, Face::Hover));
}

}  // namespace
}  // namespace vh::testing
