#include "ui/text_box.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <utility>

#include "ui/active_control.h"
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

// ---------------------------------------------------------------------------------------------
// LazyMultiLineTextBox

// The stand-in: the empty box's frame (as its scroll area draws it) and its ground (as its
// viewport fills it), with the box's focus policy so that Tab and a click give it the focus
// where they would give it to the box (the wheel gives it none). It makes the box, and gives it
// the focus, as it takes the focus; mouse and drag events that it receives while the box is being
// made it hands on to the box's viewport. Once the box is made the stand-in stays hidden under it.
class LazyMultiLineTextBox::StandIn : public QFrame {
  public:
    StandIn(QWidget* parent, const twips::Box& box, Look look)
        : QFrame(parent), look_(std::move(look)) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
        twips::place(*this, box);
        look_(*this);
    }

    MultiLineTextBox* made() const { return box_; }

    // Makes the box in the stand-in's place. The focus that the stand-in holds in its window
    // (taken now, or while the window was not active) goes on to the box.
    MultiLineTextBox& make(Qt::FocusReason reason = Qt::OtherFocusReason) {
        if (box_ != nullptr) {
            return *box_;
        }
        box_ = new MultiLineTextBox(parentWidget());
        twips::place(*box_, twips::box(*this));
        look_(*box_);
        box_->setReadOnly(readOnly_);
        box_->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
        box_->stackUnder(this);
        QWidget::setTabOrder(this, box_);
        box_->setVisible(!isHidden());
        if (window()->focusWidget() == this) {
            box_->setFocus(reason);
        }
        hide();
        return *box_;
    }

    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        drawFrame(&painter);
        painter.fillRect(contentsRect(), palette().brush(QPalette::Base));
    }

    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
                make(static_cast<QFocusEvent*>(event)->reason());
                return true;
            case QEvent::Enter:
                // The pointer is on its way: the box is made before it is needed.
                if (isEnabled()) {
                    QMetaObject::invokeMethod(
                        this, [this] { makeIfEnabled(); }, Qt::QueuedConnection);
                }
                break;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
                // Keys that reach it as its window's focus widget while the window was not
                // active, when no focus event came.
                if (window()->focusWidget() == this) {
                    QCoreApplication::sendEvent(&make(), event);
                    return true;
                }
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                if (isEnabled() && handOn(*event)) {
                    return true;
                }
                break;
            default:
                break;
        }
        return QFrame::event(event);
    }

  private:
    void makeIfEnabled() {
        if (isEnabled() && !isHidden()) {
            make();
        }
    }

    // Sends the event, at the same place on the screen, to the box's viewport and takes its
    // answer; false for an event that the box would not be made for (a pointer move or a release
    // before anything was pressed).
    bool handOn(QEvent& event) {
        const QEvent::Type type = event.type();
        const bool makes = type != QEvent::MouseMove && type != QEvent::MouseButtonRelease;
        if (box_ == nullptr && !makes) {
            return false;
        }
        QWidget* viewport = make().viewport();
        const auto there = [&](QPointF here) {
            return viewport->mapFrom(parentWidget(), mapToParent(here));
        };
        switch (type) {
            case QEvent::Wheel: {
                const auto& wheel = static_cast<const QWheelEvent&>(event);
                QWheelEvent copy(there(wheel.position()), wheel.globalPosition(),
                                 wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(),
                                 wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
                                 wheel.pointingDevice());
                return deliver(event, *viewport, copy);
            }
            case QEvent::ContextMenu: {
                const auto& menu = static_cast<const QContextMenuEvent&>(event);
                QContextMenuEvent copy(menu.reason(), there(menu.pos()).toPoint(), menu.globalPos(),
                                       menu.modifiers());
                return deliver(event, *viewport, copy);
            }
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return handOnDrag(static_cast<QDropEvent&>(event), *viewport,
                                  there(static_cast<QDropEvent&>(event).position()));
            default: {
                const auto& mouse = static_cast<const QMouseEvent&>(event);
                QMouseEvent copy(type, there(mouse.position()), mouse.scenePosition(),
                                 mouse.globalPosition(), mouse.button(), mouse.buttons(),
                                 mouse.modifiers(), mouse.pointingDevice());
                copy.setTimestamp(mouse.timestamp());
                return deliver(event, *viewport, copy);
            }
        }
    }

    static bool handOnDrag(QDropEvent& drag, QWidget& viewport, QPointF at) {
        switch (drag.type()) {
            case QEvent::Drop:
                return handOnDragAs<QDropEvent>(drag, viewport, at);
            case QEvent::DragEnter:
                return handOnDragAs<QDragEnterEvent>(drag, viewport, at.toPoint());
            default:
                return handOnDragAs<QDragMoveEvent>(drag, viewport, at.toPoint());
        }
    }

    // The drag as an event of kind Copy at the viewport's point, its answer taken back.
    template <class Copy, class Point>
    static bool handOnDragAs(QDropEvent& drag, QWidget& viewport, Point at) {
        Copy copy(at, drag.possibleActions(), drag.mimeData(), drag.buttons(), drag.modifiers());
        copy.setDropAction(drag.dropAction());
        QCoreApplication::sendEvent(&viewport, &copy);
        drag.setDropAction(copy.dropAction());
        drag.setAccepted(copy.isAccepted());
        return true;
    }

    static bool deliver(QEvent& event, QWidget& viewport, QEvent& copy) {
        QCoreApplication::sendEvent(&viewport, &copy);
        event.setAccepted(copy.isAccepted());
        return true;
    }

    Look look_;
    bool readOnly_ = false;
    MultiLineTextBox* box_ = nullptr;
};

void LazyMultiLineTextBox::design(QWidget* parent, const twips::Box& box, Look look) {
    standIn_ = new StandIn(parent, box, std::move(look));
    // The stand-in's frame is the box's as the Fusion style draws them, the same for every
    // widget; under a style that may draw a text box's frame in a look of its own, the box is
    // made at once.
    if (standIn_->style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0) {
        standIn_->make();
    }
}

MultiLineTextBox& LazyMultiLineTextBox::box() const {
    return standIn_->make();
}

bool LazyMultiLineTextBox::made() const {
    return standIn_->made() != nullptr;
}

QWidget& LazyMultiLineTextBox::shown() const {
    if (MultiLineTextBox* box = standIn_->made()) {
        return *box;
    }
    return *standIn_;
}

void LazyMultiLineTextBox::setEnabled(bool enabled) {
    if (MultiLineTextBox* box = standIn_->made()) {
        ui::setEnabled(*box, enabled);
    } else {
        standIn_->setEnabled(enabled);
    }
}

void LazyMultiLineTextBox::setReadOnly(bool readOnly) {
    if (MultiLineTextBox* box = standIn_->made()) {
        box->setReadOnly(readOnly);
    } else {
        standIn_->setReadOnly(readOnly);
    }
}

void LazyMultiLineTextBox::clear() {
    if (MultiLineTextBox* box = standIn_->made()) {
        box->clear();
    }
}

void LazyMultiLineTextBox::setText1252(std::string_view text) {
    if (made() || !text.empty()) {
        box().setText1252(text);
    }
}

std::optional<std::string> LazyMultiLineTextBox::text1252() const {
    if (MultiLineTextBox* box = standIn_->made()) {
        return box->text1252();
    }
    return std::string();
}

}  // namespace vh::ui
