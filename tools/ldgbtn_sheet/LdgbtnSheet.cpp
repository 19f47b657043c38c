// ldgbtn_sheet: draws the 60 toolbar pictures of the button library, the
// disabled look of the normal pictures and the pattern 100 into one PNG.
// Usage: ldgbtn_sheet OUTPUT.png
#include "buttons/core/ButtonPictures.h"
#include "buttons/core/PictureResource.h"
#include "buttons/core/VgaPalette.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdio>
#include <optional>

namespace {

using ldg::btn::PictureView;

// Pictures are enlarged three times. A cell is 31 * 3 + 12 = 105 pixels wide, which leaves a
// margin of 6 on each side of a 31-pixel picture, and a row is 111 high.
constexpr int kScale = 3;
constexpr int kCell = 31 * kScale + 12;
constexpr int kLabelWidth = 190;
constexpr int kHeaderHeight = 40;
constexpr int kRowHeight = kCell + 6;

// The id is added to a set's base number to get the resource number: 14 in the set at 2000 is
// picture 2014. The symbol is used for the row label.
struct Toolbar {
    int id;
    const char* symbol;
};

// In the toolbar's order from the left.
constexpr std::array<Toolbar, 15> kToolbar = {{
    {14, "blank sheet"},    {15, "floppy, arrow down"}, {16, "floppy, arrow up"},
    {17, "printer"},        {23, "blue plus"},          {24, "dark red minus"},
    {25, "return arrow"},   {27, "pair of eyes"},       {26, "sum sign"},
    {37, "dollar sign"},    {21, "bar chart"},          {22, "slide controls"},
    {19, "letter i"},       {28, "question mark"},      {18, "red cross"},
}};

// Sets the alpha byte to opaque on top of the palette colour.
QRgb rgbOf(int index) {
    return 0xFF000000u | ldg::btn::vgaRgb(index);
}

// The disabled look: light grey AND (pattern OR picture), the pattern tiled
// from the button's origin, the picture drawn at (1, 1).
QRgb dimmed(const PictureView& picture, const PictureView& pattern, int x, int y) {
    // Where the pattern is white the result is plain grey C0C0C0, whatever the picture holds.
    // Where it is black the picture shows through, darkened: FF0000 becomes C00000 and white
    // becomes C0C0C0.
    const QRgb grey = 0xC0C0C0;
    // The picture starts at (1, 1) of the button but the pattern at (0, 0), so picture pixel (0,
    // 0) meets pattern pixel (1, 1). The modulo repeats the pattern: with a width of 8, x = 7 is
    // back at column 0.
    const QRgb patternRgb = ldg::btn::vgaRgb(pattern.at((x + 1) % pattern.width,
                                                        (y + 1) % pattern.height));
    const QRgb source = ldg::btn::vgaRgb(picture.at(x, y));
    return 0xFF000000u | (grey & (patternRgb | source));
}

// A missing picture leaves its cell in the background colour. Each picture pixel becomes a block
// of scale x scale pixels, without smoothing; with dimPattern set the colour comes from dimmed().
void drawPicture(QImage& sheet, int left, int top, const std::optional<PictureView>& picture,
                 const std::optional<PictureView>& dimPattern, int scale = kScale) {
    if (!picture) {
        return;
    }
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const QRgb rgb = dimPattern ? dimmed(*picture, *dimPattern, x, y)
                                        : rgbOf(picture->at(x, y));
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    sheet.setPixel(left + x * scale + dx, top + y * scale + dy, rgb);
                }
            }
        }
    }
}

// Draws the pictures; the labels follow in one painter pass afterwards.
int drawPictures(QImage& sheet, const std::optional<PictureView>& pattern) {
    // One base per column. The last two repeat the normal sets for the disabled look, so a picture
    // missing there counts twice in the result.
    const std::array<int, 6> bases = {1000, 2000, 3000, 4000, 1000, 2000};
    // The pattern counts as one missing picture. Without it the two disabled columns are drawn
    // like the normal ones.
    int missing = pattern ? 0 : 1;
    int top = kHeaderHeight;
    for (const Toolbar& button : kToolbar) {
        for (std::size_t c = 0; c < bases.size(); ++c) {
            const auto picture = ldg::btn::pictureResource(bases[c] + button.id);
            missing += picture ? 0 : 1;
            drawPicture(sheet, kLabelWidth + kCell * static_cast<int>(c) + 6, top + 6, picture,
                        c >= 4 ? pattern : std::nullopt);
        }
        top += kRowHeight;
    }
    // Centres the enlarged pattern in its row, reckoned at 8 pixels high: (105 - 24) / 2 = 40
    // pixels below the top.
    drawPicture(sheet, kLabelWidth + 6, top + (kCell - 8 * kScale) / 2, pattern, std::nullopt);
    // The toolbar at its real size: buttons 35 pixels apart, pictures at (1, 1).
    top += kRowHeight;
    // Both sets in one row, 48 pixels apart. Gaps here don't add to the missing count.
    for (int set = 0; set < 2; ++set) {
        const int base = set == 0 ? ldg::btn::kColourSetBase : ldg::btn::kSimpleSetBase;
        for (std::size_t i = 0; i < kToolbar.size(); ++i) {
            // The last of the 15 pictures starts at 190 + 4 + 490 + 1 = 685 and ends well inside
            // the sheet width of 820.
            drawPicture(sheet, kLabelWidth + 4 + 35 * static_cast<int>(i) + 1,
                        top + 8 + 48 * set + 1, ldg::btn::pictureResource(base + kToolbar[i].id),
                        std::nullopt, 1);
        }
    }
    return missing;
}

void drawLabels(QImage& sheet) {
    // Has to keep the order of the bases in drawPictures, as column and header are matched by
    // position alone.
    const std::array<QString, 6> headers = {"1000+id normal",   "2000+id normal",
                                            "3000+id pressed",  "4000+id pressed",
                                            "1000+id disabled", "2000+id disabled"};
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (std::size_t c = 0; c < headers.size(); ++c) {
        painter.drawText(QRect(kLabelWidth + kCell * static_cast<int>(c), 0, kCell, kHeaderHeight),
                         Qt::AlignCenter | Qt::TextWordWrap, headers[c]);
    }
    const auto label = [&](int top, const QString& text) {
        painter.drawText(QRect(8, top, kLabelWidth - 8, kCell), Qt::AlignVCenter | Qt::AlignLeft,
                         text);
    };
    // Steps down the sheet just as drawPictures does; a change of row height or row order has to
    // reach both.
    int top = kHeaderHeight;
    for (const Toolbar& button : kToolbar) {
        label(top, QString("%1  %2").arg(button.id).arg(button.symbol));
        top += kRowHeight;
    }
    // After the loop top stands at the pattern row, and the 1:1 toolbars lie one row further down.
    label(top, "100  disabled pattern");
    label(top + kRowHeight, "toolbar 1:1, both sets");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ldgbtn_sheet OUTPUT.png\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv); // fonts for the labels
    // Six picture columns beside the labels, and two rows more than there are buttons, for the
    // pattern and the 1:1 toolbars: 820 x 1927 pixels.
    QImage sheet(kLabelWidth + kCell * 6, kHeaderHeight + kRowHeight * (static_cast<int>(kToolbar.size()) + 2),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    const int missing = drawPictures(sheet, ldg::btn::pictureResource(ldg::btn::kPatternPictureId));
    drawLabels(sheet);
    // Missing pictures don't stop the sheet from being saved, but the exit code becomes 1.
    if (missing != 0) {
        std::fprintf(stderr, "ldgbtn_sheet: %d pictures missing\n", missing);
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "ldgbtn_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return missing == 0 ? 0 : 1;
}
