// PageGeometry: where a printout puts things on a page, in 0.1 mm measured
// from the top-left corner of the printable area (distances downwards). It
// comes from the print options and the print font as measured on the printer.
#pragma once

#include "state/core/PrintOptions.h"

namespace ldg {

// The print font as asked for, in 0.1 mm: points to 0.1 mm for the height,
// the point size itself for the width.
struct PrintFontSize {
    int height = 0;
    int width = 0;
};

PrintFontSize printFontSize(int fontSize);

// A stored length in cm as whole 0.1 mm, truncated toward zero. Float noise
// is taken off first: 2.1 is stored as 2.0999999 and must still give 210.
int tenthsOfMillimetre(float cm);

// Lines of room below the body limit that a page's foot needs (a rule, the
// totals, the line to the next page or the closing double rule).
inline constexpr int kFootRoomLines = 4;

struct PageGeometry {
    int left = 0;        // L: all text starts here or in columns from here
    int top = 0;         // T: the first header line
    int charHeight = 0;  // h: height of "A" in the normal font
    int charWidth = 0;   // w: average character width, the column unit
    int lineHeight = 0;  // H = h x line spacing
    int limit = 0;       // the printable length as stored, 0.1 mm from the top
    int pageWidth = 0;   // the sheet as the printer reports it
    int pageLength = 0;

    // Start of the column `column` character widths from L.
    int columnX(int column) const { return left + column * charWidth; }
    // Where a text of `textWidth` starts so that it ends at the right of a
    // column of `n` character widths starting at `x`.
    int rightAlignedX(int x, int n, int textWidth) const { return x + n * charWidth - textWidth; }

    // The distance a body line must stay below to be started on this page,
    // for a page whose first body line is at `firstLine`. The stored limit
    // is used when a body line fits above it and the foot still fits on the
    // sheet below it. A limit at or above the first line (the default 0 among
    // them) would make the page flows start page after page without a line,
    // and one so low that the foot falls off the sheet would lose the
    // totals: both mean the page's own length less the foot's room. Should
    // even that leave no room (a font too big for the sheet), every page
    // still takes one line, so a printout always comes to its end.
    int bodyLimit(int firstLine) const;
};

// L, T and H from the options and the measured font, all truncated toward
// zero; `pageWidth`/`pageLength` are the sheet in 0.1 mm.
PageGeometry pageGeometry(const PrintOptions& options, int charHeight, int charWidth, int pageWidth,
                          int pageLength);

} // namespace ldg
