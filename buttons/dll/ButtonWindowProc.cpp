// BBTNPROC: the messages of a picture button. The state word lives in the
// window's slot 0 and the pictures in slots 1 and 2; PictureButtonLogic says
// how a message changes the state, this procedure carries it out.
#include "buttons/dll/ButtonWindowProc.h"

#include "buttons/core/ButtonPictures.h"
#include "buttons/core/PictureButtonLogic.h"
#include "buttons/dll/ButtonLibrary.h"
#include "buttons/dll/ButtonPainter.h"

namespace ldg::btn {

namespace {

// Handles a picture button's messages by rebuilding its logic from the state word, running one
// step and carrying out the returned reaction. create() loads the bitmaps, sizes the window and
// stores the first state; later changes go through transition() and act(), while painting and the
// queries only read the slots. ncDestroy() deletes the bitmaps, which belong to the window. All
// data of a button sits in its slots, so one procedure can serve many buttons. The slot numbers
// must stay below the count of 3 given when the class is registered.
constexpr int kSlotState = 0;
constexpr int kSlotNormal = 1;
constexpr int kSlotPressed = 2;

const plat::PlatformApi& api() {
    return ButtonLibrary::instance().api();
}

plat::Hbitmap slotBitmap(plat::Hwnd hwnd, int slot) {
    return reinterpret_cast<plat::Hbitmap>(api().getWindowLong(hwnd, slot));
}

void setSlotBitmap(plat::Hwnd hwnd, int slot, plat::Hbitmap bitmap) {
    api().setWindowLong(hwnd, slot, reinterpret_cast<plat::LParam>(bitmap));
}

PictureButtonLogic loadLogic(plat::Hwnd hwnd) {
    return PictureButtonLogic(static_cast<std::uint16_t>(api().getWindowLong(hwnd, kSlotState)));
}

// Draws at once instead of waiting for WM_PAINT. It reads the state back from its slot, so act()
// must have stored the new one before.
void paintNow(plat::Hwnd hwnd) {
    const plat::Hdc dc = api().getDC(hwnd);
    paintButton(dc, loadLogic(hwnd).state(), slotBitmap(hwnd, kSlotNormal),
                slotBitmap(hwnd, kSlotPressed));
    api().releaseDC(hwnd, dc);
}

// Stores the new state first: the parent's command handler may send the
// button further messages, and may even destroy it, so the command goes last.
void act(plat::Hwnd hwnd, const PictureButtonLogic& logic, const ButtonReaction& reaction) {
    api().setWindowLong(hwnd, kSlotState, logic.state());
    // Moving the focus can send messages to this and other windows. As the state is already
    // stored, a change made by such a nested message is not overwritten by this one.
    if (reaction.takeFocus && api().getFocus() != hwnd) {
        api().setFocus(hwnd);
    }
    if (reaction.captureMouse) {
        api().setCapture(hwnd);
    }
    if (reaction.releaseCapture) {
        api().releaseCapture();
    }
    if (reaction.redraw) {
        paintNow(hwnd);
    }
    if (reaction.sendCommand) {
        // The id travels in wParam, the window and BN_CLICKED packed together in lParam. Nothing
        // may use hwnd after the send.
        const int id = api().getDlgCtrlId(hwnd);
        api().sendMessage(api().getParent(hwnd), plat::WM_COMMAND, static_cast<plat::WParam>(id),
                          plat::makeLong(hwnd, plat::BN_CLICKED));
    }
}

ButtonSize clientSize(plat::Hwnd hwnd) {
    const plat::Rect r = api().getClientRect(hwnd);
    return {r.width(), r.height()};
}

// Mouse messages carry client coordinates, so the point can be compared directly with
// clientSize().
ButtonPoint mousePoint(plat::LParam lParam) {
    return {plat::xOfLParam(lParam), plat::yOfLParam(lParam)};
}

// Window 0 stands for the whole screen; its DC is borrowed only for the query.
int screenColourCount() {
    const plat::Hdc screen = api().getDC(0);
    const int colours = api().getDeviceCaps(screen, plat::NUMCOLORS);
    api().releaseDC(0, screen);
    return colours;
}

void create(plat::Hwnd hwnd, const plat::CreateStruct& cs) {
    const plat::Hinstance self = ButtonLibrary::instance().self();
    // The normal id depends on the screen's height and colour count, and the pressed id is derived
    // from it, so the two pictures belong together.
    const int normalId =
        normalPictureId(cs.id, api().getSystemMetrics(plat::SM_CYSCREEN), screenColourCount());
    const plat::Hbitmap normal = api().loadBitmapById(self, normalId);
    const plat::Hbitmap pressed = api().loadBitmapById(self, pressedPictureId(normalId));
    // A null handle is stored as well: paintButton() draws nothing for it and ncDestroy() skips
    // it.
    setSlotBitmap(hwnd, kSlotNormal, normal);
    setSlotBitmap(hwnd, kSlotPressed, pressed);

    // Stays empty when the pressed picture could not be loaded, which fittedWindowSize() is told
    // this way.
    std::optional<ButtonSize> pressedSize;
    if (pressed != nullptr) {
        const plat::Size s = api().getBitmapSize(pressed);
        pressedSize = ButtonSize{s.cx, s.cy};
    }
    if (const auto size = fittedWindowSize(pressedSize)) {
        const plat::Rect frame = api().getWindowRect(hwnd);
        // getWindowRect gives screen coordinates, but moveWindow takes a child's position relative
        // to the parent's client area. With that area starting at (100, 50), a button at (130, 90)
        // on the screen keeps its corner as (30, 40).
        const plat::Point corner = api().screenToClient(cs.parent, {frame.left, frame.top});
        api().moveWindow(hwnd, corner.x, corner.y, size->width, size->height, false);
    }

    // Starts from state 0, so only the two style flags shape the first state; act() then writes it
    // to the slot.
    PictureButtonLogic logic;
    const ButtonReaction reaction =
        logic.create(PictureButtonLogic::isDefPushButtonStyle(cs.style),
                     (cs.style & plat::WS_DISABLED) != 0);
    act(hwnd, logic, reaction);
}

void paint(plat::Hwnd hwnd) {
    plat::PaintStruct ps;
    // beginPaint also marks the area as painted; with a plain getDC, as in paintNow(), WM_PAINT
    // would keep coming.
    const plat::Hdc dc = api().beginPaint(hwnd, ps);
    paintButton(dc, loadLogic(hwnd).state(), slotBitmap(hwnd, kSlotNormal),
                slotBitmap(hwnd, kSlotPressed));
    api().endPaint(hwnd, ps);
}

plat::MsgResult ncDestroy(plat::Hwnd hwnd, plat::WParam wParam, plat::LParam lParam) {
    const plat::MsgResult result = api().defWindowProc(hwnd, plat::WM_NCDESTROY, wParam, lParam);
    for (const int slot : {kSlotNormal, kSlotPressed}) {
        // Clearing the slot after the deletion leaves no dead handle behind for a later read.
        if (const plat::Hbitmap bitmap = slotBitmap(hwnd, slot)) {
            api().deleteObject(bitmap);
            setSlotBitmap(hwnd, slot, nullptr);
        }
    }
    return result;
}

// Runs one state transition of the logic and carries it out.
template <typename Transition>
plat::MsgResult transition(plat::Hwnd hwnd, Transition step) {
    // The step changes this local copy only; act() writes it back. After act() the window may be
    // gone, so nothing here reads it again.
    PictureButtonLogic logic = loadLogic(hwnd);
    const ButtonReaction reaction = step(logic);
    act(hwnd, logic, reaction);
    return 0;
}

} // namespace

} // namespace ldg::btn

extern "C" ldg::plat::MsgResult BBTNPROC(ldg::plat::Hwnd hwnd, std::uint32_t message,
                                         ldg::plat::WParam wParam, ldg::plat::LParam lParam) {
    using namespace ldg::btn;
    namespace plat = ldg::plat;
    // The logic takes 16-bit parameters, so only the low word counts: 0x10001 arrives as 1.
    const auto word = static_cast<std::uint16_t>(wParam);
    switch (message) {
    case plat::WM_CREATE:
        create(hwnd, *reinterpret_cast<const plat::CreateStruct*>(lParam));
        return 0;
    // Answered here to keep the default handling out: focus changes leave the picture as it is,
    // and no background is erased.
    case plat::WM_SETFOCUS:
    case plat::WM_KILLFOCUS:
    case plat::WM_ERASEBKGND:
        return 0;
    case plat::WM_ENABLE:
        return transition(hwnd, [&](PictureButtonLogic& l) { return l.enable(word); });
    case plat::WM_PAINT:
        paint(hwnd);
        return 0;
    case plat::WM_NCDESTROY:
        return ncDestroy(hwnd, wParam, lParam);
    case plat::WM_GETDLGCODE:
        // The queries build the logic but skip act(), so they neither store a state nor redraw.
        return loadLogic(hwnd).dialogCode();
    case plat::WM_MOUSEMOVE:
        // Capturing by reference is fine, as transition() runs the step before it returns.
        return transition(hwnd, [&](PictureButtonLogic& l) {
            return l.mouseMove(mousePoint(lParam), clientSize(hwnd));
        });
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONDBLCLK:
        return transition(hwnd, [&](PictureButtonLogic& l) {
            return l.press(mousePoint(lParam), clientSize(hwnd));
        });
    case plat::WM_LBUTTONUP:
        return transition(hwnd, [](PictureButtonLogic& l) { return l.release(); });
    case plat::BM_GETSTATE:
        return loadLogic(hwnd).getState();
    case plat::BM_SETSTATE:
        return transition(hwnd, [&](PictureButtonLogic& l) { return l.setState(word); });
    case plat::BM_SETSTYLE:
        return transition(hwnd, [&](PictureButtonLogic& l) { return l.setStyle(word); });
    default:
        return ButtonLibrary::instance().api().defWindowProc(hwnd, message, wParam, lParam);
    }
}
