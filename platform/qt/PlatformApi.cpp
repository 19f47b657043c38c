// Fills the function table handed to libraries.
#include "platform/qt/PlatformApi.h"

namespace ldg::plat {

const PlatformApi* platformApi()
{
    // The lambda runs once, on the first call, and the language makes that initialisation
    // thread-safe. Later calls return the same address, so a library may keep the pointer for as
    // long as the program's code is loaded.
    static const PlatformApi api = [] {
        // The table starts with its version set and every function null. A field added to the
        // struct therefore needs a line here too, or libraries receive a null pointer for it.
        PlatformApi a;
        a.registerClass = &registerClass;
        a.unregisterClass = &unregisterClass;
        a.defWindowProc = &defWindowProc;
        a.callWindowProc = &callWindowProc;
        a.sendMessage = &sendMessage;
        a.postMessage = &postMessage;
        a.getParent = &getParent;
        a.getDlgCtrlId = &getDlgCtrlId;
        a.getWindowLong = &getWindowLong;
        a.setWindowLong = &setWindowLong;
        a.getClientRect = &getClientRect;
        a.getWindowRect = &getWindowRect;
        a.screenToClient = &screenToClient;
        a.moveWindow = &moveWindow;
        a.invalidateRect = &invalidateRect;
        a.updateWindow = &updateWindow;
        a.isWindowEnabled = &isWindowEnabled;
        a.setFocus = &setFocus;
        a.getFocus = &getFocus;
        a.setCapture = &setCapture;
        a.releaseCapture = &releaseCapture;
        a.getCapture = &getCapture;
        a.beginPaint = &beginPaint;
        a.endPaint = &endPaint;
        a.getDC = &getDC;
        a.releaseDC = &releaseDC;
        a.createCompatibleDC = &createCompatibleDC;
        a.deleteDC = &deleteDC;
        a.getDeviceCaps = &getDeviceCaps;
        a.getStockObject = &getStockObject;
        a.selectObject = &selectObject;
        a.deleteObject = &deleteObject;
        a.createPen = &createPen;
        a.createSolidBrush = &createSolidBrush;
        a.createPatternBrush = &createPatternBrush;
        a.createBitmap16 = &createBitmap16;
        a.getBitmapSize = &getBitmapSize;
        a.setTextColor = &setTextColor;
        a.setBkColor = &setBkColor;
        a.setBkMode = &setBkMode;
        a.setROP2 = &setROP2;
        a.textOut = &textOut;
        a.getTextExtent = &getTextExtent;
        a.rectangle = &rectangle;
        a.fillRect = &fillRect;
        a.patBlt = &patBlt;
        a.bitBlt = &bitBlt;
        a.stretchBlt = &stretchBlt;
        // loadBitmap is overloaded by number and by name, and a function pointer can hold just one
        // overload. The casts state which one goes into which field.
        a.loadBitmapById = static_cast<Hbitmap (*)(Hinstance, int)>(&loadBitmap);
        a.loadBitmapByName = static_cast<Hbitmap (*)(Hinstance, const std::string&)>(&loadBitmap);
        // No cast is needed here: the overloads of this name are members of ResourceModule, and
        // the layer has a single free function, which takes both an id and a name.
        a.addBitmap16 = &addBitmap16;
        a.getSystemMetrics = &getSystemMetrics;
        a.tickCount = &tickCount;
        a.classProc = &classProc;
        a.defDlgProc = &defDlgProc;
        a.getWindowText = &getWindowText;
        a.getDlgItem = &getDlgItem;
        a.programInstance = &programInstance;
        a.moveTo = &moveTo;
        a.lineTo = &lineTo;
        a.getTextMetrics = &getTextMetrics;
        a.invertRect = &invertRect;
        return a;
    }();
    // The table has static storage, so the receiver must not delete it.
    return &api;
}

} // namespace ldg::plat
