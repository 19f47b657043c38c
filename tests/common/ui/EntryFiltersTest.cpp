// The digit and decimal filters on real fields of LDG's dialogs: settings
// (107 postcode digits, 111 VAT decimal) and print options (111 copies
// digits, 107 and 109 margins decimal).
#include "support/DialogOwnerFixture.h"

#include "common/ui/EntryFilters.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"

#include <vector>

namespace ldg::test {
namespace {

using plat::Hwnd;

// Sits under a filter and records the characters that got through to it.
std::vector<unsigned> g_passed;
// The field's procedure from before the recorder was put in, as returned by setWindowProc.
plat::WindowProc g_editProc = nullptr;
// The procedure that was installed on the field when WM_CLOSE reached the recorder.
plat::WindowProc g_procAtClose = nullptr;

// Only takes notes and then forwards each message to g_editProc, so the field goes on editing. A
// window procedure is a plain function, which is why its notes are kept in globals.
plat::MsgResult recorder(Hwnd h, std::uint32_t m, plat::WParam w, plat::LParam l)
{
    if (m == plat::WM_CHAR)
        g_passed.push_back(static_cast<unsigned>(w));
    if (m == plat::WM_CLOSE)
        g_procAtClose = plat::getWindowProc(h);
    return plat::callWindowProc(g_editProc, h, m, w, l);
}

class EntryFiltersTest : public DialogOwnerTest {
protected:
    void TearDown() override
    {
        // A test may have destroyed its dialog already, so each handle is checked first. The
        // dialogs are created with frame() as owner and go before the base fixture is torn down.
        for (Hwnd d : m_dialogs)
            if (plat::isWindow(d))
                plat::destroyWindow(d);
        DialogOwnerTest::TearDown();
    }

    Hwnd dialog(int id)
    {
        const Hwnd d = plat::createDialog(plat::programInstance(), id, frame(), nullptr);
        // Not an ASSERT, because those return without a value and this method has to return a
        // handle.
        EXPECT_NE(d, 0u) << id;
        plat::showWindow(d, plat::SW_SHOW);
        m_dialogs.push_back(d);
        return d;
    }

    // Types into the field; returns how many keys were refused.
    int typeInto(Hwnd edit, const std::string& text)
    {
        // Typed keys go to the window with the focus. The refusals are counted as a difference,
        // since the counter runs on from one call to the next.
        plat::setFocus(edit);
        const int before = refusedKeystrokes();
        type(text);
        return refusedKeystrokes() - before;
    }

private:
    std::vector<Hwnd> m_dialogs;
};

TEST_F(EntryFiltersTest, DecimalFieldTakesDigitsAndTheGermanComma)
{
    const Hwnd vat = plat::getDlgItem(dialog(12), 111);
    AttachDecimalFilter(vat, plat::programInstance(), ',');
    EXPECT_EQ(typeInto(vat, "12,50"), 0);
    EXPECT_EQ(plat::getWindowText(vat), "12,50");
    // Point, sign and blank are refused one by one, each with a beep.
    EXPECT_EQ(typeInto(vat, ".- a"), 4);
    EXPECT_EQ(plat::getWindowText(vat), "12,50");
}

TEST_F(EntryFiltersTest, DigitFieldsRefuseTheCommaAndLetters)
{
    const Hwnd copies = plat::getDlgItem(dialog(8), 111);
    AttachDigitFilter(copies, plat::programInstance());
    // Only the comma is dropped, so the digits on either side of it close up to "25".
    EXPECT_EQ(typeInto(copies, "2,5"), 1);
    EXPECT_EQ(plat::getWindowText(copies), "25");

    const Hwnd postcode = plat::getDlgItem(dialog(12), 107);
    AttachDigitFilter(postcode, plat::programInstance());
    EXPECT_EQ(typeInto(postcode, "D-80331x"), 3);
    EXPECT_EQ(plat::getWindowText(postcode), "80331");
}

TEST_F(EntryFiltersTest, BackspaceTabEnterAndEscapePassOn)
{
    const Hwnd copies = plat::getDlgItem(dialog(8), 111);
    g_passed.clear();
    // The recorder has to go in before the filter: the filter then sits on top, and the recorder
    // sees only the characters it lets through.
    g_editProc = plat::setWindowProc(copies, recorder);
    AttachDigitFilter(copies, plat::programInstance());
    plat::setWindowText(copies, "12");
    // Puts the caret behind the "12", so that the backspace takes away the 2.
    plat::sendMessage(copies, plat::EM_SETSEL, 2, 2);

    const int before = refusedKeystrokes();
    // Sent straight to the field as characters, so the dialog's own handling of Tab, Enter and
    // Escape plays no part.
    for (unsigned c : {8u, 9u, 13u, 27u})
        plat::sendMessage(copies, plat::WM_CHAR, c, 1);
    plat::sendMessage(copies, plat::WM_CHAR, 'x', 1);
    EXPECT_EQ(refusedKeystrokes() - before, 1);
    EXPECT_EQ(g_passed, (std::vector<unsigned>{8, 9, 13, 27}));
    EXPECT_EQ(plat::getWindowText(copies), "1"); // the backspace did its work
}

TEST_F(EntryFiltersTest, EveryFieldKeepsItsOwnKindAndDecimal)
{
    const Hwnd print = dialog(8);
    const Hwnd settings = dialog(12);
    const Hwnd copies = plat::getDlgItem(print, 111);
    const Hwnd margin = plat::getDlgItem(print, 107);
    const Hwnd top = plat::getDlgItem(print, 109);
    const Hwnd vat = plat::getDlgItem(settings, 111);
    AttachDigitFilter(copies, plat::programInstance());
    AttachDecimalFilter(margin, plat::programInstance(), ',');
    AttachDecimalFilter(top, plat::programInstance(), ',');
    // Attached last, with another decimal: the earlier fields keep theirs.
    AttachDecimalFilter(vat, plat::programInstance(), '.');

    EXPECT_EQ(typeInto(copies, "1,"), 1);
    EXPECT_EQ(typeInto(margin, "2,5."), 1);
    EXPECT_EQ(typeInto(top, "0,75"), 0);
    // Here the point is the decimal, so "7.5" stays and the comma is refused, the reverse of the
    // margin field.
    EXPECT_EQ(typeInto(vat, "7.5,"), 1);
    EXPECT_EQ(plat::getWindowText(copies), "1");
    EXPECT_EQ(plat::getWindowText(margin), "2,5");
    EXPECT_EQ(plat::getWindowText(top), "0,75");
    EXPECT_EQ(plat::getWindowText(vat), "7.5");
}

TEST_F(EntryFiltersTest, CloseGivesTheFieldItsProcedureBackBeforePassingOn)
{
    const Hwnd vat = plat::getDlgItem(dialog(12), 111);
    g_editProc = plat::setWindowProc(vat, recorder);
    AttachDecimalFilter(vat, plat::programInstance(), ',');
    // Makes sure the filter is really on top. Without it the last check would hold even if nothing
    // had been attached.
    EXPECT_EQ(plat::getWindowProc(vat), &__WNDFLOAT);
    g_procAtClose = nullptr;
    plat::sendMessage(vat, plat::WM_CLOSE, 0, 0);
    // The recorder looks up the current procedure while it handles WM_CLOSE. It finds itself only
    // if the filter put it back before passing the message on; otherwise it would find __WNDFLOAT.
    EXPECT_EQ(g_procAtClose, &recorder);
}

TEST_F(EntryFiltersTest, AFieldIsFilteredOnceAndDestroyedFieldsAreForgotten)
{
    const Hwnd settings = dialog(12);
    const Hwnd postcode = plat::getDlgItem(settings, 107);
    AttachDigitFilter(postcode, plat::programInstance());
    // The second call must not take the filter for the field's own procedure, or the filter would
    // pass characters on to itself.
    AttachDigitFilter(postcode, plat::programInstance());
    EXPECT_EQ(typeInto(postcode, "1a"), 1);
    EXPECT_EQ(plat::getWindowProc(postcode), &__WNDNUM);
    plat::destroyWindow(settings);
    // Lets pending messages run before the next dialog is made.
    plat::runPending();
    // A new dialog's field of the same number starts unfiltered.
    const Hwnd again = plat::getDlgItem(dialog(12), 107);
    EXPECT_NE(plat::getWindowProc(again), &__WNDNUM);
    // Both characters get in, the letter too, since nothing has been attached to this field.
    EXPECT_EQ(typeInto(again, "1a"), 0);
}

} // namespace
} // namespace ldg::test
