// Readers of the Windows regional settings (section "intl" of WIN.INI).
// Each call reads WIN.INI afresh, so a change takes effect at the next use.
// A missing key reads as the German setting: "," "." ":" and "DM".
#pragma once

namespace ldg {

// The currency text (at most 7 characters) in a buffer shared by the readers;
// also copied into `target` (8 bytes) when it is given.
const char* IntlCurrency(char* target = nullptr);
char IntlDecimalChar();
char IntlDateChar();
char IntlTimeChar();

} // namespace ldg
