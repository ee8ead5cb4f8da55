// Main-window tests: each on a fresh copy of the demo game, merged into the test's game folder
// whose folders are spelled in other letter cases than the editor spells them.
#pragma once

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "data/fsys.h"
#include "data/text.h"
#include "demo_game_copy.h"
#include "entities/frm_entities.h"
#include "scenario/frm_kmv.h"
#include "scenario/frm_new_dlg.h"
#include "support/temp_folder.h"
#include "ui/picture_button.h"
#include "ui/text_box.h"
#include "window_fixture.h"

namespace vh::testing {

// A file written by hand beside the tests (tests/ui/expected/), as its bytes.
inline std::string expectedFile(const char* name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "expected" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The demo game, generated once per test program.
inline const std::filesystem::path& demoGame() {
    const TempFolder* demo = generatedDemoGame();
    if (demo == nullptr) {
        throw std::runtime_error("demo-game failed");
    }
    return demo->path();
}

// Copies the folder's tree into the target; a folder that exists in the target in another
// letter case takes the copy under its own spelling.
inline void copyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        fs::path target = to / name;
        if (entry.is_directory()) {
            for (const auto& existing : fs::directory_iterator(to)) {
                if (existing.is_directory() &&
                    text::equalFolded(existing.path().filename().string(), name)) {
                    target = existing.path();
                }
            }
            fs::create_directories(target);
            copyInto(entry.path(), target);
        } else {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

class MainWindowTest : public WindowTest {
  protected:
    MainWindowTest() { copyInto(demoGame(), game.path()); }

    // The main window loaded through the registry, as start-up loads it, shown and active.
    FrmKMV& start() {
        FrmKMV& w = forms.get<FrmKMV>();
        showActive(w);
        return w;
    }
    FrmEntities* entities() const { return forms.ifLoaded<FrmEntities>(); }

    // A scenario file's bytes, and writing one (Scenarios is spelled SCENARIOS on disk).
    std::string scenario(std::string_view file) const {
        return game.read("SCENARIOS/" + std::string(file));
    }
    void writeScenario(std::string_view file, std::string_view bytes) const {
        game.write("SCENARIOS/" + std::string(file), bytes);
    }
    bool scenarioExists(std::string_view file) const {
        return game.exists("SCENARIOS/" + std::string(file));
    }

    // The captions of the list's rows 1..n that exist.
    static std::vector<std::string> rows(const FrmKMV& w) {
        std::vector<std::string> captions;
        for (int i = 1; i <= w.lblScenName.ubound(); ++i) {
            if (w.lblScenName.exists(i)) {
                captions.push_back(w.lblScenName[i].caption());
            }
        }
        return captions;
    }
    static int rowOf(const FrmKMV& w, std::string_view caption) {
        for (int i = 1; i <= w.lblScenName.ubound(); ++i) {
            if (w.lblScenName.exists(i) && w.lblScenName[i].caption() == caption) {
                return i;
            }
        }
        ADD_FAILURE() << "no row " << caption;
        return 1;
    }
    // Scrolls the list with its down arrow until the row is in view.
    static ui::Label& showRow(FrmKMV& w, int index) {
        for (int i = 0; i < index && !w.lblScenName[index].isVisible(); ++i) {
            click(*w.picScenLstDown);
        }
        EXPECT_TRUE(w.lblScenName[index].isVisible());
        return w.lblScenName[index];
    }
    static std::string text(const ui::MultiLineTextBox& box) {
        return box.text1252().value_or("<refused>");
    }

    // Types the text with real key events into the window's focused control.
    static void type(QWidget& window, std::string_view keys) {
        for (const char c : keys) {
            QTest::keyClick(window.windowHandle(), c);
        }
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }
};

// The picture the control shows, as an image to compare with a bitmap file's.
inline QImage shownImage(const ui::BitmapControl& control) {
    return control.picture().toImage().convertToFormat(QImage::Format_RGB32);
}
inline QImage fileImage(const std::filesystem::path& file) {
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
}

// True when the button shows the bitmap of the face, pixel for pixel.
inline bool showsFace(const ui::PictureButton& button, ui::Face face) {
    const auto file = fsys::resolve(button.facePath(face));
    return file && !button.picture().isNull() && shownImage(button) == fileImage(*file);
}

}  // namespace vh::testing
