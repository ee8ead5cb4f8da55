#include "ui/text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBoundaryFinder>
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

namespace {

// The text with each line break (CR LF, a lone LF or a lone CR) one LF, as the box holds it.
std::string withLfBreaks(std::string_view text) {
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
    return lf;
}

// The characters that text put into the box takes there: CR LF is one line break.
qsizetype lengthInBox(const QString& text) {
    return text.size() - text.count(QStringLiteral("\r\n"));
}

// The characters that a key typed into the box puts in: a line break or the key's text.
qsizetype typedLength(const QKeyEvent& event) {
    if (event.matches(QKeySequence::InsertParagraphSeparator) ||
        event.matches(QKeySequence::InsertLineSeparator)) {
        return 1;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() ? text.size() : 0;
}

// Whether the text holds a run of more than kLongestWord characters where a line cannot break.
bool hasLongRun(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (at - last > MultiLineTextBox::kLongestWord) {
            return true;
        }
        last = at;
    }
    return false;
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The document tells of a change before the toolkit lays it out: the wrap is the text's
    // by then.
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::wrapForText);
}

void MultiLineTextBox::wrapForText() {
    const QTextOption::WrapMode mode = hasLongRun(document()->toRawText())
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) {
        setWordWrapMode(mode);
    }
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

bool MultiLineTextBox::setText1252(std::string_view text) {
    std::string lf = withLfBreaks(text);
    const bool whole = lf.size() <= static_cast<std::size_t>(kMaxLength);
    if (!whole) {
        lf.resize(static_cast<std::size_t>(kMaxLength));
    }
    setPlainText(toQString(lf));
    return whole;
}

bool MultiLineTextBox::holds(std::string_view text) {
    return withLfBreaks(text).size() <= static_cast<std::size_t>(kMaxLength);
}

bool MultiLineTextBox::roomFor(qsizetype added, bool inPlaceOfSelection) const {
    const QTextCursor cursor = textCursor();
    const qsizetype replaced =
        inPlaceOfSelection ? cursor.selectionEnd() - cursor.selectionStart() : 0;
    return document()->characterCount() - 1 - replaced + added <= kMaxLength;
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if ((!typed.isEmpty() && !fromQString(typed)) || !roomFor(typedLength(*event))) {
        event->accept();  // a character the game's files cannot hold, or one too many: not typed
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString typed = event->commitString();
    if (!typed.isEmpty() && (!fromQString(typed) || !roomFor(lengthInBox(typed)))) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// A drop is taken only when the box has room for it beside all it holds (a drop lands beside a
// selection); a paste takes the selection's place.
bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && fromQString(source->text()).has_value() &&
           roomFor(lengthInBox(source->text()), false);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && fromQString(source->text()) && roomFor(lengthInBox(source->text()))) {
        insertPlainText(source->text());
    }
}

}  // namespace vh::ui
