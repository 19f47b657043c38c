// Tests of the button library on the window layer: loading registers the
// class "LDGBtn"; buttons are created, sent messages and their painted pixels
// read back, and their clicks arrive at the parent as WM_COMMAND. Pixels are
// read without letting paint messages run, so each change must be drawn at
// once. Pictures left undeleted at destruction show up as leaks under the
// sanitizer build.
#include "buttons/core/ButtonPictures.h"
#include "buttons/core/PictureResource.h"
#include "buttons/core/VgaPalette.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/System.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/testing/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace ldg::btn {
namespace {

using plat::Hwnd;

constexpr std::uint32_t kChildVisible = plat::WS_CHILD | plat::WS_VISIBLE;
constexpr std::uint32_t kDimmedRop = 0xC0C0C0; // the grey of the disabled look

// A window procedure is a plain function without access to the fixture, so the commands it
// receives are collected here. SetUp() empties the list before each test.
std::vector<plat::Msg> g_commands;

plat::MsgResult parentProc(Hwnd hwnd, std::uint32_t message, plat::WParam wParam,
                           plat::LParam lParam) {
    if (message == plat::WM_COMMAND) {
        g_commands.push_back({hwnd, message, wParam, lParam});
        return 0;
    }
    return plat::defWindowProc(hwnd, message, wParam, lParam);
}

// Packs a client position the way mouse messages carry it, x in the low word and y in the high
// word.
plat::LParam at(int x, int y) {
    return plat::makeLong(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

plat::MsgResult send(Hwnd hwnd, std::uint32_t message, plat::WParam wParam = 0,
                     plat::LParam lParam = 0) {
    return plat::sendMessage(hwnd, message, wParam, lParam);
}

// The library and the parent's class are shared by the whole suite, while each test gets a parent
// window of its own. Tests create buttons with makeButton(), drive them with send() or qtMouse()
// and judge the result with differences().
class ButtonWindow : public testing::Test {
protected:
    // The application has to exist before any window work. Loading the library registers the
    // button class, so the tests never register it themselves.
    static void SetUpTestSuite() {
        plat::ensureApplication();
        s_library = plat::loadLibrary("LDGBTN.DLL");
        plat::WindowClass parent;
        parent.name = "ButtonTestParent";
        parent.proc = &parentProc;
        plat::registerClass(parent);
    }
    static void TearDownTestSuite() {
        plat::unregisterClass("ButtonTestParent");
        // The pointer can be null when loading failed, here or in the test that unloads the
        // library and loads it again.
        if (s_library != nullptr) {
            plat::freeLibrary(s_library);
        }
    }
    void SetUp() override {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs without
        // the library or a parent.
        ASSERT_NE(s_library, nullptr) << "ldgbtn.dll did not load";
        g_commands.clear();
        // 600 pixels are enough for the full toolbar: the last of 15 buttons starts at 4 + 35 * 14
        // = 494 and ends at 527.
        m_parent = plat::createWindow("ButtonTestParent", "", plat::WS_VISIBLE, 0, 0, 600, 100, 0,
                                      0);
        ASSERT_NE(m_parent, 0u);
    }
    // Tests do not destroy their buttons one by one; only the parent is destroyed here. The
    // display override must be cleared as well, or the next test would choose its pictures for the
    // wrong screen.
    void TearDown() override {
        plat::destroyWindow(m_parent);
        plat::clearDisplayOverride();
        plat::runPending();
    }

    // A toolbar button as the main frame makes it, painted once.
    Hwnd makeButton(int id, std::uint32_t style = kChildVisible, int x = 4, int y = 8) {
        const Hwnd button = plat::createWindow("LDGBtn", "", style, x, y, 31, 31, m_parent, id);
        // Runs the first paint here, so whatever a test reads later comes from its own messages.
        plat::runPending();
        return button;
    }

    // The pixel at (x, y) of the button's surface as it is now, without
    // letting any paint message run: what the last drawing left.
    static std::uint32_t pixelNow(Hwnd button, int x, int y) {
        const plat::Hdc dc = plat::getDC(button);
        const plat::ColorRef c = plat::getPixel(dc, x, y);
        plat::releaseDC(button, dc);
        // Rebuilds the colour as 0xRRGGBB, the order vgaRgb() uses, so that the two can be
        // compared directly.
        return (plat::redOf(c) << 16) | (plat::greenOf(c) << 8) | plat::blueOf(c);
    }

    // Number of pixels at (1, 1) onwards that differ from picture `id`, drawn
    // plain or in the disabled look.
    static int differences(Hwnd button, int id, bool dimmed = false) {
        const auto picture = pictureResource(id);
        const auto pattern = pictureResource(kPatternPictureId);
        if (!picture || !pattern) {
            // Never equal to 0, so a wrong picture id fails the exact checks instead of passing
            // with no pixels compared.
            return -1;
        }
        int count = 0;
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < picture->width; ++x) {
                std::uint32_t expected = vgaRgb(picture->at(x, y));
                if (dimmed) {
                    // The pattern is aligned to the client area, not to the picture. Picture pixel
                    // (0, 0) lies at client (1, 1) and so meets pattern pixel (1, 1), which is
                    // black.
                    const std::uint32_t bits = vgaRgb(pattern->at((x + 1) % 8, (y + 1) % 8));
                    // Where the pattern is white the result is plain 0xC0C0C0. Where it is black
                    // the picture shows through the grey mask: white becomes 0xC0C0C0, dark red
                    // 0x800000 stays, and black stays black.
                    expected = kDimmedRop & (bits | expected);
                }
                // The picture starts at (1, 1), inside the one-pixel border of the client area.
                count += pixelNow(button, x + 1, y + 1) == expected ? 0 : 1;
            }
        }
        return count;
    }

    // Static because the suite-wide functions use it; the display tests derive from this fixture
    // and share it.
    static inline plat::Hinstance s_library = nullptr;
    Hwnd m_parent = 0;
};

TEST_F(ButtonWindow, LoadingRegistersTheGlobalClassWithItsProcedure) {
    const plat::WindowClass* cls = plat::ClassRegistry::instance().find("LDGBtn");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->style, plat::CS_GLOBALCLASS | plat::CS_DBLCLKS | plat::CS_HREDRAW |
                              plat::CS_VREDRAW);
    EXPECT_EQ(cls->cursor, plat::CursorShape::Arrow);
    // The class has no background brush, so what the tests read must come from the button's own
    // drawing.
    EXPECT_EQ(cls->background, nullptr);
    EXPECT_EQ(cls->iconId, 0);
    EXPECT_EQ(cls->instance, s_library);
    // The registered procedure must be the very function the library exports under this name, not
    // a wrapper with another address.
    EXPECT_EQ(reinterpret_cast<void*>(cls->proc), dlsym(s_library->handle(), "BBTNPROC"));
}

TEST_F(ButtonWindow, CreationFitsTheWindowToThePressedPictureAndKeepsItsCorner) {
    const Hwnd button = makeButton(23, kChildVisible, 144, 8);
    const plat::Rect client = plat::getClientRect(button);
    // 31 pixels of picture plus one pixel of border on each side give 33, although 31 was asked
    // for.
    EXPECT_EQ(client.width(), 33);
    EXPECT_EQ(client.height(), 33);
    const plat::Rect frame = plat::getWindowRect(button);
    // The window rectangle is in screen coordinates and must be mapped back to the parent. Growth
    // may go only to the right and down.
    EXPECT_EQ(plat::screenToClient(m_parent, {frame.left, frame.top}), (plat::Point{144, 8}));
    EXPECT_EQ(differences(button, 1023), 0);
}

TEST_F(ButtonWindow, ToolbarAsTheMainFrameBuildsIt) {
    const int ids[] = {14, 15, 16, 17, 23, 24, 25, 27, 26, 37, 21, 22, 19, 28, 18};
    for (int i = 0; i < 15; ++i) {
        // With a step of 35 and a width of 33 the buttons stand two pixels apart: the first covers
        // 4 to 36 and the second starts at 39.
        const Hwnd button = makeButton(ids[i], kChildVisible, 4 + 35 * i, 8);
        const plat::Rect frame = plat::getWindowRect(button);
        EXPECT_EQ(plat::screenToClient(m_parent, {frame.left, frame.top}),
                  (plat::Point{4 + 35 * i, 8}));
        EXPECT_EQ(plat::getClientRect(button).width(), 33) << ids[i];
        EXPECT_EQ(differences(button, 1000 + ids[i]), 0) << ids[i];
    }
}

TEST_F(ButtonWindow, WithoutPicturesTheButtonKeepsTheSizeItWasGiven) {
    // Id 20 has no pictures in any set, so there is nothing to fit the window to.
    const Hwnd button = makeButton(20);
    EXPECT_EQ(plat::getClientRect(button).width(), 31);
    EXPECT_EQ(plat::getClientRect(button).height(), 31);
    send(button, plat::WM_LBUTTONDOWN, 0, at(15, 15));
    send(button, plat::WM_LBUTTONUP, 0, at(15, 15));
    ASSERT_EQ(g_commands.size(), 1u); // it still clicks
}

TEST_F(ButtonWindow, ClickInsideShowsThePressedPictureAndSendsTheCommand) {
    const Hwnd button = makeButton(17);
    // If the normal and pressed pictures were nearly alike, the zero counts below would prove
    // nothing.
    EXPECT_GT(differences(button, 3017), 100); // the pictures are told apart
    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    // No paint message runs between the press and this check, so the press itself must have drawn
    // the picture.
    EXPECT_EQ(differences(button, 3017), 0);
    EXPECT_EQ(plat::getCapture(), button);
    EXPECT_EQ(plat::getFocus(), button);
    // The press alone must not notify the parent; the command belongs to the release.
    EXPECT_TRUE(g_commands.empty());
    send(button, plat::WM_LBUTTONUP, 0, at(16, 16));
    EXPECT_EQ(differences(button, 1017), 0);
    EXPECT_EQ(plat::getCapture(), 0u);
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0].hwnd, m_parent);
    EXPECT_EQ(g_commands[0].wParam, 17u);
    // The low word carries the button's window handle and the high word the notification code.
    EXPECT_EQ(g_commands[0].lParam, plat::makeLong(button, plat::BN_CLICKED));
}

TEST_F(ButtonWindow, DragOutReleaseOutsideSendsNothingAndBackInSendsTheCommand) {
    const Hwnd button = makeButton(15);
    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    // x = 60 lies beyond the 33-pixel client. The button shows its normal picture again but goes
    // on tracking.
    send(button, plat::WM_MOUSEMOVE, 0, at(60, 16));
    EXPECT_EQ(differences(button, 1015), 0);
    send(button, plat::WM_LBUTTONUP, 0, at(60, 16));
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(differences(button, 1015), 0);
    EXPECT_EQ(plat::getCapture(), 0u);

    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    // -5 is cut to 16 bits and travels as 0xFFFB in the low word; without the mask its upper bits
    // would not fit the word.
    send(button, plat::WM_MOUSEMOVE, 0, at(static_cast<unsigned>(-5) & 0xFFFF, 16));
    EXPECT_EQ(differences(button, 1015), 0);
    send(button, plat::WM_MOUSEMOVE, 0, at(20, 20));
    EXPECT_EQ(differences(button, 3015), 0);
    send(button, plat::WM_LBUTTONUP, 0, at(20, 20));
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0].wParam, 15u);
}

TEST_F(ButtonWindow, ClickOnTheBorderDoesNothing) {
    const Hwnd button = makeButton(14);
    // One point on each side of the 33 by 33 client: left, top, right and bottom, where 32 is the
    // last column or row.
    for (const auto& [x, y] : {std::pair{0, 16}, std::pair{16, 0}, std::pair{32, 16},
                               std::pair{16, 32}}) {
        send(button, plat::WM_LBUTTONDOWN, 0, at(x, y));
        EXPECT_EQ(plat::getCapture(), 0u) << x << "," << y;
        EXPECT_EQ(differences(button, 1014), 0) << x << "," << y;
        // A release with no accepted press before it must not send a command either.
        send(button, plat::WM_LBUTTONUP, 0, at(x, y));
    }
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(ButtonWindow, PressesAreIgnoredWhileHighlighted) {
    const Hwnd button = makeButton(24);
    // Highlighting shows the pressed picture without the mouse and without a command. The return
    // value is 0; the state is asked for with BM_GETSTATE.
    EXPECT_EQ(send(button, plat::BM_SETSTATE, 1), 0);
    EXPECT_EQ(send(button, plat::BM_GETSTATE), 1);
    EXPECT_EQ(differences(button, 3024), 0);
    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    send(button, plat::WM_LBUTTONUP, 0, at(16, 16));
    EXPECT_TRUE(g_commands.empty());
    // The ignored press must not take the capture, or the mouse would stay bound to the button.
    EXPECT_EQ(plat::getCapture(), 0u);
    send(button, plat::BM_SETSTATE, 0);
    EXPECT_EQ(send(button, plat::BM_GETSTATE), 0);
    EXPECT_EQ(differences(button, 1024), 0);
}

TEST_F(ButtonWindow, CompletedClickClearsTheHighlightedState) {
    const Hwnd button = makeButton(26);
    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    // Sent during the press, when the button is already tracking, so the click still completes and
    // its release clears both bits.
    send(button, plat::BM_SETSTATE, 1);
    send(button, plat::WM_LBUTTONUP, 0, at(16, 16));
    EXPECT_EQ(send(button, plat::BM_GETSTATE), 0);
    EXPECT_EQ(differences(button, 1026), 0);
    EXPECT_EQ(g_commands.size(), 1u);
}

TEST_F(ButtonWindow, DisabledLookAndItsUndo) {
    const Hwnd button = makeButton(21);
    // WM_ENABLE is sent directly, so only the button's own handling is tested, not the window
    // layer's enabled flag.
    send(button, plat::WM_ENABLE, 0);
    EXPECT_EQ(differences(button, 1021, true), 0);
    send(button, plat::WM_ENABLE, 1);
    EXPECT_EQ(differences(button, 1021), 0);
    // A repaint keeps the look the state asks for.
    send(button, plat::WM_ENABLE, 0);
    // A null rectangle invalidates the whole client area, and runPending() then delivers the
    // paint. This covers the paint path, while the checks above cover the immediate drawing.
    plat::invalidateRect(button, nullptr, false);
    plat::runPending();
    EXPECT_EQ(differences(button, 1021, true), 0);
}

TEST_F(ButtonWindow, CreationStyleGivesDefaultAndDisabled) {
    const Hwnd plain = makeButton(22);
    EXPECT_EQ(send(plain, plat::WM_GETDLGCODE), 0x2020);
    // The 1 in the low five bits makes it a default push button. It is placed at x = 44, clear of
    // the first button, which ends at 36, so neither hides the other's pixels.
    const Hwnd disabledDefault = makeButton(19, kChildVisible | plat::WS_DISABLED | 1, 44);
    EXPECT_EQ(send(disabledDefault, plat::WM_GETDLGCODE), 0x2010);
    EXPECT_EQ(differences(disabledDefault, 1019, true), 0);
}

TEST_F(ButtonWindow, DialogCodeFollowsSetStyle) {
    const Hwnd button = makeButton(28);
    EXPECT_EQ(send(button, plat::BM_SETSTYLE, 1), 0);
    // The answer changes with the style message alone, with no repaint or new window in between.
    EXPECT_EQ(send(button, plat::WM_GETDLGCODE), 0x2010);
    EXPECT_EQ(send(button, plat::BM_SETSTYLE, 0), 0);
    EXPECT_EQ(send(button, plat::WM_GETDLGCODE), 0x2020);
}

TEST_F(ButtonWindow, DoubleClickCountsAsTwoPresses) {
    const Hwnd button = makeButton(37);
    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    send(button, plat::WM_LBUTTONUP, 0, at(16, 16));
    // The class has CS_DBLCLKS, so the second press of a fast pair arrives as this message and not
    // as WM_LBUTTONDOWN. It has to start a click of its own.
    send(button, plat::WM_LBUTTONDBLCLK, 0, at(16, 16));
    EXPECT_EQ(differences(button, 3037), 0);
    send(button, plat::WM_LBUTTONUP, 0, at(16, 16));
    ASSERT_EQ(g_commands.size(), 2u);
    EXPECT_EQ(g_commands[1].wParam, 37u);
}

// A left-button event from Qt at (x, y) of the button's client area, delivered
// to whatever widget is there on the screen, as a user's mouse would be.
bool qtMouse(Hwnd button, QEvent::Type type, int x, int y) {
    const plat::Point screen = plat::clientToScreen(button, {x, y});
    // The target is looked up by screen position, so the event may land on the parent; only the
    // capture can then bring it to the button.
    QWidget* target = QApplication::widgetAt(screen.x, screen.y);
    if (target == nullptr) {
        return false;
    }
    const QPointF global(screen.x, screen.y);
    // Qt expects the buttons still held after the event, so a release reports none while a press
    // or a move reports the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    // Lets queued messages run before the caller looks at the result.
    plat::runPending();
    return true;
}

TEST_F(ButtonWindow, QtMouseClicksWhileEnabledAndNotWhileDisabled) {
    const Hwnd button = makeButton(25);
    // Unlike the WM_ENABLE test this goes through the window layer, which has to tell the button
    // and also keep the mouse away from it.
    plat::enableWindow(button, false);
    EXPECT_EQ(differences(button, 1025, true), 0);
    // True means only that a widget was found and the event delivered; that the click had no
    // effect is shown by the empty command list.
    ASSERT_TRUE(qtMouse(button, QEvent::MouseButtonPress, 16, 16));
    ASSERT_TRUE(qtMouse(button, QEvent::MouseButtonRelease, 16, 16));
    EXPECT_TRUE(g_commands.empty());

    plat::enableWindow(button, true);
    EXPECT_EQ(differences(button, 1025), 0);
    ASSERT_TRUE(qtMouse(button, QEvent::MouseButtonPress, 16, 16));
    EXPECT_EQ(differences(button, 3025), 0);
    ASSERT_TRUE(qtMouse(button, QEvent::MouseButtonRelease, 16, 16));
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0].wParam, 25u);
}

TEST_F(ButtonWindow, QtMouseDraggedOffTheButtonReachesItThroughTheCapture) {
    const Hwnd button = makeButton(16);
    ASSERT_TRUE(qtMouse(button, QEvent::MouseButtonPress, 16, 16));
    // Client x = 100 is 104 in the parent, well past the button's right edge at 36, so Qt hands
    // the event to the parent's widget.
    ASSERT_TRUE(qtMouse(button, QEvent::MouseMove, 100, 16)); // over the parent
    EXPECT_EQ(differences(button, 1016), 0);
    ASSERT_TRUE(qtMouse(button, QEvent::MouseButtonRelease, 100, 16));
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(plat::getCapture(), 0u);
}

// One screen and the first id of the picture set expected on it: 1000 or 2000 for the normal
// pictures.
struct Display {
    int height;
    int colours;
    int base;
};

// Adds the parameter to the existing fixture, so library, parent window and helpers are the same
// as in the plain tests.
class ButtonWindowDisplay : public ButtonWindow, public testing::WithParamInterface<Display> {};

TEST_P(ButtonWindowDisplay, ChoosesThePictureSet) {
    // Set before the button is created, so that its pictures are chosen for this screen.
    // TearDown() removes it again.
    plat::setDisplayOverride(640, GetParam().height, GetParam().colours);
    const Hwnd button = makeButton(27);
    EXPECT_EQ(differences(button, GetParam().base + 27), 0);
    send(button, plat::WM_LBUTTONDOWN, 0, at(16, 16));
    // Pressed pictures lie 2000 above the normal ones: 1027 goes with 3027, and 2027 with 4027.
    EXPECT_EQ(differences(button, GetParam().base + 2027), 0);
    send(button, plat::WM_LBUTTONUP, 0, at(16, 16));
}

// The 1000 set needs at least 480 lines and more than two colours: 480 with 16 colours is just
// enough, while 479 lines or only 2 colours lead to the 2000 set.
INSTANTIATE_TEST_SUITE_P(Screens, ButtonWindowDisplay,
                         testing::Values(Display{480, 16, 1000}, Display{768, 16, 1000},
                                         Display{479, 16, 2000}, Display{350, 16, 2000},
                                         Display{480, 2, 2000}));

TEST_F(ButtonWindow, LoadingSucceedsEvenWhenTheClassNameIsTaken) {
    // The shared library has to go first, since its class holds the name that is about to be
    // taken.
    plat::freeLibrary(s_library);
    // Cleared so that a failed check below cannot make TearDownTestSuite() free the same library
    // twice.
    s_library = nullptr;
    plat::WindowClass squatter;
    squatter.name = "LDGBtn";
    squatter.proc = &parentProc;
    ASSERT_TRUE(plat::registerClass(squatter));
    plat::Hinstance again = plat::loadLibrary("LDGBTN.DLL");
    EXPECT_NE(again, nullptr);
    // The earlier registration stays in force: loading neither replaces the class nor fails
    // because of it.
    EXPECT_EQ(plat::ClassRegistry::instance().find("LDGBtn")->proc, &parentProc);
    plat::freeLibrary(again);
    plat::unregisterClass("LDGBtn");
    // The order matters for later tests: the second load is freed, the foreign class removed, and
    // only then is the library loaded again, so that it can register its own class.
    s_library = plat::loadLibrary("LDGBTN.DLL");
    ASSERT_NE(s_library, nullptr);
}

} // namespace
} // namespace ldg::btn
