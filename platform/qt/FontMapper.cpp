// Font mapping and font enumeration.
#include "platform/qt/FontMapper.h"

#include "platform/qt/TextCodec.h"

#include <QFontDatabase>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ldg::plat {

namespace {

// Turns logical font descriptions into Qt fonts and lists the installed families for choosing.
// toQFont takes its family from familyFor, which looks the lower-cased face name up in a table and
// passes unknown names on unchanged. screenFaces goes the other way with a second table of the
// same type, so a name it lists can be given back to familyFor.
struct FaceAlias {
    const char* oldName;
    const char* family;
};

// Faces of the old desktop and the installed families that stand in for them.
constexpr FaceAlias kAliases[] = {
    {"helv", "Liberation Sans"},         {"ms sans serif", "Liberation Sans"},
    {"system", "Liberation Sans"},       {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},    {"tms rmn", "Liberation Serif"},
    {"times new roman", "Liberation Serif"}, {"ms serif", "Liberation Serif"},
    {"courier", "Liberation Mono"},      {"courier new", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},     {"terminal", "Liberation Mono"},
};

// Installed families shown under the names users know.
constexpr FaceAlias kShownAs[] = {
    {"Liberation Sans", "Arial"},
    {"Liberation Serif", "Times New Roman"},
    {"Liberation Mono", "Courier New"},
};

std::string lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

QString FontMapper::familyFor(const std::string& faceName)
{
    if (faceName.empty())
        return QStringLiteral("Liberation Sans");
    const std::string key = lower(faceName);
    for (const FaceAlias& a : kAliases)
        if (key == a.oldName)
            return QString::fromLatin1(a.family);
    return toQString(faceName);
}

QFont FontMapper::toQFont(const LogFont& lf, double unitsToPixels, int dpi)
{
    QFont f(familyFor(lf.faceName));
    // The sign of the height is ignored and 0 means the default size. At 96 dpi a height of -8 at
    // one pixel per unit gives 8 and is raised to 11; at 300 dpi the default is 40 and the minimum
    // 34.
    int pixels = lf.height == 0 ? kDefaultPixels * dpi / 96
                                : static_cast<int>(std::lround(std::abs(lf.height) * unitsToPixels));
    pixels = std::max(pixels, kMinimumPixels * dpi / 96);
    f.setPixelSize(std::max(pixels, 1));
    // Weight 0 means unspecified and becomes normal.
    const int weight = lf.weight == 0 ? 400 : std::clamp(lf.weight, 100, 900);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(lf.italic);
    f.setUnderline(lf.underline);
    // With kerning, a text could be narrower than the sum of its letters.
    f.setKerning(false);
    // Whole-pixel advances, as the old display fonts had: column arithmetic
    // on text extents must add up.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

std::vector<std::string> FontMapper::screenFaces()
{
    std::vector<std::string> out;
    for (const QString& family : QFontDatabase::families()) {
        if (family.contains(QLatin1Char('[')))
            continue;   // foundry-qualified duplicates
        QString shown = family;
        // In this table oldName holds the installed family and family the name to show.
        for (const FaceAlias& a : kShownAs)
            if (family == QLatin1String(a.oldName))
                shown = QString::fromLatin1(a.family);
        out.push_back(toAnsi(shown));
    }
    std::sort(out.begin(), out.end());
    // unique drops equal neighbours only, hence the sort. Doubles arise when, say, both Arial and
    // Liberation Sans are installed.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace ldg::plat
