// ButtonReaction: what the window procedure has to do after the button logic
// handled a message. It acts on the flags in the order they are declared:
// focus, capture, release of the capture, redraw, then the command.
#pragma once

namespace ldg::btn {

struct ButtonReaction {
    bool takeFocus = false;      // give the button the input focus unless it has it
    bool captureMouse = false;   // capture the mouse for the button
    bool releaseCapture = false; // release the mouse capture
    bool redraw = false;         // the state word changed: draw the button now
    bool sendCommand = false;    // send WM_COMMAND with BN_CLICKED to the parent

    friend bool operator==(const ButtonReaction&, const ButtonReaction&) = default;
};

} // namespace ldg::btn
