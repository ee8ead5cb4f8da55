#include "ui/text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>

#include "ui/widget_text.h"

namespace vh::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Cp1252Validator(this));
}

std::optional<std::string> TextBox::text1252() const {
    return fromQString(text());
}

void TextBox::setText1252(std::string_view text) {
    setText(toQString(text));
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

std::optional<std::string> MultiLineTextBox::text1252() const {
    // The raw text: the plain text would give a no-break space as a space.
    QString raw = document()->toRawText();
    for (QChar& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = u'\n';
        }
    }
    std::optional<std::string> text = fromQString(raw);
    if (!text) {
        return std::nullopt;
    }
    std::string crlf;
    crlf.reserve(text->size());
    for (const char c : *text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

void MultiLineTextBox::setText1252(std::string_view text) {
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lf += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            lf += text[i];
        }
    }
    const QString shown = toQString(lf);
    // The box shows it already (the preview's text, shown again by Edit): setting it again would
    // change nothing but cost a new layout of the text.
    if (showsAsSet(shown)) {
        return;
    }
    setPlainText(shown);
}

namespace {

// Whether the document's raw text (its lines joined by paragraph separators, every character as
// it is) is the text.
bool sameText(const QString& raw, const QString& text) {
    if (raw.size() != text.size()) {
        return false;
    }
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != text[i] && !(text[i] == u'\n' && raw[i] == QChar::ParagraphSeparator)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool MultiLineTextBox::showsAsSet(const QString& text) const {
    const QTextDocument& doc = *document();
    const QTextCursor cursor = textCursor();
    return !doc.isModified() && !doc.isUndoAvailable() && !doc.isRedoAvailable() &&
           cursor.position() == 0 && !cursor.hasSelection() && verticalScrollBar()->value() == 0 &&
           horizontalScrollBar()->value() == 0 && sameText(doc.toRawText(), text);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() && !fromQString(event->text())) {
        event->accept();  // a character the game's files cannot hold: not typed
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && !fromQString(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && fromQString(source->text()).has_value();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source)) {
        insertPlainText(source->text());
    }
}

}  // namespace vh::ui
