// Paper sizes by name.
#include "platform/print/PaperFormat.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/ProfileFile.h"

#include <utility>

namespace ldg::print {

// Finds paper sizes by name, ignoring case, and turns them for landscape; configuredPaper feeds it
// the names from the printer's profile section. For example, "a5" with "Landscape" gives A5 at 210
// by 148 mm.
PaperFormat paperFormat(const std::string& paper, const std::string& orientation)
{
    struct Known {
        const char* name;
        double w;
        double h;
    };
    static const Known known[] = {
        {"A3", 297.0, 420.0}, {"A4", 210.0, 297.0}, {"A5", 148.0, 210.0},
        {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
    };
    // Starts as A4 portrait through the member defaults, which stand when no name matches.
    PaperFormat f;
    for (const Known& k : known)
        if (dos::equalsIgnoreCase(paper, k.name)) {
            f.name = k.name;
            f.widthMm = k.w;
            f.heightMm = k.h;
        }
    if (dos::equalsIgnoreCase(orientation, "landscape")) {
        f.landscape = true;
        std::swap(f.widthMm, f.heightMm);
    }
    return f;
}

PaperFormat configuredPaper(const std::string& driver, const std::string& port)
{
    // Must be put together exactly as the section is named: driver, comma, port, with no blank.
    const std::string section = driver + "," + port;
    return paperFormat(dos::getProfileString(section, "paper", "A4", 20),
                       dos::getProfileString(section, "orientation", "portrait", 20));
}

} // namespace ldg::print
