// ProgramSettings: the 646-byte record of ldg.in (always scrambled as a
// whole). Texts are zero-terminated Windows-1252 inside their fields;
// numbers little-endian.
//
//   0  48 name            128 16 country     200 24 telephone   264 16 password, older form
//  48  32 first name      144  8 postcode    224 24 fax         280 16 tax number
//  80  48 street          152 48 town        248 16 VAT default (text)
// 296 2 scramble data     298 2 print font size    300 64 print font name
// 364 4 line spacing      368 4 left margin cm     372 4 top margin cm   376 4 reserved
// 380 4 printable length  384 2 copies    386 2 sort-key kind    388 2 sort ascending
// 390 2 show zero amounts 392 2 expenses in red    394 2 line between months
// 396 2 print account     398 248 password hash (libsodium Argon2id string), zero otherwise
#pragma once

#include "common/core/LittleEndian.h"

#include <cstddef>

namespace ldg {

struct ProgramSettings {
    char name[48];
    char firstName[32];
    char street[48];
    char country[16];
    char postcode[8];
    char town[48];
    char telephone[24];
    char fax[24];
    char vatDefault[16];
    char oldPassword[16];
    char taxNumber[16];
    LeI16 scrambleData;
    LeI16 printFontSize;
    char printFontName[64];
    LeF32 printLineSpacing;
    LeF32 printLeftMargin;
    LeF32 printTopMargin;
    unsigned char reserved376[4];
    LeF32 printableLength;
    LeI16 copies;
    LeI16 sortKind;
    LeI16 sortAscending;
    LeI16 showZeroAmounts;
    LeI16 expensesInRed;
    LeI16 monthLines;
    LeI16 printAccount;
    char passwordHash[248];
};

static_assert(sizeof(ProgramSettings) == 646);
static_assert(offsetof(ProgramSettings, firstName) == 48);
static_assert(offsetof(ProgramSettings, street) == 80);
static_assert(offsetof(ProgramSettings, country) == 128);
static_assert(offsetof(ProgramSettings, postcode) == 144);
static_assert(offsetof(ProgramSettings, town) == 152);
static_assert(offsetof(ProgramSettings, telephone) == 200);
static_assert(offsetof(ProgramSettings, fax) == 224);
static_assert(offsetof(ProgramSettings, vatDefault) == 248);
static_assert(offsetof(ProgramSettings, oldPassword) == 264);
static_assert(offsetof(ProgramSettings, taxNumber) == 280);
static_assert(offsetof(ProgramSettings, scrambleData) == 296);
static_assert(offsetof(ProgramSettings, printFontSize) == 298);
static_assert(offsetof(ProgramSettings, printFontName) == 300);
static_assert(offsetof(ProgramSettings, printLineSpacing) == 364);
static_assert(offsetof(ProgramSettings, printLeftMargin) == 368);
static_assert(offsetof(ProgramSettings, printTopMargin) == 372);
static_assert(offsetof(ProgramSettings, printableLength) == 380);
static_assert(offsetof(ProgramSettings, copies) == 384);
static_assert(offsetof(ProgramSettings, sortKind) == 386);
static_assert(offsetof(ProgramSettings, sortAscending) == 388);
static_assert(offsetof(ProgramSettings, showZeroAmounts) == 390);
static_assert(offsetof(ProgramSettings, expensesInRed) == 392);
static_assert(offsetof(ProgramSettings, monthLines) == 394);
static_assert(offsetof(ProgramSettings, printAccount) == 396);
static_assert(offsetof(ProgramSettings, passwordHash) == 398);

// The record of this process, loaded once at start.
ProgramSettings& programSettings();

} // namespace ldg
