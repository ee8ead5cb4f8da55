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
#include <vector>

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

    KeptFace() = default;
    KeptFace(const KeptFace&) = delete;
    KeptFace& operator=(const KeptFace&) = delete;
    ~KeptFace();

    // Draws the control's face (in its paint event) from the kept picture, drawn afresh by
    // `draw` onto a picture of the ground under the control when anything it shows changed.
    // The ground is the picture box's picture and what the controls of the box that lie under
    // the control show: each a kept face or a plain image. False, drawing nothing, when the
    // control does not lie straight on a picture box that fills its ground, or another control
    // lies under it: the control draws itself.
    bool paint(QWidget& control, const Shown& shown,
               const std::function<void(QPaintDevice&)>& draw);
    // The control draws itself this time: the face kept is no longer what it shows.
    void forget() { key_.reset(); }

  private:
    bool groundUnder(const QWidget& control, const QWidget& box,
                     std::vector<const QWidget*>& controls, std::vector<qint64>& under);

    struct Key {
        Shown shown;
        qint64 palette = 0;
        QFont font;
        QRect geometry;
        qreal ratio = 0;
        qint64 ground = 0;  // the picture box's picture
        unsigned groundColour = 0;
        // What the controls under the control show: for each, its place and what it draws.
        std::vector<qint64> under;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
    QImage face_;
    quint64 drawn_ = 0;  // which drawing of all kept faces face_ is: new at each redraw
    const QWidget* control_ = nullptr;
};

}  // namespace vh::ui
