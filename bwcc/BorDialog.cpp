// "bordlg": a dialog on the grey face; the controls are told to paint on
// grey too (WM_CTLCOLOR), edit fields and lists stay white.
#include "bwcc/BwccClasses.h"
#include "bwcc/BwccDraw.h"

#include "platform/qt/ControlMessages.h"

namespace ldg::bwcc {

plat::MsgResult borDialogProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    switch (message) {
    case plat::WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<plat::Hdc>(wParam);
        api().fillRect(dc, api().getClientRect(hwnd), greyBrush());
        return 1;
    }
    case plat::WM_CTLCOLOR: {
        const unsigned kind = plat::hiWord(static_cast<std::uintptr_t>(lParam));
        if (kind == plat::CTLCOLOR_EDIT || kind == plat::CTLCOLOR_LISTBOX)
            break;
        return reinterpret_cast<plat::MsgResult>(greyBrush());
    }
    default:
        break;
    }
    return api().defDlgProc(hwnd, message, wParam, lParam);
}

} // namespace ldg::bwcc
