// PaperFormat: the paper of a printer in millimetres, from WIN.INI's section
// "<driver>,<port>" (keys "paper": A3, A4, A5, Letter, Legal; "orientation":
// portrait, landscape). A4 portrait unless configured.
#pragma once

#include <string>

namespace ldg::print {

struct PaperFormat {
    std::string name = "A4";
    double widthMm = 210.0;
    double heightMm = 297.0;
    bool landscape = false;
};

// Unknown names give A4; the sizes are already turned for landscape.
PaperFormat paperFormat(const std::string& paper, const std::string& orientation);
PaperFormat configuredPaper(const std::string& driver, const std::string& port);

} // namespace ldg::print
