// The ObjectWindows-like window: an object behind a window handle, with its
// creation attributes, child window objects created with it, a scroller,
// a paint slot, a close check, and handlers bound by message number or by
// command number in tables that derived classes fill in their constructors.
#pragma once

#include "platform/qt/Gdi.h"
#include "platform/qt/TScroller.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ldg::plat {

struct TMessage {
    MsgId message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    MsgResult result = 0;
};

struct TWindowAttr {
    std::uint32_t style = WS_OVERLAPPEDWINDOW;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int w = CW_USEDEFAULT;
    int h = CW_USEDEFAULT;
    int id = 0;
    Hmenu menu = nullptr;
};

class TWindow {
public:
    using Handler = std::function<void(TMessage&)>;
    static constexpr const char* kDefaultClassName = "OWLWindow";

    // The parent owns the object of a child window and creates its window
    // with its own.
    TWindow(TWindow* parent, const std::string& title);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    static TWindow* fromHandle(Hwnd hwnd);

    // Registers the class when needed and makes the window (as an MDI child
    // when the parent is an MDI frame). False when it could not be made.
    virtual bool create();
    virtual std::string getClassName() const { return kDefaultClassName; }
    virtual void getWindowClass(WindowClass& cls) const;
    // Runs after the window exists: creates the child windows.
    virtual void setupWindow();
    virtual void paint(Hdc dc, PaintStruct& ps);
    virtual bool canClose();
    // The close check, then destruction.
    virtual void closeWindow();
    void show(int command);

    // Dispatch: the message table, then the command table for WM_COMMAND,
    // then the built-in handling and default processing.
    virtual MsgResult windowProc(MsgId message, WParam wParam, LParam lParam);
    virtual MsgResult defaultProcessing(MsgId message, WParam wParam, LParam lParam);

    TWindow* parent() const { return m_parent; }
    const std::vector<TWindow*>& children() const { return m_children; }
    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title);

    Hwnd hWindow = 0;
    TWindowAttr attr;
    std::unique_ptr<TScroller> scroller;

protected:
    void bindMessage(MsgId message, Handler handler);
    void bindCommand(unsigned command, Handler handler);
    // Deleted by the layer once its window is gone (MDI children).
    void setDeleteOnDestroy(bool on) { m_deleteOnDestroy = on; }

private:
    static MsgResult staticProc(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);
    MsgResult builtIn(MsgId message, WParam wParam, LParam lParam);
    void detachChild(TWindow* child);

    TWindow* m_parent;
    std::string m_title;
    std::vector<TWindow*> m_children;
    std::unordered_map<MsgId, Handler> m_messages;
    std::unordered_map<unsigned, Handler> m_commands;
    bool m_deleteOnDestroy = false;
    bool m_mdiChild = false;
};

} // namespace ldg::plat
