// Bitmaps loaded at run time through the file layer, and the base of every control that shows
// one and takes its size.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

namespace vh::ui {

// The picture in the file at the path (a model path: any letter case, "\" or "/"), read from
// disk each time; nothing when the file is missing or is no picture.
std::optional<QPixmap> loadBitmap(std::string_view path);
// The same picture as an image.
std::optional<QImage> readImage(std::string_view path);

// A control whose face is a bitmap and whose size is the bitmap's. Its size is the design's
// until a bitmap is loaded. It paints the bitmap itself, exactly as loaded, enabled or not:
// the toolkit's greyed look of a disabled picture never shows. Where no bitmap covers it, its
// background colour shows (when it has one).
class BitmapControl : public QWidget {
    Q_OBJECT
  public:
    explicit BitmapControl(QWidget* parent);

    // Loads the bitmap and takes its size. A missing or unreadable bitmap keeps the picture that
    // was shown (none at first) and returns false.
    bool setPicture(std::string_view path);
    // The picture decoded already from the file at the path (a window keeps the small pictures
    // it shows again and again); takes its size.
    void setPicture(std::string_view path, const QPixmap& picture);
    // No picture; the size stays.
    void clearPicture();
    // The path, as spelled, of the picture shown; empty when none.
    const std::string& picturePath() const { return picturePath_; }
    // The picture shown; null when none.
    const QPixmap& picture() const { return picture_; }

    // A new element of a control array takes the template's picture.
    void copyLookFrom(const BitmapControl& other);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    std::string picturePath_;
};

}  // namespace vh::ui
