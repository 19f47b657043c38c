// TCap ("TCap"): the caption strip above the cash book rows with its seven
// column titles.
#pragma once

#include "common/ui/CaptionStripWindow.h"

namespace ldg {

class TCap : public TCaptionStrip {
public:
    TCap(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps);

    std::string getClassName() const override { return "TCap"; }
};

} // namespace ldg
