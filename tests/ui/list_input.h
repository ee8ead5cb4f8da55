// Choosing an item of a drop-down list as a user does: the list opened by a click, the item
// reached with the keys, Return.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "ui/combo.h"
#include "window_fixture.h"

namespace vh::testing {

// The list's items, in order.
inline std::vector<std::string> itemsOf(const ui::Combo& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i) {
        items.push_back(list.itemText(i));
    }
    return items;
}

// The list is opened by a click at the point of it, its top left corner unless told: a list that
// another control partly covers is clicked where it shows.
inline void chooseItem(ui::Combo& list, int item, QPoint point = {2, 2}) {
    QWindow* window = list.window()->windowHandle();
    const QPoint at = list.mapTo(list.window(), point);
    QTest::mouseMove(window, at);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not open";
    QTest::keyClick(window, Qt::Key_Home);
    for (int i = 0; i < item; ++i) {
        QTest::keyClick(window, Qt::Key_Down);
    }
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the list stayed open";
}

}  // namespace vh::testing
