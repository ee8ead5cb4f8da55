// The text boxes. They take only characters that Windows-1252 can hold, typed or pasted, so
// their text always reaches the core whole.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/twips.h"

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
// the focus on, as in the other controls. Typing, pasting or dropping text that holds a
// character Windows-1252 cannot hold inserts nothing of it.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineTextBox(QWidget* parent);

    std::optional<std::string> text1252() const;
    // Shows the text with the cursor at its start, scrolled to the top, with nothing to undo.
    void setText1252(std::string_view text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Whether the box shows the text just as setting it would leave it.
    bool showsAsSet(const QString& text) const;
};

// A multi-line text box made only when something needs it. A box costs Qt a document with its
// layout and a scroll area with a viewport and two scroll bars, which a window showing empty boxes
// does not need. Until the box is made, a light stand-in takes its place on the window (parent,
// stacking order, focus chain, enabled state) and draws what the empty box draws there under the
// Fusion style: its frame and its ground (under another style the box is made at once). The box
// is made in the stand-in's place the moment anything needs more: a text that is not empty, the
// focus (Tab, a click), the mouse over it, the wheel or a drag onto it while enabled, or code
// asking for the box itself (box(), ->, *).
class LazyMultiLineTextBox {
  public:
    // The look the box takes as it is made (its palette); the stand-in is given it too.
    using Look = std::function<void(QWidget&)>;

    LazyMultiLineTextBox() = default;
    LazyMultiLineTextBox(const LazyMultiLineTextBox&) = delete;
    LazyMultiLineTextBox& operator=(const LazyMultiLineTextBox&) = delete;

    // Puts the stand-in on the parent, at the box.
    void design(QWidget* parent, const twips::Box& box, Look look);

    // The box itself, made now if it is not yet.
    MultiLineTextBox& box() const;
    MultiLineTextBox* operator->() const { return &box(); }
    MultiLineTextBox& operator*() const { return box(); }
    bool made() const;
    // The control on the window now: the stand-in until the box is made.
    QWidget& shown() const;

    // While the box is not made these keep the stand-in, as long as the text stays empty.
    void setEnabled(bool enabled);  // as ui::setEnabled
    void setReadOnly(bool readOnly);
    void clear();
    void setText1252(std::string_view text);
    std::optional<std::string> text1252() const;

  private:
    class StandIn;
    StandIn* standIn_ = nullptr;
};

}  // namespace vh::ui
