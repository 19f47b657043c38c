// TOpCap: the open items' column titles.
#include "openitems/ui/OpCap.h"

#include "resources/ldg/LdgIds.h"

namespace ldg {

namespace {
constexpr CaptionTitle kTitles[] = {{8, str::ColumnDate},   {72, str::ColumnText}, {334, str::ColumnAmount},
                                    {400, str::ColumnOpen}, {442, str::ColumnVat}, {476, str::ColumnAccount}};
}

// The base class is given kTitles, a constant table that lasts for the whole run, so it outlives
// every strip created here.
TOpCap::TOpCap(plat::TWindow* parent, const std::string& title, CaptionBitmaps bitmaps)
    : TCaptionStrip(parent, title, bitmaps, kTitles)
{
}

} // namespace ldg
