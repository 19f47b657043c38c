// OpenItemData: the program's one copy.
#include "openitems/core/OpenItemData.h"

namespace ldg {

OpenItemData& openItemData()
{
    static OpenItemData data;
    return data;
}

} // namespace ldg
