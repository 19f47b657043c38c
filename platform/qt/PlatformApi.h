// The table of functions a loaded library receives at initialisation. A
// library calls the layer only through it, so the program need not export
// its symbols; the library links nothing of the layer.
//
// A library defines
//   extern "C" int ldgLibraryInit(const ldg::plat::PlatformApi* api, ldg::plat::Hinstance self);
// (1 = success) and may define
//   extern "C" void ldgLibraryExit();
#pragma once

#include "platform/qt/Dialog.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/System.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"

namespace ldg::plat {

// Each table carries this number in its version field through the default initialiser below.
inline constexpr int kPlatformApiVersion = 1;
// The symbol names are plain text that must match the function names a library defines. Those are
// declared extern "C" because a mangled C++ name would not be found under this spelling.
inline constexpr const char* kLibraryInitSymbol = "ldgLibraryInit";
inline constexpr const char* kLibraryExitSymbol = "ldgLibraryExit";

// The order of the fields is a binary contract: a compiled library reaches each function by its
// offset. Inserting, removing or reordering fields shifts the ones behind them, and libraries
// built earlier would then call the wrong function; a field added at the end leaves the existing
// offsets alone.
struct PlatformApi {
    // Stands first, so it can be read at the same offset whatever follows it.
    int version = kPlatformApiVersion;

    // Classes, windows and messages.
    decltype(&::ldg::plat::registerClass) registerClass = nullptr;
    // decltype takes the signature from the layer's own declaration, so the two cannot drift
    // apart. Its operand is not evaluated, so naming the function here creates no link dependency.
    // The full qualification is needed because the field has the same name as the function. Calls
    // through these pointers get no default arguments; a library has to pass every one.
    decltype(&::ldg::plat::unregisterClass) unregisterClass = nullptr;
    decltype(&::ldg::plat::defWindowProc) defWindowProc = nullptr;
    decltype(&::ldg::plat::callWindowProc) callWindowProc = nullptr;
    decltype(&::ldg::plat::sendMessage) sendMessage = nullptr;
    // A posted message only waits in the queue, so anything its lParam points to must still exist
    // when the loop dispatches it. sendMessage is synchronous and has no such need.
    decltype(&::ldg::plat::postMessage) postMessage = nullptr;
    decltype(&::ldg::plat::getParent) getParent = nullptr;
    decltype(&::ldg::plat::getDlgCtrlId) getDlgCtrlId = nullptr;
    decltype(&::ldg::plat::getWindowLong) getWindowLong = nullptr;
    decltype(&::ldg::plat::setWindowLong) setWindowLong = nullptr;
    decltype(&::ldg::plat::getClientRect) getClientRect = nullptr;
    decltype(&::ldg::plat::getWindowRect) getWindowRect = nullptr;
    decltype(&::ldg::plat::screenToClient) screenToClient = nullptr;
    decltype(&::ldg::plat::moveWindow) moveWindow = nullptr;
    decltype(&::ldg::plat::invalidateRect) invalidateRect = nullptr;
    decltype(&::ldg::plat::updateWindow) updateWindow = nullptr;
    decltype(&::ldg::plat::isWindowEnabled) isWindowEnabled = nullptr;
    decltype(&::ldg::plat::setFocus) setFocus = nullptr;
    decltype(&::ldg::plat::getFocus) getFocus = nullptr;
    decltype(&::ldg::plat::setCapture) setCapture = nullptr;
    decltype(&::ldg::plat::releaseCapture) releaseCapture = nullptr;
    decltype(&::ldg::plat::getCapture) getCapture = nullptr;

    // Drawing.
    decltype(&::ldg::plat::beginPaint) beginPaint = nullptr;
    decltype(&::ldg::plat::endPaint) endPaint = nullptr;
    decltype(&::ldg::plat::getDC) getDC = nullptr;
    decltype(&::ldg::plat::releaseDC) releaseDC = nullptr;
    decltype(&::ldg::plat::createCompatibleDC) createCompatibleDC = nullptr;
    decltype(&::ldg::plat::deleteDC) deleteDC = nullptr;
    decltype(&::ldg::plat::getDeviceCaps) getDeviceCaps = nullptr;
    decltype(&::ldg::plat::getStockObject) getStockObject = nullptr;
    decltype(&::ldg::plat::selectObject) selectObject = nullptr;
    decltype(&::ldg::plat::deleteObject) deleteObject = nullptr;
    decltype(&::ldg::plat::createPen) createPen = nullptr;
    decltype(&::ldg::plat::createSolidBrush) createSolidBrush = nullptr;
    decltype(&::ldg::plat::createPatternBrush) createPatternBrush = nullptr;
    decltype(&::ldg::plat::createBitmap16) createBitmap16 = nullptr;
    decltype(&::ldg::plat::getBitmapSize) getBitmapSize = nullptr;
    decltype(&::ldg::plat::setTextColor) setTextColor = nullptr;
    decltype(&::ldg::plat::setBkColor) setBkColor = nullptr;
    decltype(&::ldg::plat::setBkMode) setBkMode = nullptr;
    decltype(&::ldg::plat::setROP2) setROP2 = nullptr;
    decltype(&::ldg::plat::textOut) textOut = nullptr;
    decltype(&::ldg::plat::getTextExtent) getTextExtent = nullptr;
    decltype(&::ldg::plat::rectangle) rectangle = nullptr;
    decltype(&::ldg::plat::fillRect) fillRect = nullptr;
    decltype(&::ldg::plat::patBlt) patBlt = nullptr;
    decltype(&::ldg::plat::bitBlt) bitBlt = nullptr;
    decltype(&::ldg::plat::stretchBlt) stretchBlt = nullptr;

    // Resources of a module, the machine.
    Hbitmap (*loadBitmapById)(Hinstance, int) = nullptr;
    // Both loadBitmap fields spell out their type because decltype cannot choose between
    // overloads. The std::string crosses the library boundary, so both sides need the same
    // standard library layout.
    Hbitmap (*loadBitmapByName)(Hinstance, const std::string&) = nullptr;
    // Copies the pixels into the module, so the library may release its array after the call.
    decltype(&::ldg::plat::addBitmap16) addBitmap16 = nullptr;
    decltype(&::ldg::plat::getSystemMetrics) getSystemMetrics = nullptr;
    // The 32-bit count wraps after about 49.7 days. Unsigned subtraction still gives the right
    // interval: 0x10 - 0xFFFFFFF0 is 0x20, or 32 ms.
    decltype(&::ldg::plat::tickCount) tickCount = nullptr;

    // Dialogs and controls (for a library's dialog class and controls that
    // build on the standard ones).
    decltype(&::ldg::plat::classProc) classProc = nullptr;
    decltype(&::ldg::plat::defDlgProc) defDlgProc = nullptr;
    decltype(&::ldg::plat::getWindowText) getWindowText = nullptr;
    decltype(&::ldg::plat::getDlgItem) getDlgItem = nullptr;
    // Gives a library the program's module, for loading the program's bitmaps instead of those in
    // its own.
    decltype(&::ldg::plat::programInstance) programInstance = nullptr;
    decltype(&::ldg::plat::moveTo) moveTo = nullptr;
    decltype(&::ldg::plat::lineTo) lineTo = nullptr;
    decltype(&::ldg::plat::getTextMetrics) getTextMetrics = nullptr;
    decltype(&::ldg::plat::invertRect) invertRect = nullptr;
};

// The table filled with this layer's functions.
const PlatformApi* platformApi();

} // namespace ldg::plat
