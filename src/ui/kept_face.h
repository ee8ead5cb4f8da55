// A control's face drawn once and kept while nothing that it shows changes: its own state and
// text, its look, its place and the picture of the picture box it lies on. Drawing a control's
// text again and again is most of what a screen of lists and captions costs to draw; a kept
// face is a copy of pixels, the same pixels as drawn afresh.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QPaintDevice;
class QWidget;

namespace vh::ui {

class KeptFace {
  public:
    // What the control shows of its own besides its look and place: its state flags, any
    // further setting, its text.
    struct Shown {
        int state = 0;
        qint64 setting = 0;
        QString text;
        bool operator==(const Shown&) const = default;
    };

    // Draws the control's face (in its paint event) from the kept picture, drawn afresh by
    // `draw` onto a picture of the ground under the control when anything it shows changed.
    // False, drawing nothing, when the control does not lie straight on a picture box that
    // fills its ground: the control draws itself. Only for a control that no other control lies
    // under or over.
    bool paint(QWidget& control, const Shown& shown,
               const std::function<void(QPaintDevice&)>& draw);

  private:
    struct Key {
        Shown shown;
        qint64 palette = 0;
        QFont font;
        QRect geometry;
        qreal ratio = 0;
        qint64 ground = 0;  // the picture box's picture
        unsigned groundColour = 0;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
    QImage face_;
};

}  // namespace vh::ui
