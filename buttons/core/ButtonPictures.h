// ButtonPictures: which pictures a button of a control id shows on a given
// screen, and the window size they give it.
#pragma once

#include "buttons/core/ButtonGeometry.h"
#include "buttons/core/PictureResource.h"

#include <optional>

namespace ldg::btn {

inline constexpr int kColourSetBase = 1000;
inline constexpr int kSimpleSetBase = 2000;
inline constexpr int kPressedOffset = 2000; // pressed picture id = normal picture id + this
inline constexpr int kPatternPictureId = 100;

// Base of the picture set for a screen `screenHeight` pixels high that reports
// `numColours` colours (NUMCOLORS; a negative count counts as fewer than 16):
// the simple set below 480 lines or 16 colours, else the colour set.
int pictureSetBase(int screenHeight, int numColours);

// Resource id of the normal picture of control `controlId` on that screen.
int normalPictureId(int controlId, int screenHeight, int numColours);

// Resource id of the pressed picture belonging to a normal picture id.
inline int pressedPictureId(int normalId) { return normalId + kPressedOffset; }

// Window size for a button whose pressed picture has the size `pressed`: the
// picture plus a one-pixel border on every side. Without a pressed picture the
// result is empty: the window keeps the size its creator gave it.
std::optional<ButtonSize> fittedWindowSize(std::optional<ButtonSize> pressed);

// Size of a picture resource, or none when there is no such picture.
std::optional<ButtonSize> pictureSize(int id);

} // namespace ldg::btn
