// ExportFormat: the five formats of the export and the fixed name of the
// file each one writes into the data directory.
#pragma once

namespace ldg {

enum class ExportFormat {
    Excel, // "ldg.xls": tab-separated text
    Dbf,   // "ldg.dbf": dBase III table
    Sdf,   // "ldg.sdf": fixed-width text with an end-of-file byte
    Ansi,  // "ldg.txt": blank-separated text, Windows character set
    Ascii, // "ldg.txt": the same lines in the OEM (DOS) character set
};

inline const char* exportFileName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Excel: return "ldg.xls";
    case ExportFormat::Dbf: return "ldg.dbf";
    case ExportFormat::Sdf: return "ldg.sdf";
    case ExportFormat::Ansi:
    case ExportFormat::Ascii: return "ldg.txt";
    }
    return "ldg.txt";
}

} // namespace ldg
