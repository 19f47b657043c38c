// PrintOptions: the working copy of the print settings that dialogs and
// printouts use. They live in ProgramSettings (offsets 298-396) and are
// copied out at load and back in before every save of the record.
#pragma once

#include <cstdint>
#include <string>

namespace ldg {

struct ProgramSettings;

struct PrintOptions {
    std::string fontName = "Arial"; // at most 31 characters
    int16_t fontSize = 14;          // points
    float leftMargin = 1.0f;        // cm
    float topMargin = 0.0f;         // cm
    float printableLength = 0.0f;   // cm from the top edge
    float lineSpacing = 1.0f;       // factor of the character height
    int16_t copies = 1;
    int16_t printAccount = 0;

    void copyFrom(const ProgramSettings& settings);
    void copyInto(ProgramSettings& settings) const;
};

// The working copy of this process.
PrintOptions& printOptions();

} // namespace ldg
