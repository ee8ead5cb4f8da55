/*
 * Writes PNG contact sheets of the bitmap files already written into a game folder, read back from
 * disk so the sheets show what was actually saved. writeContactSheets groups the files by family,
 * then lays them out with one of two builders: rowSheet puts the faces of one family stem on one
 * labelled row, and gridSheet puts equal-sized images into columns. The background sheet is drawn
 * a second time with withOutlines, which paints the control boxes from the four outline lists over
 * each picture. Each sheet is saved separately, and the function counts only the saves that
 * succeed.
 */
#include "contact_sheet.h"

#include <QByteArray>
#include <QDir>
#include <QFontMetrics>
#include <cctype>
#include <map>

#include "art_common.h"
#include "art_files.h"
#include "data/fsys.h"
#include "demo_files.h"

namespace vh::demo::art {
namespace {

const QColor kSheetBack(48, 48, 52);
constexpr int kGap = 8;

// A file that is missing or does not decode as BMP becomes a 24 x 24 red canvas, so it still takes
// a place on the sheet and stands out, rather than dropping out.
QImage loadWritten(std::string_view gameDir, const std::string& relative) {
    const std::string bytes = fsys::readFile(gamePath(gameDir, relative));
    QImage image =
        QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "BMP");
    if (image.isNull()) {
        image = canvas({24, 24}, Qt::red);
    }
    return image;
}

// A scale of 1 returns the image itself. Otherwise FastTransformation enlarges by whole pixels
// with no smoothing, so a 16-pixel face at scale 3 becomes a sharp 48-pixel one.
QImage scaled(const QImage& image, int scale) {
    return scale == 1
               ? image
               : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// One labelled row of rowSheet; a row can hold images of different sizes.
struct SheetRow {
    QString label;
    std::vector<QImage> images;  // already scaled
};

// One row per family: its name, then its faces side by side.
QImage rowSheet(const std::vector<SheetRow>& rows) {
    const QFont font = uiFont(11, false);
    const int labelWidth = 230;
    int width = 0;
    int height = kGap;
    for (const SheetRow& r : rows) {
        int w = labelWidth;
        int h = 16;
        for (const QImage& i : r.images) {
            w += i.width() + kGap;
            h = std::max(h, i.height());
        }
        width = std::max(width, w + kGap);
        height += h + kGap;
    }
    QImage sheet = canvas({width, height}, kSheetBack);
    QPainter p(&sheet);
    int y = kGap;
    for (const SheetRow& r : rows) {
        int h = 16;
        int x = labelWidth;
        for (const QImage& i : r.images) {
            p.drawImage(x, y, i);
            x += i.width() + kGap;
            h = std::max(h, i.height());
        }
        smooth(p);
        p.setFont(font);
        p.setPen(Qt::white);
        // The label's baseline sits near the middle of the row, capped at the middle of a 24-pixel
        // band: a row 60 high puts the text at y + 12 + 5.
        p.drawText(QPoint(kGap, y + std::min(h, 24) / 2 + 5), r.label);
        y += h + kGap;
    }
    return sheet;
}

// Every cell takes the size of the first image plus the 8-pixel gap, so the images are expected to
// share one size. The row count rounds up: 5 images in 2 columns give 3 rows. An empty list gives
// a bare 16 x 16 sheet.
QImage gridSheet(const std::vector<QImage>& images, int columns) {
    if (images.empty()) {
        return canvas({16, 16}, kSheetBack);
    }
    const QSize cell = images.front().size() + QSize(kGap, kGap);
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    QImage sheet = canvas({cell.width() * columns + kGap, cell.height() * rows + kGap}, kSheetBack);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int c = static_cast<int>(i) % columns;
        const int r = static_cast<int>(i) / columns;
        p.drawImage(kGap + c * cell.width(), kGap + r * cell.height(), images[i]);
    }
    return sheet;
}

// The outlines of the controls each window puts on its background (pixels in the background
// box), so that a look at the sheet shows whether the art frames them.
struct Outline {
    double l, t, w, h;
};
// Divides every coordinate by 15 to get background pixels: tw(480, 1440, 3705, 2745) gives 32, 96,
// 247 and 183. Results can be fractional, which QRectF keeps.
Outline tw(double l, double t, double w, double h) {
    return {l / 15, t / 15, w / 15, h / 15};
}

std::vector<Outline> mainOutlines() {
    std::vector<Outline> o = {
        tw(480, 1440, 3705, 2745),  tw(4500, 1500, 255, 255),   tw(4800, 1500, 255, 255),
        tw(5160, 1560, 3135, 255),  tw(4560, 1905, 3855, 1980), tw(4560, 4005, 3825, 330),
        tw(4560, 4380, 3855, 585),  tw(11175, 4320, 150, 165),  tw(11175, 4605, 150, 165),
        tw(8670, 4740, 705, 195),   tw(9465, 4740, 735, 195),   tw(10290, 4770, 720, 210),
        tw(4305, 5580, 6750, 2310), tw(2040, 8115, 1455, 435),  tw(3615, 8085, 1365, 435),
        tw(7275, 8115, 1335, 435),  tw(8715, 8115, 1335, 435),  tw(10155, 8115, 1335, 435)};
    for (const double top : {5580.0, 6135.0, 6660.0}) {
        o.push_back(tw(1320, top, 1395, 255));
        o.push_back(tw(3000, top, 375, 255));
    }
    for (int k = 1; k <= 11; ++k) {
        o.push_back(tw(8640, 1185 + 260 * k, 2415, 260));
    }
    return o;
}

std::vector<Outline> entityOutlines() {
    std::vector<Outline> o = {
        tw(3975, 870, 135, 3105),  tw(3825, 4020, 930, 225),  tw(4028, 4275, 525, 255),
        tw(4635, 855, 2370, 3675), tw(3810, 4590, 1065, 240), tw(4590, 4545, 2565, 225),
        tw(5010, 4815, 1005, 225), tw(6000, 4830, 135, 135),  tw(4320, 5085, 1005, 225),
        tw(5340, 5085, 135, 135),  tw(5475, 5085, 990, 195),  tw(6465, 5070, 135, 135),
        tw(3810, 5415, 750, 225),  tw(4890, 5355, 2280, 315), tw(3810, 5760, 1515, 240),
        tw(5310, 5715, 885, 315),  tw(3810, 6075, 1515, 240), tw(4905, 6015, 2280, 315),
        tw(3810, 6405, 1500, 225), tw(5310, 6345, 885, 315),  tw(3810, 6690, 1545, 255),
        tw(5325, 6720, 135, 135),  tw(3810, 6900, 1545, 255), tw(5325, 6945, 135, 135),
        tw(3810, 7155, 2040, 225), tw(3750, 7545, 150, 165),  tw(3750, 7845, 150, 165),
        tw(8070, 7905, 150, 165),  tw(8070, 8175, 150, 165),  tw(11415, 7515, 150, 165),
        tw(11415, 7800, 150, 165), tw(9855, 8145, 195, 135),  tw(10650, 8145, 195, 135),
        tw(405, 8100, 1485, 405)};
    // Each pair gives the top of a label and the top of its small box on the same line; the two
    // tops drift apart by a few units on each line.
    const double toggleTops[][2] = {{7395, 7410}, {7608, 7629}, {7821, 7848},
                                    {8034, 8067}, {8247, 8286}, {8460, 8505}};
    for (const auto& t : toggleTops) {
        o.push_back(tw(4380, t[0], 1545, 255));
        o.push_back(tw(6105, t[1], 135, 135));
    }
    // Twenty-two rows, each 315 units high, with three boxes side by side.
    for (int r = 1; r <= 22; ++r) {
        o.push_back(tw(345, 780 + 315 * r, 1200, 315));
        o.push_back(tw(1590, 780 + 315 * r, 1860, 315));
        o.push_back(tw(3465, 780 + 315 * r, 195, 195));
    }
    for (int i = 1; i <= 6; ++i) {
        o.push_back(tw(7230, 945 + 1230 * (i - 1), 780, 1230));
    }
    // Fourteen fields 465 units high, each with three small squares at different lefts, set 93
    // units below the field's top.
    for (int g = 1; g <= 14; ++g) {
        const double top = 825 + 465 * g;
        o.push_back(tw(8940, top, 1965, 465));
        for (const double left : {8625.0, 10920.0, 11235.0}) {
            o.push_back(tw(left, top + 93, 135, 135));
        }
    }
    return o;
}

std::vector<Outline> campaignListOutlines() {
    std::vector<Outline> o = {
        tw(6795, 3945, 150, 165),  tw(6795, 4230, 150, 165),  tw(4290, 4185, 705, 195),
        tw(5085, 4185, 735, 195),  tw(5910, 4185, 720, 210),  tw(4230, 5070, 2535, 315),
        tw(4245, 5520, 2535, 315), tw(2700, 5340, 2775, 285), tw(7755, 5340, 255, 255),
        tw(7260, 8100, 1335, 435), tw(8700, 8100, 1335, 435), tw(10140, 8100, 1335, 435),
        tw(4260, 1440, 2400, 2445)};
    for (int k = 1; k <= 9; ++k) {
        o.push_back(tw(4260, 1185 + 270 * k, 2415, 270));
    }
    return o;
}

std::vector<Outline> entryOutlines() {
    std::vector<Outline> o = {tw(2250, 60, 7635, 480),   tw(4590, 675, 2655, 270),
                              tw(4590, 1095, 2655, 270), tw(960, 900, 255, 255),
                              tw(8700, 8100, 375, 315),  tw(11160, 7485, 150, 165),
                              tw(11160, 7770, 150, 165)};
    for (const double top : {124.0, 206.0, 288.0, 371.0, 453.0}) {
        // These values are already in pixels and do not go through tw, unlike the fixed list
        // above.
        o.push_back({128, top, 585, 81});
        o.push_back({44, top + 40, 13, 13});
        o.push_back({68, top + 40, 41, 21});
    }
    return o;
}

// Takes the image by value and paints on that copy, so the plain backgrounds sheet is unchanged.
// Each box is drawn one pixel narrower and shorter, so the 1-pixel translucent green pen stays
// inside the control's area.
QImage withOutlines(QImage image, const std::vector<Outline>& outlines) {
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 255, 160, 200), 1));
    p.setBrush(QColor(0, 255, 160, 40));
    for (const Outline& o : outlines) {
        p.drawRect(QRectF(o.l, o.t, o.w - 1, o.h - 1));
    }
    return image;
}

// The stem of a face's file: its name without the face suffix and ".bmp".
QString familyStem(const std::string& relative) {
    // When there is no backslash, rfind gives npos and npos + 1 wraps to 0, so the whole name is
    // used. The resize then cuts the last four characters, assumed to be the extension.
    std::string name = relative.substr(relative.rfind('\\') + 1);
    name.resize(name.size() - 4);
    // An arrow face keeps its underscore: "next_up" and "next_down" both give the stem "next_", so
    // they share a row. The size check stops a name that is only a suffix from becoming empty.
    for (const char* arrowFace : {"flyby", "down", "up"}) {
        const std::string suffix = arrowFace;
        if (name.size() > suffix.size() && name.ends_with("_" + suffix)) {
            return QString::fromStdString(name.substr(0, name.size() - suffix.size()));
        }
    }
    // Otherwise, only one trailing digit is dropped: "sym3" and "sym4" share the stem "sym", but a
    // two-digit number keeps its first digit.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
        name.pop_back();
    }
    return QString::fromStdString(name);
}

}  // namespace

int writeContactSheets(std::string_view gameDir, const World& world, const QString& sheetFolder) {
    QDir().mkpath(sheetFolder);
    // Within each family, files keep the order that bitmapFiles lists them in; the map only orders
    // the families.
    std::map<Family, std::vector<std::pair<std::string, QImage>>> byFamily;
    for (const BitmapFile& f : bitmapFiles(world)) {
        byFamily[f.family].emplace_back(f.relative, loadWritten(gameDir, f.relative));
    }
    const auto save = [&](const QImage& sheet, const char* name) {
        return sheet.save(sheetFolder + QLatin1Char('/') + QLatin1String(name)) ? 1 : 0;
    };
    int written = 0;

    // Faces side by side, at their size and enlarged.
    for (const auto& [family, name, scale] : {std::tuple{Family::Buttons, "buttons.png", 3},
                                              std::tuple{Family::Symbols, "symbols.png", 8}}) {
        std::vector<SheetRow> rows;
        std::map<QString, std::size_t> rowOf;
        for (const auto& [relative, image] : byFamily[family]) {
            const QString stem = familyStem(relative);
            // Rows appear in the order their stem first occurs; rowOf maps a stem to its row
            // index.
            if (!rowOf.contains(stem)) {
                rowOf[stem] = rows.size();
                rows.push_back({stem, {}});
            }
            rows[rowOf[stem]].images.push_back(image);
        }
        // Appends the enlarged copies after the originals, so each row shows its faces at their
        // own size and then enlarged. faces is fixed before the loop and the loop uses indexes, so
        // the growing vector is not iterated over and reallocation does no harm.
        for (SheetRow& r : rows) {
            const std::size_t faces = r.images.size();
            for (std::size_t i = 0; i < faces; ++i) {
                r.images.push_back(scaled(r.images[i], scale));
            }
        }
        written += save(rowSheet(rows), name);
    }

    std::vector<QImage> backgrounds;
    for (const auto& entry : byFamily[Family::Backgrounds]) {
        backgrounds.push_back(entry.second);
    }
    written += save(gridSheet(backgrounds, 2), "backgrounds.png");
    // The layout sheet matches the first four backgrounds, in order, to the main, entity, campaign
    // list and entry outlines. So it relies on bitmapFiles listing them in that order, and it is
    // skipped for any other count.
    if (backgrounds.size() == 4) {
        written += save(gridSheet({withOutlines(backgrounds[0], mainOutlines()),
                                   withOutlines(backgrounds[1], entityOutlines()),
                                   withOutlines(backgrounds[2], campaignListOutlines()),
                                   withOutlines(backgrounds[3], entryOutlines())},
                                  2),
                        "backgrounds-layout.png");
    }

    for (const auto& [family, name, columns, scale] :
         {std::tuple{Family::Establishing, "establishing.png", 3, 2},
          std::tuple{Family::Thumbnails, "thumbnails.png", 12, 2},
          std::tuple{Family::Portraits, "portraits.png", 11, 1}}) {
        std::vector<QImage> images;
        for (const auto& entry : byFamily[family]) {
            // At most 66 images per sheet; the loop keeps running but adds nothing once that many
            // are held. 66 is six full rows of 11 portraits, or five and a half rows of 12
            // thumbnails.
            if (images.size() < 66) {
                images.push_back(scaled(entry.second, scale));
            }
        }
        written += save(gridSheet(images, columns), name);
    }
    return written;
}

}  // namespace vh::demo::art
