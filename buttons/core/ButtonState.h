// ButtonState: the bits of a picture button's 16-bit state word.
#pragma once

#include <cstdint>

namespace ldg::btn {

inline constexpr std::uint16_t kStateDisabled = 0x01;    // drawn in the disabled look
inline constexpr std::uint16_t kStateHighlighted = 0x04; // held down by BM_SETSTATE
inline constexpr std::uint16_t kStateTracking = 0x08;    // pressed with the mouse, capture held
inline constexpr std::uint16_t kStateOutside = 0x10;     // tracking, pointer off the inner area
inline constexpr std::uint16_t kStateDefault = 0x20;     // default push button of a dialog

} // namespace ldg::btn
