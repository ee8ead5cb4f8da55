// The label: a caption, transparent unless given a background colour (the list rows), that
// answers clicks while enabled.
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

#include "ui/kept_face.h"

namespace vh::ui {

class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent);

    // Sets the caption (Windows-1252) and raises Change, on every write, the same text too.
    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }

    // A new element of a control array takes the template's caption and look.
    void copyLookFrom(const Label& other);

    // The label's face is drawn once and kept while nothing that it shows changes (see
    // KeptFace): for a label straight on a picture box.
    void setKeepsFace(bool keep) { keepsFace_ = keep; }

  signals:
    void Change();
    void Click();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string caption_;
    // The face as the toolkit draws a caption, onto the device (a picture of the label).
    void drawFace(QPaintDevice& device);

    bool keepsFace_ = false;
    KeptFace keptFace_;
};

}  // namespace vh::ui
