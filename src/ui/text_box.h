// The text boxes. They take only characters that Windows-1252 can hold, typed or pasted, so
// their text always reaches the core whole.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <string_view>

namespace vh::ui {

// The single-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent);

    // The text as Windows-1252; nothing when code has put in a character the box would refuse.
    std::optional<std::string> text1252() const;
    void setText1252(std::string_view text);
};

// The multi-line text box. Its text crosses with CR LF line breaks: text1252() gives every line
// break as CR LF, and setText1252() takes CR LF, a lone LF or a lone CR as one. The Tab key moves
// the focus on, as in the other controls. It holds at most kMaxLength characters, a line break
// counting one: typing, pasting or dropping text that would take it past them, or that holds a
// character Windows-1252 cannot hold, inserts nothing of it.
//
// Lines wrap at the box's width, between words; a word longer than a line is broken where the
// line ends. A text that holds a run of characters where no line may break (a word with the
// spaces after it) longer than any word, kLongestWord, wraps anywhere, words too: the toolkit
// looks for the end of the run at each line of it, which takes time that grows with the square of
// its length.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr qsizetype kMaxLength = 65535;
    static constexpr qsizetype kLongestWord = 200;

    explicit MultiLineTextBox(QWidget* parent);

    std::optional<std::string> text1252() const;
    // Shows the text with the cursor at its start, scrolled to the top, with nothing to undo; a
    // text longer than kMaxLength is cut there. False when it was cut.
    bool setText1252(std::string_view text);
    // Whether the box holds the text (CR LF, LF or CR line breaks) whole.
    static bool holds(std::string_view text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Whether `added` more characters fit in the box, in place of the selection or beside all it
    // holds.
    bool roomFor(qsizetype added, bool inPlaceOfSelection = true) const;
    void wrapForText();
};

}  // namespace vh::ui
