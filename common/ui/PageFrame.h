// PageFrame: what every printout (cash book, income/expense list, open
// items) stands on: the printer context in 0.1 mm with y up and transparent
// text, the normal and bold print fonts, the page geometry and the header
// block. Printouts draw at distances measured downwards from the top edge;
// the frame turns them into the negative y of the mapping.
//
// One frame serves one print job: make it before the job starts (fonts are
// measured then) and let it go, or call release(), when the job has ended,
// before the context is deleted. Page flows start a new page when a body line
// would not be above geometry().bodyLimit(firstLine).
#pragma once

#include "common/core/PrintedPage.h"
#include "common/ui/FontTable.h"
#include "platform/qt/WinTypes.h"
#include "state/core/PageGeometry.h"
#include "state/core/PageHeader.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ldg {

class PageFrame {
public:
    // Sets up `dc` with the fonts made from `font` (an entry of the font table).
    PageFrame(plat::Hdc dc, const PrintOptions& options, const LogFont& font);
    ~PageFrame();
    PageFrame(const PageFrame&) = delete;
    PageFrame& operator=(const PageFrame&) = delete;

    plat::Hdc dc() const { return m_dc; }
    const PageGeometry& geometry() const { return m_geometry; }

    void selectNormalFont();
    void selectBoldFont();

    // The four header lines in the normal font from T downwards, their right
    // parts aligned against `rightEdge`: the user fields of the program's
    // settings, today's date and the Windows currency text.
    void drawHeader(int rightEdge);
    void drawHeader(int rightEdge, const HeaderLines& lines);

    // Texts in the selected font, `distance` below the top edge.
    void drawText(int x, int distance, std::string_view text) const;
    // At the column `column` character widths from L.
    void drawLeft(int column, int distance, std::string_view text) const;
    // Ending at the right of a column of `n` character widths starting at `column`.
    void drawRight(int column, int n, int distance, std::string_view text) const;
    // A horizontal line from L to `rightEdge`.
    void drawRule(int distance, int rightEdge) const;
    int textWidth(std::string_view text) const;

    // Selects the stock fixed font back and deletes both fonts; again a no-op.
    void release();

private:
    plat::Hdc m_dc;
    plat::Hfont m_normal = nullptr;
    plat::Hfont m_bold = nullptr;
    PageGeometry m_geometry;
};

// Draws a page of a page flow; its progress texts go to `progress` once the
// lines before them are drawn.
void drawPrintedPage(PageFrame& frame, const PrintedPage& page,
                     const std::function<void(const std::string&)>& progress);

// The frame of a printout on `dc`, or none when the print font is not in the
// screen-font table: the printout then ends without output and without a
// message.
std::unique_ptr<PageFrame> printPageFrame(plat::Hdc dc, const PrintOptions& options);

} // namespace ldg
