#include "ui/combo.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "data/text.h"
#include "ui/form.h"
#include "ui/widget_text.h"

namespace vh::ui {
namespace {

QStringList toQStrings(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) {
        texts.append(toQString(item));
    }
    return texts;
}

}  // namespace

Combo::Combo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // Clicks and Tab give the focus; the wheel does not (Qt's default for a list would).
    setFocusPolicy(Qt::StrongFocus);
    // With a placeholder, adding items to an empty list leaves it unselected.
    setPlaceholderText(QStringLiteral(" "));
    connect(this, &QComboBox::activated, this,
            [this] { userEvent(this, [this] { emit Click(); }); });
}

void Combo::addItem(std::string_view text) {
    const QSignalBlocker block(this);
    QComboBox::addItem(toQString(text));
}

void Combo::addItems(const QStringList& texts) {
    const QSignalBlocker block(this);
    QComboBox::addItems(texts);
}

void Combo::addItemSorted(std::string_view text) {
    int at = count();
    while (at > 0 && text::lessFolded(text, itemText(at - 1))) {
        --at;
    }
    const QSignalBlocker block(this);
    insertItem(at, toQString(text));
}

void Combo::clearItems() {
    const QSignalBlocker block(this);
    clear();
}

void Combo::setItems(const std::vector<std::string>& items) {
    const QStringList texts = toQStrings(items);
    const QSignalBlocker block(this);
    clear();
    addItems(texts);
}

std::string Combo::text() const {
    return itemText(currentIndex());
}

std::string Combo::itemText(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return fromQString(QComboBox::itemText(index)).value_or(std::string());
}

void Combo::setListIndex(int index) {
    showIndex(index);
    emit Click();
}

void Combo::setDesignFont(const QFont& font) {
    if (this->font() != font) {
        setFont(font);
    }
}

void Combo::showIndex(int index) {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

void Combo::showPopup() {
    const QColor ground = palette().color(QPalette::Active, QPalette::Base);
    const QColor text = palette().color(QPalette::Active, QPalette::Text);
    QPalette open = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
            open.setColor(group, role, ground);
        }
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            open.setColor(group, role, text);
        }
        open.setColor(group, QPalette::Highlight, text);
        open.setColor(group, QPalette::HighlightedText, ground);
    }
    // The style shows the open list as a menu, in the menu's colours: its frame takes them each
    // time the list's look changes, its items wherever the view has no colours of its own.
    view()->parentWidget()->setPalette(open);
    view()->setPalette(open);
    QComboBox::showPopup();
}

void Combo::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void Combo::copyLookFrom(const Combo& other) {
    setMaxVisibleItems(other.maxVisibleItems());
}

}  // namespace vh::ui
