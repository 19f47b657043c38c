// The table of style names.
#include "platform/qt/StyleNames.h"

#include "platform/qt/ControlStyles.h"
#include "platform/qt/WinStyles.h"

#include <map>

namespace ldg::plat {

// Turns style names into bits through one constant table. stylesFromNames looks up its names one
// by one with styleFromName, ors the values it finds and collects the names it does not. The match
// is exact, including case, and a name missing from the table is reported rather than treated as
// zero.
std::optional<std::uint32_t> styleFromName(const std::string& name)
{
    // Built on the first call and kept for the rest of the run; a new style needs an entry here
    // before scripts can name it.
    static const std::map<std::string, std::uint32_t> table = {
        {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD}, {"WS_VISIBLE", WS_VISIBLE},
        {"WS_DISABLED", WS_DISABLED}, {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER},
        {"WS_DLGFRAME", WS_DLGFRAME}, {"WS_SYSMENU", WS_SYSMENU}, {"WS_VSCROLL", WS_VSCROLL},
        {"WS_HSCROLL", WS_HSCROLL}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
        {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_SETFONT", DS_SETFONT},
        {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT},
        {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_LOWERCASE", ES_LOWERCASE},
        {"ES_PASSWORD", ES_PASSWORD}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
        {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT},
        {"SS_NOPREFIX", SS_NOPREFIX},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
        {"BS_CHECKBOX", BS_CHECKBOX}, {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
        {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
        {"BS_GROUPBOX", BS_GROUPBOX},
        {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
        {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST}, {"CBS_SORT", CBS_SORT},
        {"BSS_GROUP", BSS_GROUP}, {"BSS_HDIP", BSS_HDIP}, {"BSS_VDIP", BSS_VDIP},
        {"BBS_BITMAP", BBS_BITMAP},
    };
    auto it = table.find(name);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

std::uint32_t stylesFromNames(const std::vector<std::string>& names, std::vector<std::string>& unknown)
{
    std::uint32_t bits = 0;
    for (const std::string& n : names) {
        // Tests whether a value is present, not whether it is non-zero, so a known style with the
        // value 0 is not reported as unknown. Naming a style twice changes nothing, while an
        // unknown name given twice is listed twice. The caller's list is appended to, not cleared.
        if (auto b = styleFromName(n))
            bits |= *b;
        else
            unknown.push_back(n);
    }
    return bits;
}

} // namespace ldg::plat
