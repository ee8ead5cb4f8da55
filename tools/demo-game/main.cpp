// demo-game: writes a complete game folder (data files, scenarios, campaigns and every bitmap
// the windows load) for the editor to run on.
//
//   demo-game <folder>                       the demo game (the build writes build/game/)
//   demo-game --full-size <folder>           the benchmarks' full-size game
//   demo-game --contact-sheets <folder> <sheets>
//                                            the demo game, then one PNG per bitmap family
//
// Data files and bitmaps are rewritten on every run; scenarios and campaigns are written only
// where no file of that name exists, so that what the user saved in the folder stays.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "art_common.h"
#include "art_files.h"
#include "contact_sheet.h"
#include "data/errors.h"
#include "data/fsys.h"
#include "demo_files.h"

namespace {

int usage() {
    std::fputs(
        "usage: demo-game [--full-size] <game folder>\n"
        "       demo-game --contact-sheets <game folder> <sheet folder>\n",
        stderr);
    return 2;
}

// The folder as a path of the core (Windows-1252), created when missing.
std::string gameFolder(const char* argument) {
    const std::filesystem::path native = std::filesystem::absolute(argument);
    std::filesystem::create_directories(native);
    const auto folder = vh::fsys::fromNative(native);
    if (!folder) {
        throw std::runtime_error("the folder's path holds characters outside Windows-1252");
    }
    return *folder;
}

// Qt's note that the offscreen platform runs without a runtime folder says nothing about the
// pictures; everything else Qt reports is passed on.
QtMessageHandler qtHandler = nullptr;
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")) && qtHandler) {
        qtHandler(type, context, message);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(quietMessages);
    // Drawing needs no display, whatever the session around the build has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const std::string mode = argc > 1 ? argv[1] : "";
    const bool fullSize = mode == "--full-size";
    const bool sheets = mode == "--contact-sheets";
    if (argc != (fullSize ? 3
                 : sheets ? 4
                          : 2) ||
        (!fullSize && !sheets && mode.starts_with("-"))) {
        return usage();
    }
    if (!vh::demo::art::loadFonts()) {
        std::fputs(
            "demo-game: DejaVu Sans not found (package fonts-dejavu-core); "
            "drawing with a fallback font\n",
            stderr);
    }
    try {
        const std::string folder = gameFolder(argv[fullSize || sheets ? 2 : 1]);
        const vh::demo::World world = fullSize ? vh::demo::fullSizeWorld() : vh::demo::demoWorld();
        const auto files = vh::demo::writeGameData(folder, world);
        const int bitmaps = vh::demo::art::writeBitmaps(folder, world);
        std::printf("demo-game: %d files and %d bitmaps written, %d saved files kept in %s\n",
                    files.written, bitmaps, files.kept, argv[fullSize || sheets ? 2 : 1]);
        if (sheets) {
            const int n =
                vh::demo::art::writeContactSheets(folder, world, QString::fromLocal8Bit(argv[3]));
            std::printf("demo-game: %d contact sheets in %s\n", n, argv[3]);
        }
    } catch (const vh::CoreError& e) {
        std::fprintf(stderr, "demo-game: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo-game: %s\n", e.what());
        return 1;
    }
    return 0;
}
