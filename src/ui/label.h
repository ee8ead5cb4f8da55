// The label: a caption, transparent unless given a background colour (the list rows), that
// answers clicks while enabled.
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

#include "ui/click.h"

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

  signals:
    void Change();
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::string caption_;
    ClickGesture click_;
};

}  // namespace vh::ui
