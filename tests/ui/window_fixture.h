// What every window test stands on: a fresh game folder with mixed-case folders and tiny
// bitmaps, a model whose folders point there, fake messages, a window registry, and mouse input
// through the window as the platform delivers it.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "data/model.h"
#include "support/temp_folder.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/messages.h"
#include "ui/window_registry.h"

namespace vh::testing {

// How many pixels of the picture have the colour.
inline int pixelsOf(const QImage& picture, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            n += picture.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return n;
}

// Records every message; answers questions as scripted (No when nothing is scripted).
class FakeMessages : public ui::Messages {
  public:
    struct Shown {
        std::string text;
        std::string details;
    };
    void ok(std::string_view text, std::string_view details) override {
        shown.push_back({std::string(text), std::string(details)});
    }
    bool yesNo(std::string_view text) override {
        shown.push_back({std::string(text), {}});
        if (answers.empty()) {
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    // The texts shown, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shown& s : shown) {
            out.push_back(s.text);
        }
        return out;
    }
    std::vector<Shown> shown;
    std::deque<bool> answers;
};

// A bitmap of the size, in one colour with an optional word on it, written where the path says
// (folders created).
inline void writeBitmap(const TempFolder& game, std::string_view relative, QSize size,
                        QColor colour, const QString& word = {}) {
    game.write(relative, "");  // creates the folders
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!word.isEmpty()) {
        QPainter painter(&image);
        QFont font;
        font.setPixelSize(std::max(6, size.height() - 4));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, word);
    }
    const std::string path = (game.path() / std::string(relative)).string();
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP")) << path;
}

// The colour of each face in the fixtures: normal, hover, pressed, disabled.
inline const QColor kFaceColours[4] = {QColor(90, 90, 140), QColor(200, 170, 40),
                                       QColor(230, 90, 40), QColor(70, 70, 70)};

// The faces of a family of command buttons: "<base>1.bmp" to "<base><faces>.bmp".
inline void writeCommandFaces(const TempFolder& game, std::string_view folder,
                              std::string_view base, QSize size, int faces = 4,
                              const QString& word = {}) {
    for (int f = 1; f <= faces; ++f) {
        writeBitmap(game, std::string(folder) + std::string(base) + std::to_string(f) + ".bmp",
                    size, kFaceColours[f - 1], word);
    }
}

inline void writeArrowFaces(const TempFolder& game, std::string_view folder, std::string_view base,
                            QSize size) {
    const char* suffixes[] = {"up", "flyby", "down"};
    for (int f = 0; f < 3; ++f) {
        writeBitmap(game, std::string(folder) + std::string(base) + suffixes[f] + ".bmp", size,
                    kFaceColours[f]);
    }
}

// The elements of a control array that are shown, by index.
template <class W>
std::vector<int> shownElements(const ui::ControlArray<W>& array) {
    std::vector<int> shown;
    for (int i = 1; i <= array.ubound(); ++i) {
        if (array.exists(i) && !array[i].isHidden()) {
            shown.push_back(i);
        }
    }
    return shown;
}

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() {
        makeGameFolders(game);
        model.setFolders(game.str());
        model.startUp();
    }
    ~WindowTest() override {
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton)
            << "a test left a mouse button down: later tests would lose their moves";
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the window and waits until it is active, as a window the user works in. The
    // pointer is then put far outside it: Qt drops a move to where the pointer is already, so a
    // move that an earlier test ended with would be lost.
    static void showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitActive(window));
        QTest::mouseMove(window.windowHandle(), QPoint(-1000, -1000));
    }

    // Waits until the window itself has the focus. (Qt's qWaitForWindowActive counts a dialog
    // as active while the owner it is transient for still has it.)
    static bool waitActive(const QWidget& window) {
        return QTest::qWaitFor([&] {
            return window.windowHandle() != nullptr &&
                   QGuiApplication::focusWindow() == window.windowHandle();
        });
    }

    // Mouse input at a point of a control, delivered to its window as the platform does
    // (implicit grab, press and release pairs, double clicks).
    static QPoint at(const QWidget& control, QPoint p = {2, 2}) {
        return control.mapTo(control.window(), p);
    }
    static QWindow* windowOf(const QWidget& control) { return control.window()->windowHandle(); }
    static void moveTo(const QWidget& control, QPoint p = {2, 2}) {
        QTest::mouseMove(windowOf(control), at(control, p));
    }
    static void press(const QWidget& control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(windowOf(control), button, {}, at(control));
    }
    // A pointer move with the left button held down: the control that took the press gets it.
    static void dragTo(const QWidget& control, QPoint p = {2, 2}) {
        const QPoint local = at(control, p);
        QMouseEvent move(QEvent::MouseMove, local, control.window()->mapToGlobal(local),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&move);  // as the system delivers it
        QCoreApplication::instance()->notify(windowOf(control), &move);
    }
    static void release(const QWidget& control, Qt::MouseButton button = Qt::LeftButton,
                        QPoint p = {2, 2}) {
        QTest::mouseRelease(windowOf(control), button, {}, at(control, p));
    }
    static void click(const QWidget& control, Qt::MouseButton button = Qt::LeftButton) {
        moveTo(control);
        press(control, button);
        release(control, button);
    }

    TempFolder game;
    Model model;
    FakeMessages messages;
    ui::WindowRegistry forms{model, messages};
};

}  // namespace vh::testing
