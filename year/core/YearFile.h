// YearFile: the year file ldg.NN in the data directory: a scrambled
// YearHeader followed by the vouchers in list order, 170 bytes each, plain or
// scrambled as the header says. Results are the numbers of Status.h.
#pragma once

#include <string>

namespace ldg {

class ProgressSink;
class YearData;

// "ldg.93" for 1993, "ldg.0" for 2000, "ldg.12" for 2012.
std::string yearFileBaseName(int year);

// Builds the year's file name from "PATH" of "ldg.ini" into the year's path
// and tells whether that file can be opened for reading.
bool yearFileName(YearData& data, int year);

// Replaces header and vouchers with the file's; a leftover of a save that
// was cut off (name + "$") is removed. On failure no voucher is left and the
// header is zero, as after a header whose year is not above 0
// (kStatusInvalidFile). A file with more vouchers than a year holds loads the
// first ones, marks the year partial and returns kStatusYearFull.
int loadYearFile(YearData& data, ProgressSink* sink, const std::string& path);

// For a year file missing under its name: the name of a whole copy left
// beside it by a save that was cut off (see recordfile::wholeCopy), or empty.
std::string recoverableYearCopy(const std::string& path);
// Puts that copy under the year file's name again.
bool recoverYearFile(const std::string& copy, const std::string& path);

// Writes header and vouchers, records scrambled when `scrambleRecords`. The
// new file is written and flushed beside the old one and then moved into
// place; the old one becomes the backup (name + "~"). A failed save leaves the
// previous file whole under its name. Refused with kStatusPartialYear for a
// partial year and with kStatusSaveNotNow while the busy flag is set.
int saveYearFile(YearData& data, ProgressSink* sink, const std::string& path,
                 bool scrambleRecords);

} // namespace ldg
