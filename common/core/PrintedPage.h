// PrintedPage: one page of a printout as data: what goes where, before any
// printer is asked. Page flows build these so that the whole flow can be
// checked without a printer, and so that nothing of the year is touched
// while the pages are being printed.
#pragma once

#include <string>
#include <vector>

namespace ldg {

struct PrintItem {
    enum Kind {
        Header,   // the four header lines from `distance` down, aligned against the page's right edge
        Text,     // `text` in a column
        Rule,     // a line from L to the page's right edge
        Progress, // `text` into the status field once the lines before are printed
    };

    Kind kind = Text;
    int distance = 0;   // 0.1 mm below the top edge
    int column = 0;     // character widths from L
    int width = 0;      // right-aligned in `width` character widths from `column`; 0 = left at `column`
    bool bold = false;
    bool red = false;
    std::string text;   // Windows-1252
};

struct PrintedPage {
    std::string title;  // the print job's document name
    int rightEdge = 0;  // R
    std::vector<PrintItem> items;
};

} // namespace ldg
