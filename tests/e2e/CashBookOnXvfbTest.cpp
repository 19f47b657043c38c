// A working day end to end, with real key presses on the real program:
// create this year's volume with an opening balance, enter three vouchers,
// change one, cancel one, search with F3, sort by text, close the year with
// saving and end; then start again, open the year and see the same rows.
#include "LdgDesktop.h"

#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace ldg::test {

namespace {

int thisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

std::string trimmed(const char* text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

class CashBookDay : public LdgDesktop {
protected:
    // Focuses the dialog that the last key opened, presses the keys in it
    // and waits until it has closed.
    void inDialog(const std::string& name, const std::function<void()>& keys)
    {
        const std::string dialog = desktop().window(name);
        ASSERT_FALSE(dialog.empty()) << "dialog " << name << " did not open";
        desktop().focus(dialog);
        keys();
        ASSERT_TRUE(desktop().gone(name)) << "dialog " << name << " stayed open";
    }
    // Message boxes and the save prompt share the frame's caption.
    void inBox(const std::string& frame, const std::string& keys)
    {
        const std::string box = desktop().windowOtherThan("^Ledgora$", frame);
        ASSERT_FALSE(box.empty()) << "no message box";
        desktop().focus(box);
        desktop().key(keys);
        for (int i = 0; i < 100 && desktop().windows("^Ledgora$").size() > 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(desktop().windows("^Ledgora$").size(), 1u) << "the message box stayed open";
        focusFrame(frame);
    }
    // The pointer rests on the rows, away from the menu bar, whose items
    // light up under it.
    void focusFrame(const std::string& frame) { desktop().focus(frame, 500, 400); }
    // The frame without its status band, whose clock moves on.
    std::vector<std::vector<std::uint32_t>> framePixels(const std::string& frame)
    {
        auto rows = desktop().grab(frame);
        rows.resize(rows.size() > 40 ? rows.size() - 40 : 0);
        return rows;
    }
};

TEST_F(CashBookDay, EnterChangeCancelSearchSortSaveAndSeeTheSameRowsAgain)
{
    const Desktop& d = desktop();
    startProgram();
    std::string frame = d.window("^Ledgora$");
    ASSERT_FALSE(frame.empty());
    focusFrame(frame);

    // A new year for today, with 500 in the till.
    d.key("alt+d n");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Neuen Jahrgang anlegen$", [&] { d.key("Return"); }));
    ASSERT_NO_FATAL_FAILURE(inDialog("^Anfangsbestand", [&] {
        d.type("500");
        d.key("Return");
    }));

    // Three vouchers in one run of the entry dialog.
    focusFrame(frame);
    d.key("Insert");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Beleg erfassen$", [&] {
        d.key("alt+u");
        d.type("Einlage");
        d.key("alt+i");
        d.type("250");
        d.key("Return alt+u");
        d.type("Miete");
        d.key("alt+a");
        d.type("300");
        d.key("Return alt+u");
        d.type("Porto");
        d.key("alt+a");
        d.type("20,50");
        d.key("Return Escape");
    }));

    // The top row gets a new text, the bottom row is cancelled: whatever the
    // order, Miete stays in the middle.
    focusFrame(frame);
    d.key("Home Return");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Beleg .+ndern$", [&] {
        d.key("alt+u");
        d.type("Geaendert");
        d.key("Return");
    }));
    focusFrame(frame);
    d.key("End Delete");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Beleg stornieren$", [&] { d.key("Return"); }));

    // Search for the rent; F3 finds no second one and, asked again, says
    // that no search is defined any more.
    focusFrame(frame);
    d.key("alt+b s");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Beleg suchen$", [&] {
        d.key("alt+u");
        d.type("mie");
        d.key("Return");
    }));
    focusFrame(frame);
    d.key("F3");
    ASSERT_NO_FATAL_FAILURE(inBox(frame, "alt+n"));
    d.key("F3");
    ASSERT_NO_FATAL_FAILURE(inBox(frame, "Return"));

    // By booking text, ascending.
    d.key("alt+p t");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Belege sortieren$", [&] { d.key("alt+b alt+a Return"); }));
    focusFrame(frame);
    d.key("End");
    const auto before = framePixels(frame);
    ASSERT_FALSE(before.empty());

    // Close the year with saving, then end the program.
    d.key("alt+d s");
    ASSERT_NO_FATAL_FAILURE(inBox(frame, "alt+j"));
    d.key("alt+F4");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Info", [&] { d.key("Return"); }));
    ASSERT_EQ(programEnded(), 0);

    YearData saved;
    ASSERT_EQ(loadYearFile(saved, nullptr, "C:\\LDG\\" + yearFileBaseName(thisYear())), 1);
    EXPECT_EQ(saved.header().year, thisYear());
    EXPECT_FLOAT_EQ(saved.header().openingBalance, 500.0f);
    std::vector<std::string> texts;
    for (VoucherNode* n = saved.vouchers().head(); n != nullptr; n = n->next)
        texts.push_back(trimmed(n->voucher.bookingText));
    EXPECT_EQ(texts, (std::vector<std::string>{"Geaendert", "Miete"}));

    // Again: open the year, tile it as it was when created, and compare.
    startProgram();
    frame = d.window("^Ledgora$");
    ASSERT_FALSE(frame.empty());
    focusFrame(frame);
    d.key("alt+d f");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Jahrgang .+ffnen$", [&] { d.key("Return"); }));
    focusFrame(frame);
    d.key("alt+f n End");
    const auto after = framePixels(frame);
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (std::size_t y = 0; y < after.size(); ++y)
        if (after[y] != before[y])
            ++differing;
    EXPECT_EQ(differing, 0) << "rows of the window differ after reopening";

    d.key("alt+F4");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Info", [&] { d.key("Return"); }));
    EXPECT_EQ(programEnded(), 0);
}

} // namespace ldg::test
