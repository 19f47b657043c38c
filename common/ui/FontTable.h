// The screen-font table: entries of the 50-byte logical-font record, filled
// by enumerating the screen fonts; list boxes of the font dialogs are filled
// from it. An entry with an empty face name is unused.
//
// LogFont (50 bytes, little-endian): 0 height i16, 2 width i16,
// 4 escapement i16, 6 orientation i16, 8 weight i16, 10 italic, 11 underline,
// 12 strike-out, 13 character set, 14 output precision, 15 clip precision,
// 16 quality, 17 pitch and family, 18 face name (32 bytes, zero-terminated).
#pragma once

#include "platform/qt/WinTypes.h"

#include <cstdint>

namespace ldg {

struct LogFont {
    std::int16_t height;
    std::int16_t width;
    std::int16_t escapement;
    std::int16_t orientation;
    std::int16_t weight;
    std::uint8_t italic;
    std::uint8_t underline;
    std::uint8_t strikeOut;
    std::uint8_t charSet;
    std::uint8_t outPrecision;
    std::uint8_t clipPrecision;
    std::uint8_t quality;
    std::uint8_t pitchAndFamily;
    char faceName[32];
};

static_assert(sizeof(LogFont) == 50);

inline constexpr int kScreenFontCapacity = 32;

// The program's one table of the screen fonts (kScreenFontCapacity entries).
LogFont* screenFontTable();

// Clears the table, enumerates the screen fonts into it through
// ENUMERATEFONT (until it is full), then adds every used face name in table
// order to `list` (combo box or list box) when a list is given.
void enumerateFonts(plat::Hwnd list, plat::Hinstance instance, bool toComboBox, LogFont* table,
                    int capacity);

// The first entry whose face name equals `name` byte for byte, else nullptr.
LogFont* findFont(const char* name, LogFont* table, int capacity);

// A font of the face with height and width `size`, the weight, the rest zero.
plat::Hfont createFont(const char* face, int size, int weight);

// Where the enumeration writes: the table, its capacity and the next entry.
struct FontTableCursor {
    LogFont* table;
    int capacity;
    int used;
};

// The enumeration callback: copies `font` into the next entry of the cursor
// (`data`); returns 0 to stop once the table is full.
int ENUMERATEFONT(const LogFont* font, const void* metrics, int fontType, plat::LParam data);

} // namespace ldg
