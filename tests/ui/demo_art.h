// Window tests on the demo game's real art: the test window and the buttons of every window,
// put into each state by the pointer as a user does, and grabbed as rendered.
#pragma once

#include <QImage>
#include <QPainter>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "demo_generator.h"
#include "test_window.h"
#include "ui/bitmap.h"

namespace vh::testing {

// One button of each family (its bitmaps, and whether it has a disabled face), in the order of
// the windows' designs.
inline std::vector<const ui::ButtonDesign*> oneButtonPerFamily() {
    std::vector<const ui::ButtonDesign*> designs;
    std::map<std::string, bool> seen;
    for (const ui::ButtonDesign* d : ui::buttons::kAll) {
        const std::string key = std::to_string(static_cast<int>(d->folder)) + std::string(d->base) +
                                (d->hasDisabledFace ? " with 4" : "");
        if (seen.emplace(key, true).second) {
            designs.push_back(d);
        }
    }
    return designs;
}

// A bitmap file as the editor loads it, in the format grabs are compared in.
inline QImage bitmapImage(std::string_view path) {
    const auto picture = ui::loadBitmap(path);
    return picture ? picture->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Whether the rendered picture is exactly the bitmap: same size, every pixel the same.
inline ::testing::AssertionResult sameImage(const QImage& rendered, const QImage& bitmap) {
    if (bitmap.isNull()) {
        return ::testing::AssertionFailure() << "no bitmap";
    }
    const QImage shown = rendered.convertToFormat(QImage::Format_RGB32);
    if (shown.size() != bitmap.size()) {
        return ::testing::AssertionFailure()
               << "size " << shown.width() << "x" << shown.height() << ", bitmap " << bitmap.width()
               << "x" << bitmap.height();
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != bitmap.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is "
                       << shown.pixelColor(x, y).name().toStdString() << ", the bitmap's "
                       << bitmap.pixelColor(x, y).name().toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// What a control shows on its window, as rendered there (siblings in front of it included).
inline QImage shownOnWindow(const QWidget& control) {
    QWidget* window = control.window();
    return window->grab(QRect(control.mapTo(window, QPoint(0, 0)), control.size())).toImage();
}

// A button as rendered in each of its four states, and the face each state should show.
struct FourStates {
    std::array<QImage, 4> shown;  // normal, hover, pressed, disabled
    std::array<ui::Face, 4> faces;
};

// The test window on the demo game, generated into the test's game folder (whose folders are
// spelled in other letter cases than the generator spells them).
class DemoArtTest : public TestWindowTest {
  protected:
    DemoArtTest() : TestWindowTest(false) {}
    void SetUp() override {
        ASSERT_EQ(runGenerator({QString::fromStdString(game.str())}), 0) << "demo-game failed";
    }

    // Puts a new button of the design into its four states on the open window, as the user
    // and the window's code do: enabled, the pointer on it, pressed, released and the pointer
    // off onto the background, disabled. It stands in a free corner of the background.
    FourStates fourStates(TestWindow& w, const ui::ButtonDesign& design) {
        ui::PictureButton button(w.picBackground, model, design);
        twips::move(button, 300, 300);
        button.show();
        button.raise();
        FourStates states;
        button.enable();
        states.shown[0] = shownOnWindow(button);
        states.faces[0] = ui::Face::Normal;
        moveTo(button);
        states.shown[1] = shownOnWindow(button);
        states.faces[1] = ui::Face::Hover;
        press(button);
        states.shown[2] = shownOnWindow(button);
        states.faces[2] = ui::Face::Pressed;
        release(button);
        moveTo(*w.picBackground, {500, 60});
        button.disable();
        states.shown[3] = shownOnWindow(button);
        // A button without a disabled face shows its current face while disabled.
        states.faces[3] = design.hasDisabledFace ? ui::Face::Disabled : ui::Face::Normal;
        return states;
    }
};

}  // namespace vh::testing
