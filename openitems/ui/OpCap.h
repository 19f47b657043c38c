// TOpCap ("TOpCap"): the caption strip above the open-item rows with its six
// column titles.
#pragma once

#include "common/ui/CaptionStripWindow.h"

namespace ldg {

class TOpCap : public TCaptionStrip {
public:
    TOpCap(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps);

    std::string getClassName() const override { return "TOpCap"; }
};

} // namespace ldg
