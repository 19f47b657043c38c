// YearFile: the file name of a year in the data directory.
#include "year/core/YearFile.h"

#include "platform/dos/DosFile.h"
#include "state/core/DataPath.h"
#include "year/core/YearData.h"

#include <cstdio>

namespace ldg {

std::string yearFileBaseName(int year)
{
    char suffix[16];
    if (year < 2000)
        std::snprintf(suffix, sizeof suffix, "%2d", year - 1900);
    else
        std::snprintf(suffix, sizeof suffix, "%d", year - 2000);
    return std::string("ldg.") + suffix;
}

bool yearFileName(YearData& data, int year)
{
    // Read afresh each time: the installer may have moved the data.
    data.setPath(dataFilePath(yearFileBaseName(year)));
    return dos::DosFile::exists(data.path());
}

} // namespace ldg
