// BareFrame: see the header.
#include "common/ui/BareFrame.h"

namespace ldg {

BareFrame::BareFrame(const char* title, int width, int height) : TMDIFrame(title, nullptr, 0)
{
    attr.w = width;
    attr.h = height;
}

// Takes over `child` even on failure: it is deleted here, so the caller must not use it after
// false.
bool BareFrame::openChild(plat::TWindow* child)
{
    if (createChild(child))
        return true;
    delete child;
    return false;
}

} // namespace ldg
