// Tests of the picture button's state word: each scenario feeds messages in
// order and checks after every one what the window procedure must do, the
// state word and the picture to draw.
#include "buttons/core/ButtonState.h"
#include "buttons/core/PictureButtonLogic.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ldg::btn {

// GoogleTest finds this printer by argument-dependent lookup, so it stands in ldg::btn and not in
// the unnamed namespace below. Without it a failed comparison of reactions would not name the
// flags that differ.
void PrintTo(const ButtonReaction& r, std::ostream* os) {
    *os << "{focus " << r.takeFocus << ", capture " << r.captureMouse << ", release "
        << r.releaseCapture << ", redraw " << r.redraw << ", command " << r.sendCommand << "}";
}

namespace {

constexpr ButtonSize kClient{33, 33}; // a standard toolbar button
constexpr std::uint16_t D = kStateDisabled;
constexpr std::uint16_t H = kStateHighlighted;
constexpr std::uint16_t T = kStateTracking;
constexpr std::uint16_t O = kStateOutside;
constexpr std::uint16_t DEF = kStateDefault;

// What the window procedure is told to do.
constexpr ButtonReaction kNothing{};
// Flags not named in these initialisers keep their defaults, so the comparison with an expected
// reaction also covers what must not happen.
constexpr ButtonReaction kRedraw{.redraw = true};
constexpr ButtonReaction kTrack{.takeFocus = true, .captureMouse = true, .redraw = true};
// There is no redraw here because the button already shows its pressed picture when the second
// press arrives.
constexpr ButtonReaction kTrackAgain{.takeFocus = true, .captureMouse = true};
// A completed click and a cancelled one both give the capture back and redraw; they differ only in
// the command.
constexpr ButtonReaction kClick{.releaseCapture = true, .redraw = true, .sendCommand = true};
constexpr ButtonReaction kCancel{.releaseCapture = true, .redraw = true};

enum class Msg { Down, DblClk, Move, Up, Enable, SetState, SetStyle, CaptureLost };

// One row of a scenario: the message with its arguments, then the reaction, state word and picture
// expected once it has been handled.
struct Step {
    Msg msg;
    int a; // x, or wParam
    int b; // y
    ButtonReaction reaction;
    std::uint16_t state;
    ButtonPicture picture;
};

constexpr ButtonPicture N = ButtonPicture::Normal;
constexpr ButtonPicture P = ButtonPicture::Pressed;

Step down(int x, int y, ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::Down, x, y, r, s, p};
}
Step dblclk(int x, int y, ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::DblClk, x, y, r, s, p};
}
// Coordinates may be negative or beyond the client area, because a captured mouse still reports to
// the button from there.
Step move(int x, int y, ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::Move, x, y, r, s, p};
}
// A release carries no position. Whether it counts as inside depends on the kStateOutside bit left
// by the last move, so a scenario that ends outside needs a move first.
Step up(ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::Up, 0, 0, r, s, p};
}
Step enable(int w, ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::Enable, w, 0, r, s, p};
}
Step setState(int w, ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::SetState, w, 0, r, s, p};
}
// The value is compared as a whole: 1 sets the default bit, while 0x21 does not, although its low
// five bits are also 1. That differs from isDefPushButtonStyle(), which looks at those five bits
// alone.
Step setStyle(int w, ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::SetStyle, w, 0, r, s, p};
}
// Losing the capture leaves kStateTracking set and asks for nothing. The next press therefore
// meets a button that is already tracking and gives kTrackAgain instead of kTrack.
Step captureLost(ButtonReaction r, std::uint16_t s, ButtonPicture p) {
    return {Msg::CaptureLost, 0, 0, r, s, p};
}

struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// Turns a table row into a call on the logic. The first argument is read both as x and as a 16-bit
// wParam, and the message decides which of the two is used; 0x8000 survives the narrowing and
// still counts as non-zero.
ButtonReaction feed(PictureButtonLogic& button, const Step& step) {
    const ButtonPoint at{step.a, step.b};
    const auto w = static_cast<std::uint16_t>(step.a);
    switch (step.msg) {
    case Msg::Down:
    // A double click takes the same path as a press, so the second press of a fast pair is not
    // lost.
    case Msg::DblClk:
        return button.press(at, kClient);
    case Msg::Move:
        return button.mouseMove(at, kClient);
    case Msg::Up:
        return button.release();
    case Msg::Enable:
        return button.enable(w);
    case Msg::SetState:
        return button.setState(w);
    case Msg::SetStyle:
        return button.setStyle(w);
    case Msg::CaptureLost:
        return button.captureLost();
    }
    // The switch handles each message of the enum, so this return only gives the function a value
    // on its remaining path.
    return {};
}

// The points follow from the 33 by 33 client: x and y from 1 to 31 are inside, 0 and 32 are
// border. In DragOutAndBackIn the press at (16, 16) sets T, the move to (-3, 5) adds O and brings
// back the normal picture, the move to (10, 10) clears O and shows the pressed one, and the
// release then clicks. A second move on the same side of the edge asks for no redraw.
std::vector<Scenario> scenarios() {
    // Tracking outside outranks highlighting when the picture is chosen: T | H | O shows the
    // normal picture, and the cancelled release leaves H, which shows the pressed one again. A
    // completed click clears H together with T. The disabled bit never changes the picture, only
    // dimmed().
    return {
        {"ClickInside", {down(16, 16, kTrack, T, P), up(kClick, 0, N)}},
        {"ClickOnTheInnerAreaCorners",
         {down(1, 1, kTrack, T, P), up(kClick, 0, N), down(31, 31, kTrack, T, P),
          up(kClick, 0, N)}},
        {"DragOutAndReleaseOutside",
         {down(16, 16, kTrack, T, P), move(40, 16, kRedraw, T | O, N),
          move(50, 60, kNothing, T | O, N), up(kCancel, 0, N)}},
        {"DragOutAndBackIn",
         {down(16, 16, kTrack, T, P), move(-3, 5, kRedraw, T | O, N),
          move(10, 10, kRedraw, T, P), up(kClick, 0, N)}},
        {"BorderPixelCountsAsOutsideWhileTracking",
         {down(16, 16, kTrack, T, P), move(0, 16, kRedraw, T | O, N), move(1, 16, kRedraw, T, P),
          move(16, 32, kRedraw, T | O, N), up(kCancel, 0, N)}},
        {"MovingInsideChangesNothing",
         {down(16, 16, kTrack, T, P), move(20, 5, kNothing, T, P), move(31, 31, kNothing, T, P),
          up(kClick, 0, N)}},
        {"ClickOnTheBorderDoesNothing",
         {down(0, 16, kNothing, 0, N), down(16, 0, kNothing, 0, N), down(32, 16, kNothing, 0, N),
          down(16, 32, kNothing, 0, N), down(-1, -1, kNothing, 0, N), up(kNothing, 0, N)}},
        {"MoveAndReleaseWithoutPressDoNothing",
         {move(16, 16, kNothing, 0, N), move(40, 40, kNothing, 0, N), up(kNothing, 0, N)}},
        {"PressesIgnoredWhileHighlighted",
         {setState(1, kRedraw, H, P), down(16, 16, kNothing, H, P), dblclk(16, 16, kNothing, H, P),
          up(kNothing, H, P), setState(1, kNothing, H, P), setState(0, kRedraw, 0, N)}},
        {"AnyNonZeroWParamHighlights",
         {setState(0x8000, kRedraw, H, P), setState(0, kRedraw, 0, N)}},
        {"CompletedClickClearsHighlighted",
         {down(16, 16, kTrack, T, P), setState(1, kRedraw, T | H, P), up(kClick, 0, N)}},
        {"ReleaseOutsideKeepsHighlighted",
         {down(16, 16, kTrack, T, P), setState(1, kRedraw, T | H, P),
          move(40, 16, kRedraw, T | H | O, N), up(kCancel, H, P)}},
        {"DisabledLookAndItsUndo",
         {enable(0, kRedraw, D, N), enable(0, kNothing, D, N), enable(1, kRedraw, 0, N),
          enable(1, kNothing, 0, N)}},
        {"DisabledWhileHighlighted",
         {setState(1, kRedraw, H, P), enable(0, kRedraw, H | D, P), enable(7, kRedraw, H, P)}},
        {"DoubleClickIsTwoPresses",
         {down(16, 16, kTrack, T, P), up(kClick, 0, N), dblclk(16, 16, kTrack, T, P),
          up(kClick, 0, N)}},
        {"DoubleClickOnTheBorderDoesNothing", {dblclk(0, 0, kNothing, 0, N), up(kNothing, 0, N)}},
        {"SecondPressWhileTrackingTakesFocusAgain",
         {down(16, 16, kTrack, T, P), down(16, 16, kTrackAgain, T, P), up(kClick, 0, N)}},
        {"CaptureLossLeavesTheStateForTheNextPress",
         {down(16, 16, kTrack, T, P), captureLost(kNothing, T, P), down(16, 16, kTrackAgain, T, P),
          up(kClick, 0, N)}},
        {"SetStyleDefaultOnlyForDefPushButton",
         {setStyle(1, kRedraw, DEF, N), setStyle(1, kNothing, DEF, N), setStyle(0, kRedraw, 0, N),
          setStyle(1, kRedraw, DEF, N), setStyle(2, kRedraw, 0, N), setStyle(0x21, kNothing, 0, N)}},
        {"DefaultBitDoesNotDisturbAClick",
         {setStyle(1, kRedraw, DEF, N), down(16, 16, kTrack, DEF | T, P), up(kClick, DEF, N)}},
    };
}

class PictureButtonScenario : public testing::TestWithParam<Scenario> {};

TEST_P(PictureButtonScenario, StepByStep) {
    // One button lives through the whole scenario, so each step starts from the state the previous
    // one left.
    PictureButtonLogic button;
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // The trace adds the step's index, counted from 0, to a failure message. The checks below
        // do not stop the test, so later steps still run after a mismatch.
        SCOPED_TRACE("step " + std::to_string(index++));
        EXPECT_EQ(feed(button, step), step.reaction);
        EXPECT_EQ(button.state(), step.state);
        EXPECT_EQ(button.picture(), step.picture);
        EXPECT_EQ(button.dimmed(), (step.state & D) != 0);
        // Only the highlighted bit is reported. While the mouse holds the button down it shows the
        // pressed picture, yet getState() stays 0 unless H is set too.
        EXPECT_EQ(button.getState(), (step.state & H) != 0 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, PictureButtonScenario, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& caseInfo) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so a new scenario must be named accordingly.
                             return caseInfo.param.name;
                         });

TEST(PictureButtonLogic, CreationTakesDefaultAndDisabledFromTheStyle) {
    struct Case {
        bool defPush;
        bool disabled;
        std::uint16_t state;
        bool redraw;
    };
    // All four combinations of the two flags. A redraw is asked for as soon as one of them sets a
    // bit; a plain button starts with state 0 and needs none.
    for (const Case c : {Case{false, false, 0, false}, Case{true, false, DEF, true},
                         Case{false, true, D, true}, Case{true, true, DEF | D, true}}) {
        PictureButtonLogic button;
        EXPECT_EQ(button.create(c.defPush, c.disabled).redraw, c.redraw);
        EXPECT_EQ(button.state(), c.state);
        EXPECT_EQ(button.dimmed(), c.disabled);
        // The disabled flag has no influence here: a disabled plain button still answers 0x2020.
        EXPECT_EQ(button.dialogCode(), c.defPush ? 0x2010 : 0x2020);
    }
}

// The state word is the only thing carried over. It holds T | O after the drag outside, so the
// second object redraws when the mouse comes back in and completes the click that the first one
// began.
TEST(PictureButtonLogic, RebuiltFromTheStoredStateWordGoesOnWhereItWas) {
    PictureButtonLogic first;
    first.press({16, 16}, kClient);
    first.mouseMove({40, 16}, kClient);
    PictureButtonLogic again(first.state());
    EXPECT_EQ(again.mouseMove({16, 16}, kClient), kRedraw);
    EXPECT_EQ(again.release(), kClick);
    EXPECT_EQ(again.state(), 0);
}

// The refused values show that the whole five-bit field counts: 0x03 has bit 0 set, and 0x11 would
// pass if only four bits were compared. In 0x08000021 the bits above the field are ignored and 1
// remains.
TEST(PictureButtonLogic, DefPushButtonStyleIsTheLowFiveBitsEqualToOne) {
    EXPECT_TRUE(PictureButtonLogic::isDefPushButtonStyle(0x00000001));
    EXPECT_TRUE(PictureButtonLogic::isDefPushButtonStyle(0x50000001)); // child, visible
    EXPECT_TRUE(PictureButtonLogic::isDefPushButtonStyle(0x08000021)); // disabled, bit 5 set
    EXPECT_FALSE(PictureButtonLogic::isDefPushButtonStyle(0x50000000));
    EXPECT_FALSE(PictureButtonLogic::isDefPushButtonStyle(0x00000003));
    EXPECT_FALSE(PictureButtonLogic::isDefPushButtonStyle(0x0000001F));
    EXPECT_FALSE(PictureButtonLogic::isDefPushButtonStyle(0x00000011));
}

TEST(PictureButtonLogic, DialogCodeFollowsTheDefaultBit) {
    PictureButtonLogic button;
    EXPECT_EQ(button.dialogCode(), 0x2020);
    button.setStyle(1);
    EXPECT_EQ(button.dialogCode(), 0x2010);
    button.setStyle(0);
    EXPECT_EQ(button.dialogCode(), 0x2020);
}

// A point is inside when 1 <= x < w - 1, and the same for y. A 3 by 3 client keeps the single
// point (1, 1), a 2 by 2 client keeps none, and an empty client contains nothing.
TEST(PictureButtonLogic, InnerAreaIsTheClientShrunkByOnePixel) {
    struct Case {
        int x, y, w, h;
        bool inside;
    };
    for (const Case c : {Case{1, 1, 33, 33, true}, Case{31, 31, 33, 33, true},
                         Case{0, 1, 33, 33, false}, Case{1, 0, 33, 33, false},
                         Case{32, 1, 33, 33, false}, Case{1, 32, 33, 33, false},
                         Case{1, 1, 3, 3, true}, Case{1, 1, 2, 2, false},
                         Case{0, 0, 0, 0, false}, Case{-5, 10, 33, 33, false}}) {
        EXPECT_EQ(PictureButtonLogic::inInnerArea({c.x, c.y}, {c.w, c.h}), c.inside)
            << c.x << "," << c.y << " in " << c.w << "x" << c.h;
    }
}

} // namespace
} // namespace ldg::btn
