// Pictures a window's load shows, read and decoded on a thread of their own while the window
// builds its controls. The load takes each where it would read it; a picture not asked for, or
// one that could not be read ahead, is read from the disk as before. Once the load ends the
// window forgets them: every later face is read from the disk as it is shown.
#pragma once

#include <QImage>
#include <QPixmap>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "data/shared_task.h"

namespace vh::ui {

class PictureReadAhead {
  public:
    // Begins reading the pictures at these paths (as the model spells them).
    explicit PictureReadAhead(std::vector<std::string> paths);
    // Waits for the thread it began.
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // The picture at the path when it was read ahead; the read is waited for (or done here when
    // its thread has not begun it). Nothing for a path not asked for or a picture not read.
    std::optional<QPixmap> picture(const std::string& path);

  private:
    using Images = std::vector<std::optional<QImage>>;
    std::vector<std::string> paths_;
    SharedTask<Images> read_;
    std::optional<Images> images_;                  // once taken
    std::vector<std::optional<QPixmap>> pictures_;  // each made from its image once
    std::future<void> reader_;
};

}  // namespace vh::ui
