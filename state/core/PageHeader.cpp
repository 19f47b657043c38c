#include "state/core/PageHeader.h"

#include "common/core/FixedField.h"
#include "state/core/ProgramSettings.h"

namespace ldg {

HeaderLines headerLines(const ProgramSettings& s, const std::string& today, const std::string& currency)
{
    HeaderLines lines;
    lines[0] = {fieldText(s.firstName) + " " + fieldText(s.name), "Druckdatum:",
                "Druckdatum: 00.00.0000", today};
    lines[1] = {fieldText(s.street), "W\xE4hrung:", "W\xE4hrung: 00.00.0000", currency};
    // No blank between country and postcode: a country code such as "D-" leads the postcode.
    lines[2] = {fieldText(s.country) + fieldText(s.postcode) + " " + fieldText(s.town), "Steuernr.:",
                "Steuernr.: 00.00.0000", fieldText(s.taxNumber)};
    lines[3] = {"Telefon/Fax " + fieldText(s.telephone) + " / " + fieldText(s.fax), {}, {}, {}};
    return lines;
}

} // namespace ldg
