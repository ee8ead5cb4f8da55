// The label: a caption, transparent unless given a background colour (the list rows), that
// answers clicks while enabled.
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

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

  private:
    std::string caption_;
};

}  // namespace vh::ui
