#include "state/core/SettingsFile.h"

#include "common/core/Scramble.h"
#include "common/core/Status.h"
#include "platform/dos/DosFile.h"
#include "state/core/Password.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"

#include <cmath>
#include <cstring>

namespace ldg {

ProgramSettings& programSettings()
{
    static ProgramSettings settings{};
    return settings;
}

namespace {

// Every value of the record within what the program itself writes; one
// that is not (a damaged or foreign file) takes the value of a missing
// ldg.in, or the print default. True when nothing had to change.
bool repairValues(ProgramSettings& s)
{
    bool whole = true;
    auto text = [&whole](char* field, std::size_t size) {
        if (std::memchr(field, 0, size) == nullptr) {
            field[size - 1] = '\0';
            whole = false;
        }
    };
    text(s.name, sizeof s.name);
    text(s.firstName, sizeof s.firstName);
    text(s.street, sizeof s.street);
    text(s.country, sizeof s.country);
    text(s.postcode, sizeof s.postcode);
    text(s.town, sizeof s.town);
    text(s.telephone, sizeof s.telephone);
    text(s.fax, sizeof s.fax);
    text(s.vatDefault, sizeof s.vatDefault);
    text(s.oldPassword, sizeof s.oldPassword);
    text(s.taxNumber, sizeof s.taxNumber);
    text(s.printFontName, sizeof s.printFontName);
    text(s.passwordHash, sizeof s.passwordHash);

    auto number = [&whole](auto& field, auto fallback, bool valid) {
        if (!valid) {
            field = fallback;
            whole = false;
        }
    };
    auto flag = [&number](LeI16& field) { number(field, int16_t{0}, field == 0 || field == 1); };
    flag(s.scrambleData);
    flag(s.sortAscending);
    flag(s.showZeroAmounts);
    flag(s.expensesInRed);
    flag(s.monthLines);
    flag(s.printAccount);
    number(s.sortKind, int16_t{0}, s.sortKind >= 0 && s.sortKind <= 2);
    const PrintOptions defaults;
    number(s.printFontSize, defaults.fontSize, s.printFontSize >= 1 && s.printFontSize <= kMaxPrintFontSize);
    number(s.copies, defaults.copies, s.copies >= 1);
    // The print dialog reads at most 7 characters: no value it stores is
    // larger than 9999999, and none is NaN or infinite.
    auto length = [](float cm) { return std::isfinite(cm) && std::fabs(cm) <= kMaxPrintValue; };
    number(s.printLeftMargin, defaults.leftMargin, length(s.printLeftMargin));
    number(s.printTopMargin, defaults.topMargin, length(s.printTopMargin));
    number(s.printableLength, defaults.printableLength, length(s.printableLength));
    number(s.printLineSpacing, defaults.lineSpacing,
           length(s.printLineSpacing) && s.printLineSpacing > 0.0f);
    return whole;
}

} // namespace

int loadSettings(ProgramSettings& settings, PrintOptions& print, const std::string& path)
{
    std::memset(&settings, 0, sizeof settings);
    dos::DosFile file = dos::DosFile::open(path);
    // A leftover of a save that was cut off.
    if (file.isOpen())
        dos::DosFile::remove(path + "$");
    if (!file.isOpen()) {
        settings.copies = 1;
        return kStatusFileNotFound;
    }
    // A short file leaves the rest of the record zero, as it was cleared.
    long got = file.read(&settings, sizeof settings);
    if (got < 0)
        got = 0;
    unscrambleBlock(&settings, static_cast<std::size_t>(got));
    const bool valuesKept = repairValues(settings);
    print.copyFrom(settings);
    const bool whole = valuesKept && got == static_cast<long>(sizeof settings);
    return whole ? kStatusOk : kStatusSettingsRepaired;
}

int saveSettings(ProgramSettings& settings, const PrintOptions& print, const std::string& path)
{
    print.copyInto(settings);
    // A password that cannot be hashed stays in its older form rather than
    // being lost.
    upgradePassword(settings);

    // Scrambled in a copy, so the record in memory stays plain; written
    // beside the old file and moved into place, so that a full disk never
    // leaves a truncated ldg.in behind.
    ProgramSettings image = settings;
    scrambleBlock(&image, sizeof image);
    if (!dos::DosFile::writeWhole(path, &image, sizeof image))
        return kStatusWriteError;
    return kStatusOk;
}

} // namespace ldg
