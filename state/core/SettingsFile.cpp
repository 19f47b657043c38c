#include "state/core/SettingsFile.h"

#include "common/core/Scramble.h"
#include "common/core/Status.h"
#include "platform/dos/DosFile.h"
#include "state/core/Password.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"

#include <cstring>

namespace ldg {

ProgramSettings& programSettings()
{
    static ProgramSettings settings{};
    return settings;
}

int loadSettings(ProgramSettings& settings, PrintOptions& print, const std::string& path)
{
    std::memset(&settings, 0, sizeof settings);
    dos::DosFile file = dos::DosFile::open(path);
    if (!file.isOpen()) {
        settings.copies = 1;
        return kStatusFileNotFound;
    }
    // A short file leaves the rest of the record zero, as it was cleared.
    long got = file.read(&settings, sizeof settings);
    if (got < 0)
        got = 0;
    unscrambleBlock(&settings, static_cast<std::size_t>(got));
    print.copyFrom(settings);
    return kStatusOk;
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
