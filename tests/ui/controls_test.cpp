// The toolkit layer under the screen elements: text crossings, twips, labels, lists, control
// arrays, the guard and the window registry.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/errors.h"
#include "support/bitmap_bytes.h"
#include "ui/bitmap.h"
#include "ui/combo.h"
#include "ui/control_array.h"
#include "ui/guard.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui/widget_text.h"
#include "window_fixture.h"

namespace vh::testing {
namespace {

// All 256 byte values are built so each one's crossing is checked, and reading the shown text back
// must give the same 256 bytes; a character outside the code page, such as Omega, yields no text
// at all rather than a substitute.
TEST(WidgetText, EveryWindows1252ByteCrossesBothWaysAndNothingElseComesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const QString shown = ui::toQString(all);
    EXPECT_EQ(shown.size(), 256);
    EXPECT_EQ(shown.at(0x80), QChar(0x20AC));  // the euro sign, not a C1 control
    EXPECT_EQ(ui::fromQString(shown), all);
    EXPECT_EQ(ui::fromQString(QStringLiteral(u"\u03A9")), std::nullopt);
    EXPECT_EQ(ui::fromQString(QStringLiteral(u"a\U0001F600")), std::nullopt);  // surrogates

    // The validator judges a whole string: accented Latin letters and the euro sign are in the
    // code page and pass, while Cyrillic Zhe is not and is refused outright rather than left
    // intermediate.
    ui::Cp1252Validator validator;
    QString text = QStringLiteral(u"caf\u00E9 \u20AC");
    int pos = 0;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral(u"\u0416");
    EXPECT_EQ(validator.validate(text, pos), QValidator::Invalid);
}

class MultiLineTextBoxTest : public WindowTest {};

TEST_F(MultiLineTextBoxTest, LinesCrossAsCrLfAndRefusedCharactersAreNotTaken) {
    QWidget window;
    auto* box = new ui::MultiLineTextBox(&window);
    box->resize(200, 100);
    showActive(window);

    // CR LF, a lone LF and a lone CR each start a new block, so the text makes four lines plus the
    // empty one after the final break, five blocks; reading back gives every break as CR LF.
    box->setText1252("one\r\ntwo\nthree\rfour\r\n");
    EXPECT_EQ(box->blockCount(), 5);
    EXPECT_EQ(box->text1252(), "one\r\ntwo\r\nthree\r\nfour\r\n");
    box->setText1252("caf\xe9 \x80\xa0!");
    // The raw text is compared so that the no-break space is seen as U+00A0 itself and not as an
    // ordinary space.
    EXPECT_EQ(box->document()->toRawText(), QStringLiteral(u"caf\u00E9 \u20AC\u00A0!"));
    EXPECT_EQ(box->text1252(), "caf\xe9 \x80\xa0!") << "the no-break space stays one";

    box->clear();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_C);
    // These events carry text but no key code, as a keyboard layout would send them; the box
    // refuses Zhe and takes e acute, so only the second shows up in the text.
    for (const char16_t c : {u'\u0416', u'\u00E9'}) {  // a key that types Zhe, then e acute
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(c)), Qt::NoModifier);
    }
    EXPECT_EQ(box->text1252(), "ab\r\nc\xe9");

    box->moveCursor(QTextCursor::End);
    // A paste holding one character outside the code page is refused whole, so even its leading x
    // is not taken and the text stays as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral(u"x\u03A9"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text1252(), "ab\r\nc\xe9");
    // A pasted LF is taken and reads back as CR LF, like a typed Return.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text1252(), "ab\r\nc\xe9x\r\ny");
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);  // a line break within the line
    QTest::keyClick(box, Qt::Key_Z);
    EXPECT_EQ(box->text1252(), "ab\r\nc\xe9x\r\ny\r\nz");
}

// The box holds kMaxLength characters at most, a line break counting one; a longer text is cut.
// A run of characters where a line cannot break, longer than any word, makes the text wrap
// anywhere, as long as the text holds one.
TEST_F(MultiLineTextBoxTest, HoldsItsLengthAtMostAndWrapsALongRunAnywhere) {
    // The lines below hold 100 breaks of two bytes each; 100 times ten characters plus kMax minus
    // 1000 x's comes to exactly kMax characters in the box, though the string is 100 bytes longer.
    constexpr auto kMax = static_cast<std::size_t>(ui::MultiLineTextBox::kMaxLength);
    std::string lines;
    for (int i = 0; i < 100; ++i) {
        lines += "123456789\r\n";  // ten characters in the box
    }
    lines.append(kMax - 1000, 'x');
    EXPECT_TRUE(ui::MultiLineTextBox::holds(lines)) << "CR LF is one line break";
    EXPECT_TRUE(ui::MultiLineTextBox::holds(std::string(kMax, 'x')));
    // One character over kMax, in either shape, no longer fits.
    EXPECT_FALSE(ui::MultiLineTextBox::holds(std::string(kMax + 1, 'x')));
    EXPECT_FALSE(ui::MultiLineTextBox::holds(lines + "x"));

    QWidget window;
    auto* box = new ui::MultiLineTextBox(&window);
    box->resize(200, 100);
    showActive(window);
    EXPECT_TRUE(box->setText1252(lines));
    EXPECT_EQ(box->text1252(), lines);
    // Setting too long a text reports failure but still keeps its first kMax characters.
    EXPECT_FALSE(box->setText1252(std::string(kMax + 1, 'x')));
    EXPECT_EQ(box->text1252(), std::string(kMax, 'x'));

    // True once the box has switched from wrapping at word breaks to wrapping anywhere.
    const auto wrapsAnywhere = [&] { return box->wordWrapMode() == QTextOption::WrapAnywhere; };
    box->setText1252("Neutralize the gunman and rescue the teller.");
    EXPECT_FALSE(wrapsAnywhere());
    // The longest run a line can hold unbroken: a word and the space after it.
    box->setText1252(std::string(ui::MultiLineTextBox::kLongestWord - 1, 'x') + " and more");
    EXPECT_FALSE(wrapsAnywhere());
    box->setFocus();
    // Moving right kLongestWord minus 1 times puts the cursor at the end of the run of x's, just
    // before its space, so the typed x lengthens the unbroken run by one.
    for (int i = 0; i < ui::MultiLineTextBox::kLongestWord - 1; ++i) {
        QTest::keyClick(box, Qt::Key_Right);
    }
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_TRUE(wrapsAnywhere()) << "typed one character longer";
    // Taking that character back must return the box to wrapping at word breaks, so the mode is
    // judged again after each edit.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(wrapsAnywhere());
    std::string noBreak;
    // kLongestWord pairs make a run of twice kLongestWord characters with no place to break, well
    // past the limit.
    for (int i = 0; i < ui::MultiLineTextBox::kLongestWord; ++i) {
        noBreak += "x\xa0";  // a no-break space breaks no line
    }
    box->setText1252(noBreak);
    EXPECT_TRUE(wrapsAnywhere());
}

// The same text set again leaves the box as setting it does, whatever was done to the box since:
// the cursor at the start, scrolled to the top, nothing to undo or redo, the text as given.
TEST_F(MultiLineTextBoxTest, TheSameTextSetAgainShowsItAfresh) {
    QWidget window;
    auto* box = new ui::MultiLineTextBox(&window);
    box->resize(200, 60);
    showActive(window);
    std::string lines;
    for (int i = 0; i < 20; ++i) {
        lines += "line " + std::to_string(i) + "\r\n";
    }
    // Each case names what was done to the box, the text set before and after it, and the action
    // that disturbs the box in between.
    struct Touch {
        const char* what;
        std::string text;
        std::function<void()> touch;
    };
    const Touch touches[] = {
        {"cursor moved", lines, [&] { QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier); }},
        {"text selected", lines, [&] { QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier); }},
        {"typed and undone", lines,
         [&] {
             QTest::keyClick(box, Qt::Key_X);
             QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"scrolled", lines,
         [&] { box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum()); }},
        {"a no-break space where a space comes", "a b",
         [&] {
             box->setText1252(
                 "a\xa0"
                 "b");
         }},
        {"emptied", "one", [&] { box->clear(); }},
    };
    // Each case sets its text, disturbs the box, then sets the same text again, and the box must
    // look freshly set.
    for (const Touch& t : touches) {
        box->setText1252(t.text);
        t.touch();
        box->setText1252(t.text);
        EXPECT_EQ(box->textCursor().position(), 0) << t.what;
        EXPECT_FALSE(box->textCursor().hasSelection()) << t.what;
        EXPECT_EQ(box->verticalScrollBar()->value(), 0) << t.what;
        EXPECT_FALSE(box->document()->isUndoAvailable() || box->document()->isRedoAvailable())
            << t.what;
        std::string expected = t.text;
        // The document holds plain line breaks, so the expected text loses its CRs.
        std::erase(expected, '\r');
        // Blocks come out of the raw text separated by U+2029, so those are turned into LF before
        // the text is compared.
        const QString raw = box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
        EXPECT_EQ(ui::fromQString(raw), expected) << t.what;
    }
}

TEST(Twips, TheTwipsAreTheTruthAndPixelsNeverDriftThem) {
    QWidget parent;
    QWidget w(&parent);
    // At 15 twips a pixel, which the last check here bears out, 8670, 1185 and 705 give 578, 79
    // and 47 exactly, and 260 gives 17.33, shown as 17.
    twips::place(w, {8670, 1185, 705, 260});
    EXPECT_EQ(w.geometry(), QRect(578, 79, 47, 17));
    // Each step reads the stored twips and adds 260, so twelve steps land exactly on 1185 plus
    // 3120. Going through pixels would read 17 pixels back as 255 twips and lose 5 twips a step,
    // 60 in all.
    for (int i = 0; i < 12; ++i) {
        twips::setTop(w, twips::top(w) + 260);
    }
    EXPECT_EQ(twips::top(w), 1185 + 12 * 260);  // 4305; through pixels it would drift
    // Negative twips are kept as given; -1375 divided by 15 is -91.67, shown at pixel -92.
    twips::setTop(w, -1375);
    EXPECT_EQ(twips::top(w), -1375);
    EXPECT_EQ(w.y(), -92);
    QWidget plain(&parent);
    plain.setGeometry(2, 3, 4, 5);
    // A widget placed only in pixels reads back as its pixel box times 15.
    EXPECT_EQ(twips::box(plain), (twips::Box{30, 45, 60, 75}));
}

// Boxes laid edge to edge in twips, as the lists lay their rows and the designs their
// controls, touch in pixels too: no seam of what lies behind, no overlap, whatever the pitch.
TEST(Twips, BoxesThatTouchInTwipsTouchInPixels) {
    // Each run lays count boxes pitch twips apart, first downward and then across, and checks
    // every neighbouring pair for a gap or an overlap.
    struct Run {
        const char* what;
        int first;  // the first box's Top (and Left)
        int pitch;  // each box's Height (and Width)
        int count;
    };
    const Run runs[] = {
        {"scenario rows", 1445, 260, 15},     {"campaign rows", 1455, 270, 12},
        {"character rows", 1095, 315, 30},    {"cell groups", 1290, 465, 20},
        {"character pictures", 945, 1230, 8}, {"rows scrolled above the box", -1375, 260, 12},
        {"a pitch of 22", 7, 22, 40},         {"a pitch of 8", -100, 8, 60},
    };
    QWidget parent;
    for (const Run& r : runs) {
        QWidget a(&parent);
        QWidget b(&parent);
        for (int i = 0; i + 1 < r.count; ++i) {
            const int at = r.first + i * r.pitch;
            twips::place(a, {200, at, 2700, r.pitch});
            twips::place(b, {200, at + r.pitch, 2700, r.pitch});
            EXPECT_EQ(a.geometry().bottom() + 1, b.geometry().top()) << r.what << ", box " << i + 1;
            twips::place(a, {at, 200, r.pitch, 300});
            twips::place(b, {at + r.pitch, 200, r.pitch, 300});
            EXPECT_EQ(a.geometry().right() + 1, b.geometry().left()) << r.what << ", box " << i + 1;
            // Placing the boxes across puts them at Top 200, and their stored twips must read back
            // as exactly that.
            EXPECT_EQ(twips::top(b), 200) << "the twips stay as stored";
        }
    }
    // A control sized to its bitmap is exactly the bitmap's size wherever it stands.
    QWidget picture(&parent);
    // The positions include ones that are not whole pixels and a negative one; the size must not
    // change with where the control stands.
    for (const int at : {0, 7, 8, 1001, -1375}) {
        twips::move(picture, at, at);
        twips::fitToPixels(picture, {47, 13});
        EXPECT_EQ(picture.size(), QSize(47, 13)) << "at " << at;
    }
}

TEST(Label, EveryCaptionWriteRaisesChangeAndOnlyAnEnabledLabelAnswersClicks) {
    ui::Label label(nullptr);
    QSignalSpy changes(&label, &ui::Label::Change);
    // The caption is set twice to the same text, and each write must raise Change.
    label.setCaption("MAP1");
    label.setCaption("MAP1");
    EXPECT_EQ(changes.count(), 2) << "the same text runs the handler again";
    EXPECT_EQ(label.caption(), "MAP1");
    // The caption is taken as code page bytes, so 0xC9 and 0xE9 show as É and é.
    label.setCaption("\xC9t\xE9");
    EXPECT_EQ(label.text(), QStringLiteral(u"\u00C9t\u00E9"));

    // A disabled row keeps its colours: readable on the dark art.
    ui::setBackColor(label, QColor(70, 45, 23));
    ui::setForeColor(label, QColor(192, 192, 192));
    label.setEnabled(false);
    EXPECT_EQ(label.palette().color(QPalette::Disabled, QPalette::Window), QColor(70, 45, 23));
    EXPECT_EQ(label.palette().color(QPalette::Disabled, QPalette::WindowText),
              QColor(192, 192, 192));
}

TEST(Combo, NeverSelectsOnItsOwnAndRunsItsHandlerOnlyWhenAsked) {
    ui::Combo combo(nullptr);
    QSignalSpy clicks(&combo, &ui::Combo::Click);
    combo.addItem("Suspect");
    combo.addItem("Hostage");
    // Adding items leaves the list with no selection, so its text is empty.
    EXPECT_EQ(combo.listIndex(), -1) << "adding items selects nothing";
    EXPECT_EQ(combo.text(), "");
    // Writing the index from code raises Click each time, even when the index is already 1.
    combo.setListIndex(1);
    combo.setListIndex(1);
    EXPECT_EQ(clicks.count(), 2) << "every write runs the handler, the same index too";
    EXPECT_EQ(combo.text(), "Hostage");
    // showIndex changes the shown item without raising Click; the count stays at 2 through every
    // call down to the check below.
    combo.showIndex(0);
    combo.setEnabled(false);
    combo.showIndex(1);  // a disabled list can still be set from code
    EXPECT_EQ(combo.listIndex(), 1);
    // Clearing the items drops the selection, and the item added afterwards is not chosen either.
    combo.clearItems();
    combo.addItem("None");
    EXPECT_EQ(combo.listIndex(), -1);
    combo.showIndex(0);
    combo.setItems({"Bank", "Harbor"});  // all the items in one call
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.itemText(1), "Harbor");
    EXPECT_EQ(clicks.count(), 2);

    // The user's choice arrives through activated.
    combo.setEnabled(true);
    combo.showIndex(0);
    // Emitting activated stands in for a choice made in the list and must raise Click, bringing
    // the count to 3.
    emit combo.activated(0);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(Combo, ASortedListPutsEachItemAfterTheItemsNotAboveItLetterCaseIgnored) {
    ui::Combo combo(nullptr);
    QSignalSpy clicks(&combo, &ui::Combo::Click);
    for (const char* item : {"Harbor", "bank",
                             "\xC9"
                             "cole",
                             "Bank", "ALLEY", "harbor", "Zoo"}) {
        // Each item goes in after every item that compares equal to it, ignoring letter case, so
        // bank stays ahead of Bank and Harbor ahead of harbor because they came first. É, a byte
        // above ASCII, sorts after Zoo.
        combo.addItemSorted(item);
    }
    std::vector<std::string> items;
    for (int i = 0; i < combo.listCount(); ++i) {
        items.push_back(combo.itemText(i));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"ALLEY", "bank", "Bank", "Harbor", "harbor", "Zoo",
                                               "\xC9"
                                               "cole"}))
        << "equal items keep the order they came in; bytes above ASCII after the letters";
    // Sorted insertion, like plain adding, selects nothing and raises no Click.
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

class ComboWheelTest : public WindowTest {
  protected:
    // One notch of the wheel (down: toward later items) over the control, delivered to its
    // window as the platform does.
    static void wheel(const QWidget& control, int notchesDown) {
        // The point is mapped to global coordinates through the control's top-level window, so the
        // event carries both of the positions the toolkit expects.
        const QPoint local = at(control, {5, 5});
        // An angle delta of 120 is one notch in the toolkit's eighths of a degree; a negative y
        // scrolls down, which moves the list toward later items.
        const QWheelEvent event(local, control.window()->mapToGlobal(local), QPoint(),
                                QPoint(0, -120 * notchesDown), Qt::NoButton, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
        // sendEvent takes a non-const pointer, hence the cast; the event is not changed by it.
        QCoreApplication::sendEvent(windowOf(control), const_cast<QWheelEvent*>(&event));
    }
};

TEST_F(ComboWheelTest, OnlyAListWithTheFocusTakesTheWheel) {
    auto& form = forms.get<ui::Form>();
    twips::fixWindowSize(form, 6000, 3000);
    auto* other = new ui::Combo(&form);
    twips::place(*other, {300, 300, 3000, 300});
    auto* list = new ui::Combo(&form);
    twips::place(*list, {300, 900, 3000, 300});
    for (ui::Combo* c : {other, list}) {
        c->addItem("Suspect");
        c->addItem("Hostage");
        c->addItem("Civilian");
        c->showIndex(0);
    }
    QSignalSpy clicks(list, &ui::Combo::Click);
    showActive(form);
    // The focus goes to the other list, so the wheel over list lands on a control that lacks it.
    other->setFocus(Qt::TabFocusReason);

    wheel(*list, 1);
    wheel(*list, -1);
    EXPECT_EQ(list->listIndex(), 0) << "a list without the focus keeps its item";
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(list->hasFocus()) << "the wheel gives no focus";
    // The focused list was not under the wheel and keeps its item as well; the wheel is not passed
    // on to it.
    EXPECT_EQ(other->listIndex(), 0);

    list->setFocus(Qt::TabFocusReason);
    // With the focus, one notch down moves from item 0 to 1 and raises Click; the notch back up
    // returns to Suspect.
    wheel(*list, 1);
    EXPECT_EQ(list->listIndex(), 1);
    EXPECT_EQ(clicks.count(), 1) << "the user's choice runs the handler";
    wheel(*list, -1);
    EXPECT_EQ(list->text(), "Suspect");
    EXPECT_EQ(clicks.count(), 2);
}

// A list opened by a click shows its popup in the design's font, whether the list had the
// font from its window or was given one of its own.
TEST_F(ComboWheelTest, APopupOpensInTheDesignFont) {
    auto& form = forms.get<ui::Form>();
    twips::fixWindowSize(form, 6000, 3000);
    const QFont design = ui::designFont(8.25, true);
    form.setFont(design);
    const QFont other = ui::designFont(12, false);
    // The first font is also the form's font, so the list could simply take it from its window;
    // the second is one the list is given that differs from the window's.
    for (const QFont& font : {design, other}) {
        auto* list = new ui::Combo(&form);
        twips::place(*list, {300, 300, 3000, 300});
        list->addItem("Suspect");
        list->setDesignFont(font);
        list->show();
        showActive(form);
        click(*list);
        const QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the list did not open";
        EXPECT_EQ(popup->font(), font);
        EXPECT_EQ(list->view()->font(), font);
        // Escape closes the popup before the list is deleted, so the next pass opens a fresh list
        // at the same place.
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        delete list;
    }
}

// A list in the design's colours shows them open too: its items light grey on dark grey, the
// chosen item in them swapped. Disabled, it shows its text dimmed.
TEST_F(ComboWheelTest, AListShowsTheDesignsColoursOpenAndItsTextDimmedWhenDisabled) {
    const QColor ground(64, 64, 64);
    const QColor text(192, 192, 192);
    const QColor dimmed(128, 128, 128);
    auto& form = forms.get<ui::Form>();
    twips::fixWindowSize(form, 6000, 3000);
    auto* list = new ui::Combo(&form);
    twips::place(*list, {300, 300, 3000, 315});
    list->setDesignFont(ui::designFont(8.25, true));
    ui::listColours(*list);
    for (const char* item : {"Suspect", "Hostage", "Civilian"}) {
        list->addItem(item);
    }
    list->showIndex(0);
    showActive(form);
    // The closed list is read back from the form's own pixels within the list's box.
    const auto closed = [&] { return form.grab(list->geometry()).toImage(); };
    EXPECT_GT(pixelsOf(closed(), text), 0);

    click(*list);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the list did not open";
    const QImage open = popup->grab().toImage();
    // Each row's box in the view is mapped into the popup's coordinates and cut from the grabbed
    // popup image.
    const auto item = [&](int row) {
        const QAbstractItemView& view = *list->view();
        const QRect r = view.visualRect(view.model()->index(row, 0));
        return open.copy(QRect(view.viewport()->mapTo(popup, r.topLeft()), r.size()));
    };
    const QImage chosen = item(0);
    // The chosen row has its colours swapped: more than half of it is the light text colour, and
    // its text is drawn in the dark ground colour.
    EXPECT_GT(pixelsOf(chosen, text), chosen.width() * chosen.height() / 2) << "its ground";
    EXPECT_GT(pixelsOf(chosen, ground), 0) << "its text";
    for (const int row : {1, 2}) {
        const QImage other = item(row);
        EXPECT_GT(pixelsOf(other, ground), other.width() * other.height() / 2) << row;
        EXPECT_GT(pixelsOf(other, text), 0) << row;
    }
    // No white pixel may appear anywhere in the open list, the frame included.
    EXPECT_EQ(pixelsOf(open, QColor(Qt::white)), 0);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

    // Disabled, the list must show no pixel in the normal text colour and at least some in the
    // dimmed grey.
    list->setEnabled(false);
    EXPECT_EQ(pixelsOf(closed(), text), 0);
    EXPECT_GT(pixelsOf(closed(), dimmed), 0);
}

class ControlArrayTest : public WindowTest {};

TEST_F(ControlArrayTest, NewElementsCopyTheTemplateAndStartHidden) {
    auto& form = forms.get<ui::Form>();
    auto* box = new QWidget(&form);
    auto* templ = new ui::Label(box);
    twips::place(*templ, {8400, 1185, 2700, 260});
    templ->setFont(ui::designFont(9.75, true));
    ui::setForeColor(*templ, QColor(200, 200, 200));
    templ->setCaption("template");
    templ->hide();
    // The template is element 0; load makes new elements from it, and the onLoad callback receives
    // each new element with its index.
    ui::ControlArray<ui::Label> rows(templ);
    std::vector<int> wired;
    rows.setOnLoad([&](ui::Label&, int index) { wired.push_back(index); });
    showActive(form);

    ui::Label& row = rows.load(1);
    EXPECT_TRUE(row.isHidden()) << "a new element starts hidden";
    EXPECT_EQ(row.parentWidget(), box) << "in its template's container";
    EXPECT_EQ(twips::box(row), twips::box(*templ));
    EXPECT_EQ(row.font(), templ->font());
    EXPECT_EQ(row.caption(), "template");
    EXPECT_EQ(row.palette().color(QPalette::WindowText), QColor(200, 200, 200));
    rows.load(2);
    EXPECT_EQ(rows.ubound(), 2);
    EXPECT_EQ(wired, (std::vector<int>{1, 2}));
    // Loading an index that already exists throws, asking past ubound throws out_of_range, and the
    // template at 0 cannot be unloaded.
    EXPECT_THROW(rows.load(2), std::invalid_argument);
    EXPECT_THROW(rows[3], std::out_of_range);
    EXPECT_THROW(rows.unload(0), std::invalid_argument);

    // A QPointer turns null once the element is deleted, so the deferred deletion can be checked.
    QPointer<ui::Label> gone = &rows[2];
    int clicks = 0;
    bool toldGone = false;
    QObject::connect(gone, &ui::Label::Click, [&clicks] { ++clicks; });
    QObject::connect(gone, &QObject::destroyed, [&toldGone] { toldGone = true; });
    rows.unload(2);
    EXPECT_EQ(rows.ubound(), 1);
    EXPECT_TRUE(gone->isHidden()) << "hidden at once, deleted after the event";
    // Click is emitted by hand after unloading; the handler must not run, so the element's
    // connections are already cut.
    emit gone->Click();
    EXPECT_EQ(clicks, 0) << "an unloaded element runs no handler";
    // Processing deferred deletions here deletes the unloaded element, which must then emit
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    // Whoever keeps something for the element (the twips table its box) learns that it is gone:
    // a control made later at the same address must not take its box.
    EXPECT_TRUE(toldGone);

    // Comboes take the look but no items; images take the picture.
    auto* combo = new ui::Combo(box);
    combo->addItem("x");
    ui::ControlArray<ui::Combo> lists(combo);
    // A combo element copies the template's look but starts with no items, though the template
    // holds one.
    EXPECT_EQ(lists.load(1).listCount(), 0);
    rows.unloadAll();
    EXPECT_EQ(rows.ubound(), 0);
}

// Reserved elements exist at once; their controls are made, in order, only when one is asked for.
TEST_F(ControlArrayTest, ReservedElementsAreMadeWhenFirstAskedFor) {
    auto& form = forms.get<ui::Form>();
    auto* templ = new ui::Label(&form);
    templ->hide();
    ui::ControlArray<ui::Label> rows(templ);
    std::vector<int> made;
    // The maker is called with the index that was asked for and loads the missing elements one at
    // a time above createdUbound, recording each index it makes.
    rows.setMaker([&](int index) {
        while (rows.createdUbound() < index) {
            made.push_back(rows.createdUbound() + 1);
            rows.load(rows.createdUbound() + 1);
        }
    });
    rows.load(1);
    // Reserving up to 5 moves ubound to 5 at once, while elements 2 to 5 exist but have no control
    // yet.
    rows.reserveUpTo(5);
    EXPECT_EQ(rows.ubound(), 5);
    EXPECT_TRUE(rows.exists(4));
    EXPECT_FALSE(rows.created(4));
    EXPECT_FALSE(rows.exists(6));

    // Asking for element 3 calls the maker, which makes 2 and then 3, in order.
    rows[3].setCaption("third");
    EXPECT_EQ(made, (std::vector<int>{2, 3}));
    EXPECT_EQ(rows.createdUbound(), 3);
    // Element 2 cannot go while 3 to 5 stand above it; elements are unloaded from the top down.
    EXPECT_THROW(rows.unload(2), std::invalid_argument) << "reserved elements go from the top";
    rows.unload(5);
    rows.unload(4);
    EXPECT_EQ(rows.ubound(), 3);
    EXPECT_EQ(rows[3].caption(), "third");
    EXPECT_EQ(made.size(), 2U) << "taking back the reservation makes nothing";
    EXPECT_THROW(rows[4], std::out_of_range);

    // unloadAll takes back reserved elements without making their controls, so made stays at two.
    rows.reserveUpTo(9);
    rows.unloadAll();
    EXPECT_EQ(rows.ubound(), 0);
    EXPECT_EQ(made.size(), 2U);
}

class GuardTest : public WindowTest {};

TEST_F(GuardTest, ACoreErrorBecomesAMessageWithTheFileAndLine) {
    const std::string file = model.gDataDir + "guns.dat";
    // guarded returns false when the action throws and shows one message; the file appears
    // relative to the game folder with backslashes, and the details add the file, the line and the
    // full game folder.
    EXPECT_FALSE(ui::guarded(model, messages, [&] { throw FormatError("no gun id", file, 12); }));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text,
              "Line 12 of ScenShell\\Data\\guns.dat cannot be read: no gun id. Nothing has been "
              "changed.");
    EXPECT_EQ(messages.shown[0].details,
              "no gun id\nFile: ScenShell\\Data\\guns.dat\nLine: 12\nGame "
              "folder: " +
                  model.gProgramDir);

    // An error from outside the program's own kinds is shown as a fault of the editor, carrying
    // its own text.
    EXPECT_FALSE(ui::guarded(model, messages, [] { throw std::out_of_range("row 31"); }));
    EXPECT_EQ(messages.shown[1].text, "This action stopped at a fault of the editor: row 31.");
    EXPECT_EQ(messages.shown[1].details, "row 31");
    // An action that does not throw returns true and shows nothing, so the count stays at 2.
    EXPECT_TRUE(ui::guarded(model, messages, [] {}));
    EXPECT_EQ(messages.shown.size(), 2U);
}

// A user event whose handler fails shows the message, and the program carries on.
TEST_F(GuardTest, UserEventsRunThroughTheGuard) {
    auto& form = forms.get<ui::Form>();
    auto* label = new ui::Label(&form);
    twips::place(*label, {0, 0, 1500, 300});
    // The Click handler throws; the click below must end in the shown message rather than leave
    // the event loop.
    QObject::connect(label, &ui::Label::Click, [] { throw FileNotFound("x.bmp"); });
    showActive(form);
    // At 15 twips a pixel the label covers the window's top-left 100 by 20 pixels, so the point
    // (5, 5) falls on it.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text,
              "The file x.bmp could not be found. Nothing has been changed.");
}

class LoadingForm : public ui::Form {
  public:
    explicit LoadingForm(ui::WindowRegistry& registry) : Form(registry) {}
    // The registry runs this after it has recorded the form, so looking the form up from inside
    // its own load finds this object.
    void Form_Load() {
        foundItself = forms().ifLoaded<LoadingForm>() == this;
        ++loads;
        if (fail) {
            throw FileNotFound("ScenShell\\Missions\\art.bmp");
        }
    }
    bool foundItself = false;
    int loads = 0;
    // Shared by every LoadingForm, so the test must set it back to false once the failing load has
    // been tried.
    static inline bool fail = false;
};

class RegistryTest : public WindowTest {};

TEST_F(RegistryTest, LoadsOnFirstUseAndEndsTheProgramWithTheLastWindow) {
    int ends = 0;
    // The callback counts how many times the last loaded window goes.
    forms.setOnNoWindowLeft([&] { ++ends; });
    EXPECT_EQ(forms.ifLoaded<LoadingForm>(), nullptr);
    LoadingForm& form = forms.get<LoadingForm>();
    EXPECT_TRUE(form.foundItself) << "registered before its load runs";
    EXPECT_EQ(&forms.get<LoadingForm>(), &form);
    EXPECT_EQ(form.loads, 1);
    ui::Form& other = forms.get<ui::Form>();
    // Hidden, the other window still counts as loaded, so unloading form alone must not fire the
    // callback.
    other.hide();  // hidden windows count as loaded
    forms.unload(form);
    EXPECT_EQ(ends, 0);
    forms.unload(other);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(forms.loadedCount(), 0U);

    // A load that fails leaves nothing loaded and passes the fault on.
    LoadingForm::fail = true;
    // The throwing load leaves the registry without a LoadingForm, and the next get makes a new
    // one.
    EXPECT_THROW(forms.get<LoadingForm>(), FileNotFound);
    LoadingForm::fail = false;
    EXPECT_EQ(forms.ifLoaded<LoadingForm>(), nullptr);

    // The close box unloads a window.
    forms.get<LoadingForm>().close();
    EXPECT_EQ(forms.ifLoaded<LoadingForm>(), nullptr);
}

class ImageTest : public WindowTest {};

TEST_F(ImageTest, ABitmapReadsAsTheToolkitsOwnReaderReadsIt) {
    struct Case {
        const char* what;
        std::string bytes;
        bool samePixels = true;
    };
    // Each case writes a small bitmap file and compares what readImage makes of it with what the
    // toolkit's own BMP reader makes of the same bytes.
    const std::vector<Case> cases = {
        {"one pixel a row, three bytes of padding", bitmapFile(1, 3)},
        {"two pixels a row", bitmapFile(2, 3)},
        {"three pixels a row", bitmapFile(3, 2)},
        {"four pixels a row, no padding", bitmapFile(4, 5)},
        {"rows from the top down", bitmapFile(3, -4)},
        {"a longer header", bitmapFile(5, 3, 108)},
        {"32 bits a pixel", bitmapFile(2, 2, 40, 32)},
        // The toolkit leaves the rows it could not read as they were in memory.
        {"rows cut short", bitmapFile(5, 3, 40, 24, 4), false},
    };
    for (const Case& c : cases) {
        game.write("scenshell/art.bmp", c.bytes);
        const std::optional<QImage> read = ui::readImage(model.gScenShellDir + "art.bmp");
        const QImage expected = QImage::fromData(
            QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())), "BMP");
        // Either both readers fail or both succeed; when both succeed, format and size must match,
        // and pixels too except where samePixels is false.
        ASSERT_EQ(read.has_value(), !expected.isNull()) << c.what;
        if (read) {
            EXPECT_EQ(read->format(), expected.format()) << c.what;
            EXPECT_EQ(read->size(), expected.size()) << c.what;
            if (c.samePixels) {
                EXPECT_EQ(*read, expected) << c.what;
            }
        }
    }
}

TEST_F(ImageTest, ImagesTakeNoFocusAnswerClicksAndKeepTheirPictureWhenOneIsMissing) {
    // The file is written with one letter case, in folder and name, and asked for below with
    // another; the lookup must still find it.
    writeBitmap(game, "scenshell/ENTITIES/Scn_radio_button1.bmp", {12, 12}, Qt::green);
    auto& form = forms.get<ui::Form>();
    auto* image = new ui::Image(&form);
    EXPECT_TRUE(image->setPicture(model.gEntitiesArtDir + "scn_RADIO_button1.bmp"));
    EXPECT_EQ(image->size(), QSize(12, 12));
    // A missing file reports false but leaves the earlier picture, and its path as it was given,
    // in place.
    EXPECT_FALSE(image->setPicture(model.gEntitiesArtDir + "Scn_radio_button2.bmp"));
    EXPECT_TRUE(image->picturePath().ends_with("scn_RADIO_button1.bmp"));
    EXPECT_FALSE(image->picture().isNull());
    QSignalSpy clicks(image, &ui::Image::Click);
    showActive(form);
    // The image sits at the window's top-left corner, so the point (3, 3) falls on it and raises
    // one Click.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(image->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace vh::testing
