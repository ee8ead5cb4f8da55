// The look of every window on the demo game: each caption and each list item fits its box in the
// program's font, and each window carries the program's icon.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "campaign/frm_cmpgn.h"
#include "campaign/frm_cmpgn1.h"
#include "campaign/frm_new_camp.h"
#include "main_window_fixture.h"
#include "ui/bitmap.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/look.h"

namespace vh::testing {
namespace {

std::string shown(const QString& text) {
    return text.toStdString();
}

// Each caption that the window shows, and each item of each list it shows, that is wider than
// its box (a wrapped caption: taller) in the font it is drawn in.
std::vector<std::string> overflows(const QWidget& window) {
    std::vector<std::string> found;
    const std::string where = std::string(window.metaObject()->className()) + ": ";
    for (const ui::Label* label : window.findChildren<ui::Label*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
            continue;
        }
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
        if (needed.width() > box.width() || needed.height() > box.height()) {
            found.push_back(where + "caption \"" + shown(label->text()) + "\" needs " +
                            std::to_string(needed.width()) + " x " +
                            std::to_string(needed.height()) + " in " + std::to_string(box.width()) +
                            " x " + std::to_string(box.height()));
        }
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(&window)) {
            continue;
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.frame = list->hasFrame();
        // The toolkit draws the selected item one pixel in from each side of the edit field.
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width() -
            2;
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const int width = metrics.horizontalAdvance(list->itemText(i));
            if (width > room) {
                found.push_back(where + "list item \"" + shown(list->itemText(i)) + "\" needs " +
                                std::to_string(width) + " in " + std::to_string(room));
            }
        }
    }
    return found;
}

class LookTest : public MainWindowTest {
  protected:
    static void expectFits(const QWidget& window, const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(overflows(window), std::vector<std::string>{});
    }

    using Check = std::function<void(const QWidget&, const char*)>;

    // The name dialog that the button opens, checked, then cancelled.
    template <class Dialog>
    void checkDialog(const ui::PictureButton& opens, const Check& check, const char* state) {
        click(opens);
        Dialog* dialog = forms.ifLoaded<Dialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitActive(*dialog));
        check(*dialog, state);
        click(*dialog->picCancel);
    }

    // The main window, the entity screen on a scenario of the demo game, the campaign list and
    // the entry screen, and the two name dialogs, as the user goes through them.
    void tour(const Check& check) {
        FrmKMV& w = start();
        check(w, "main window, browse");
        checkDialog<FrmNewDlg>(*w.picNew, check, "new-scenario dialog");

        click(showRow(w, rowOf(w, "VAULT")));
        check(w, "main window, preview");
        click(*w.picEdit);
        click(*w.picEntities);
        FrmEntities& e = *entities();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
        for (int row = 1; row <= 3; ++row) {
            click(e.picLock[row]);
            check(e, "entity screen");
        }
        check(w, "main window, edit");
        click(*w.picCancel);

        click(*w.picCampaign);
        FrmCmpgn& list = *forms.ifLoaded<FrmCmpgn>();
        ASSERT_TRUE(waitActive(list));
        check(list, "campaign list, browse");
        checkDialog<FrmNewCamp>(*list.picNew, check, "new-campaign dialog");
        for (int i = 1; i <= list.lblCampName.ubound(); ++i) {
            if (list.lblCampName.exists(i) && list.lblCampName[i].caption() == "NIGHTFALL") {
                click(list.lblCampName[i]);
            }
        }
        click(*list.picEdit);
        check(list, "campaign list, edit");
        click(*list.picNext);
        FrmCmpgn1& screen = *forms.ifLoaded<FrmCmpgn1>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        for (int page = 0; page < 8; ++page) {
            check(screen, "entry screen");
            click(*screen.picObjLstDown);
        }
    }
};

TEST_F(LookTest, EveryCaptionAndListItemFitsItsBoxInTheDesignFace) {
    EXPECT_EQ(QFontInfo(ui::designFont(8.25, true)).family().toStdString(), ui::kDesignFace)
        << "scripts/setup installs it (package fonts-liberation2)";
    tour(expectFits);
}

TEST_F(LookTest, EveryWindowCarriesTheProgramIcon) {
    ui::setProgramIcon(model);
    const auto bitmap = ui::loadBitmap(ui::programIconPath(model));
    ASSERT_TRUE(bitmap) << "the demo game draws the icon";
    const QImage expected = bitmap->toImage().convertToFormat(QImage::Format_RGB32);
    tour([&](const QWidget& window, const char* state) {
        SCOPED_TRACE(state);
        ASSERT_NE(window.windowHandle(), nullptr);
        const QIcon icon = window.windowHandle()->icon();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_RGB32),
                  expected);
    });

    // Without the file the windows carry no icon, and no message tells of it.
    forms.unloadAll();
    std::filesystem::remove(*fsys::resolve(ui::programIconPath(model)));
    ui::setProgramIcon(model);
    FrmKMV& w = start();
    EXPECT_TRUE(w.windowHandle()->icon().isNull());
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vh::testing
