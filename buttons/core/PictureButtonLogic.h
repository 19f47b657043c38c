// PictureButtonLogic: the state word of one picture button and its changes
// by message, without a window. The window procedure feeds it the messages,
// carries out the returned ButtonReaction and asks it what to draw.
#pragma once

#include "buttons/core/ButtonGeometry.h"
#include "buttons/core/ButtonReaction.h"

#include <cstdint>

namespace ldg::btn {

enum class ButtonPicture { Normal, Pressed };

class PictureButtonLogic {
public:
    static constexpr std::uint16_t kDlgCodeDefault = 0x2010;   // DLGC_BUTTON | DLGC_DEFPUSHBUTTON
    static constexpr std::uint16_t kDlgCodeUndefault = 0x2020; // DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON
    static constexpr std::uint32_t kDefPushButtonStyle = 1;    // BS_DEFPUSHBUTTON

    // A window keeps only the state word between messages; the logic is
    // rebuilt from it for each message.
    explicit PictureButtonLogic(std::uint16_t state = 0) : m_state(state) {}

    std::uint16_t state() const { return m_state; }

    // True when the low five style bits name BS_DEFPUSHBUTTON.
    static bool isDefPushButtonStyle(std::uint32_t style) { return (style & 0x1F) == 1; }
    // The inner area: the client rectangle shrunk by one pixel on every side.
    static bool inInnerArea(ButtonPoint point, ButtonSize client);

    // WM_CREATE: default and disabled bits from the creation style.
    ButtonReaction create(bool defPushButtonStyle, bool disabledStyle);
    // WM_ENABLE: disabled when wParam is 0.
    ButtonReaction enable(std::uint16_t wParam);
    // WM_LBUTTONDOWN and WM_LBUTTONDBLCLK.
    ButtonReaction press(ButtonPoint point, ButtonSize client);
    // WM_MOUSEMOVE.
    ButtonReaction mouseMove(ButtonPoint point, ButtonSize client);
    // WM_LBUTTONUP.
    ButtonReaction release();
    // Loss of the mouse capture to another window: the message table knows no
    // such message, so the state stays as it is (the next press starts afresh).
    ButtonReaction captureLost();
    // BM_GETSTATE: 1 while highlighted.
    int getState() const;
    // BM_SETSTATE: highlighted when wParam is not 0.
    ButtonReaction setState(std::uint16_t wParam);
    // BM_SETSTYLE: default when wParam is BS_DEFPUSHBUTTON.
    ButtonReaction setStyle(std::uint16_t wParam);
    // WM_GETDLGCODE.
    std::uint16_t dialogCode() const;

    // Which picture the state shows, and whether in the disabled look.
    ButtonPicture picture() const;
    bool dimmed() const;

private:
    ButtonReaction setBits(std::uint16_t bits);
    ButtonReaction clearBits(std::uint16_t bits);
    ButtonReaction changeTo(std::uint16_t state);

    std::uint16_t m_state = 0;
};

} // namespace ldg::btn
