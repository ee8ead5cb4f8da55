/*
 * Reads a fixed set of image files in a task started by the constructor and hands them out as
 * pixmaps on request. The first picture() call for a known path collects the read's result through
 * read_.take(). Each pixmap is then converted from its image once and kept in pictures_.
 */
#include "ui/picture_read_ahead.h"

#include <algorithm>
#include <utility>

#include "ui/bitmap.h"

namespace vh::ui {

namespace {

// The paths, each once, in their first order.
std::vector<std::string> eachOnce(std::vector<std::string> paths) {
    std::vector<std::string> once;
    for (std::string& path : paths) {
        // Duplicates are dropped by a linear search, so each file is read once.
        if (std::find(once.begin(), once.end(), path) == once.end()) {
            once.push_back(std::move(path));
        }
    }
    return once;
}

}  // namespace

PictureReadAhead::PictureReadAhead(std::vector<std::string> paths)
    : paths_(eachOnce(std::move(paths))),
      read_([this] {
          Images images;
          images.reserve(paths_.size());
          for (const std::string& path : paths_) {
              images.push_back(readImage(path));
          }
          return images;
      }),
      pictures_(paths_.size()) {
    reader_ = runAside([this] { read_.run(); });
}

PictureReadAhead::~PictureReadAhead() = default;

std::optional<QPixmap> PictureReadAhead::picture(const std::string& path) {
    const auto at = std::find(paths_.begin(), paths_.end(), path);
    if (at == paths_.end()) {
        // A path outside the read-ahead set yields no picture.
        return std::nullopt;
    }
    if (!images_) {
        images_ = read_.take();
    }
    const auto i = static_cast<std::size_t>(at - paths_.begin());
    // An image that failed to read leaves an empty entry, so that path keeps returning nullopt; a
    // converted image is moved out, and later calls return the kept pixmap.
    if (!pictures_[i] && (*images_)[i]) {
        pictures_[i] = QPixmap::fromImage(std::move(*(*images_)[i]));
    }
    return pictures_[i];
}

}  // namespace vh::ui
