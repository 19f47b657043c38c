// Status numbers of the file operations. Each doubles as the id of the
// message that the caller shows when it is not kStatusOk.
#pragma once

namespace ldg {

inline constexpr int kStatusOk = 1;
inline constexpr int kStatusReadError = 2;      // "Lesefehler! ..."
inline constexpr int kStatusWriteError = 3;     // "Schreibfehler! ..."
inline constexpr int kStatusFileNotFound = 4;   // "Datei nicht gefunden!"
inline constexpr int kStatusOutOfMemory = 14;   // "Zu wenig Arbeitsspeicher verfügbar!"
inline constexpr int kStatusInvalidFile = 32;   // "Ungültige Jahrgangsdatei! ..."
inline constexpr int kStatusSaveNotNow = 118;   // "Sichern der Daten momentan nicht möglich! ..."
// Ours: a year file with more vouchers than a year holds. The first
// VoucherList::kMaxVouchers are loaded; the rest stay only in the file.
inline constexpr int kStatusYearFull = 250;
// Ours: ldg.in held values the program never writes; they took their
// defaults.
inline constexpr int kStatusSettingsRepaired = 260;
// Ours: saving a year of which only the first vouchers were loaded would
// lose the others for good; the save is refused and the file left alone.
inline constexpr int kStatusPartialYear = 262;

} // namespace ldg
