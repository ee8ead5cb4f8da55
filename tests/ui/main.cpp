// Window tests run without a display, on Qt's offscreen platform, in the program's font.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/look.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vh::ui::useDesignFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
