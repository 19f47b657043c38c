// OpenItemCapture: what the capture dialog does on OK, without the dialog:
// five checks in a fixed order, the first failure names its message and the
// field to correct; on success the item gets the next item number and goes
// to its ordered place in the list.
//
// Limits the fields do not enforce themselves: the booking text keeps its
// first 40 characters, the account its first 47. Item numbers end at 32767:
// the key holds the low 16 bits as a signed number, so a higher number would
// sort its group out of order; capture then refuses with its own message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ldg {

class OpenItemData;
struct OpenItemNode;

inline constexpr uint32_t kMaxOpenItemNumber = 32767;

// Text fields of dialog 30 as typed.
struct OpenItemEntryFields {
    std::string date;                   // 103
    std::string text;                   // 111
    std::string amount;                 // 112
    std::string vat;                    // 114
    std::optional<std::string> account; // selected entry of list 99
};

struct OpenItemVerdict {
    int messageId = 0;    // 0: done
    int focusControl = 0; // the field to correct, 0 to leave the focus
    OpenItemNode* stored = nullptr;
};

// Checks the fields and captures one open item; sets the open-items-modified
// flag on success. A completed two-digit year is written back into the date.
OpenItemVerdict captureOpenItem(OpenItemData& data, OpenItemEntryFields& fields, char decimal, char dateSeparator);

// Month 1-12 from characters 3-4 of a checked date.
int16_t monthOfDate(const char* date);

} // namespace ldg
