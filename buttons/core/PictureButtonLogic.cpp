// PictureButtonLogic: the transitions of the state word. Every change goes
// through changeTo(), which asks for a redraw only when the word differs, so
// each visible change is drawn at once and nothing else is.
#include "buttons/core/PictureButtonLogic.h"

#include "buttons/core/ButtonState.h"

namespace ldg::btn {

// Turns button messages into changes of one state word and returns what the window procedure must
// do, without touching a window itself. Mouse handling runs from press through mouseMove to
// release, with the tracking bit marking that a press is under way; picture and dimmed derive the
// look from the same word. A client 10 wide accepts x from 1 to 8 here.
bool PictureButtonLogic::inInnerArea(ButtonPoint point, ButtonSize client) {
    // Right and bottom edges are exclusive, as for any client rectangle.
    return point.x >= 1 && point.y >= 1 && point.x < client.width - 1 &&
           point.y < client.height - 1;
}

ButtonReaction PictureButtonLogic::changeTo(std::uint16_t state) {
    ButtonReaction reaction;
    if (state != m_state) {
        m_state = state;
        reaction.redraw = true;
    }
    return reaction;
}

ButtonReaction PictureButtonLogic::setBits(std::uint16_t bits) {
    return changeTo(static_cast<std::uint16_t>(m_state | bits));
}

ButtonReaction PictureButtonLogic::clearBits(std::uint16_t bits) {
    return changeTo(static_cast<std::uint16_t>(m_state & ~bits));
}

// A button with neither style leaves the word as it was and asks for no redraw.
ButtonReaction PictureButtonLogic::create(bool defPushButtonStyle, bool disabledStyle) {
    std::uint16_t bits = 0;
    if (defPushButtonStyle) {
        bits |= kStateDefault;
    }
    if (disabledStyle) {
        bits |= kStateDisabled;
    }
    return setBits(bits);
}

ButtonReaction PictureButtonLogic::enable(std::uint16_t wParam) {
    return wParam == 0 ? setBits(kStateDisabled) : clearBits(kStateDisabled);
}

// A button held by BM_SETSTATE ignores the mouse, as does a press on the one-pixel border.
ButtonReaction PictureButtonLogic::press(ButtonPoint point, ButtonSize client) {
    if (!inInnerArea(point, client) || (m_state & kStateHighlighted) != 0) {
        return {};
    }
    ButtonReaction reaction = setBits(kStateTracking);
    reaction.takeFocus = true;
    reaction.captureMouse = true;
    return reaction;
}

// Only crossing the edge of the inner area alters the word, so moves within one side cause no
// redraw.
ButtonReaction PictureButtonLogic::mouseMove(ButtonPoint point, ButtonSize client) {
    if ((m_state & kStateTracking) == 0) {
        return {};
    }
    return inInnerArea(point, client) ? clearBits(kStateOutside) : setBits(kStateOutside);
}

ButtonReaction PictureButtonLogic::release() {
    // A button-up without a preceding press must not count as a click.
    if ((m_state & kStateTracking) == 0) {
        return {};
    }
    // Letting go outside cancels the click: 0x18 becomes 0, the capture is released and no command
    // is sent. A highlight set meanwhile stays.
    if ((m_state & kStateOutside) != 0) {
        ButtonReaction reaction = clearBits(kStateTracking | kStateOutside);
        reaction.releaseCapture = true;
        return reaction;
    }
    ButtonReaction reaction = clearBits(kStateHighlighted | kStateTracking | kStateOutside);
    reaction.releaseCapture = true;
    reaction.sendCommand = true;
    return reaction;
}

ButtonReaction PictureButtonLogic::captureLost() {
    return {};
}

ButtonReaction PictureButtonLogic::setState(std::uint16_t wParam) {
    return wParam != 0 ? setBits(kStateHighlighted) : clearBits(kStateHighlighted);
}

ButtonReaction PictureButtonLogic::setStyle(std::uint16_t wParam) {
    return wParam == kDefPushButtonStyle ? setBits(kStateDefault) : clearBits(kStateDefault);
}

int PictureButtonLogic::getState() const {
    return (m_state & kStateHighlighted) != 0 ? 1 : 0;
}

std::uint16_t PictureButtonLogic::dialogCode() const {
    return (m_state & kStateDefault) != 0 ? kDlgCodeDefault : kDlgCodeUndefault;
}

// The outside bit wins over both held bits, so dragging off shows the normal picture and dragging
// back the pressed one.
ButtonPicture PictureButtonLogic::picture() const {
    const bool held = (m_state & (kStateHighlighted | kStateTracking)) != 0;
    return held && (m_state & kStateOutside) == 0 ? ButtonPicture::Pressed : ButtonPicture::Normal;
}

bool PictureButtonLogic::dimmed() const {
    return (m_state & kStateDisabled) != 0;
}

} // namespace ldg::btn
