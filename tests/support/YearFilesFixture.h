// YearFilesFixture: the started frame with today pinned to 1 June 2024, year
// files written by the program's own save into C:\LDG, and the year
// commands sent as the menu sends them.
#pragma once

#include "support/StartedProgramFixture.h"

#include "view/ui/CashBookWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace ldg::test {

struct VoucherFields {
    const char* date;   // "dd.mm.yyyy"
    const char* number; // right-aligned in 5 characters
    float income;
    float expense;
    int month;
};

class YearFilesTest : public StartedProgramTest {
protected:
    void SetUp() override;

    // Writes ldg.NN of `year` with these vouchers in this order.
    void writeYear(int year, const std::vector<VoucherFields>& vouchers);
    // `count` vouchers of 10.00 income each, one a day from January.
    void writeYearOf(int year, int count);
    // Command 107 with the year chosen in dialog 11.
    void openYear(int year);
    // 107, 112 or 108 run as the frame's handlers run them (108 keeps its
    // answer); any other command is sent to the frame.
    void command(unsigned id);
    int lastCloseAnswer = 0;
    TCashBookWindow* cashBook() const;
    // The commands that reach the frame while `action` runs; the frame's
    // own handlers do not see them.
    std::vector<unsigned> frameCommandsOf(const std::function<void()>& action);
    std::string hostYearFile(int year) const;
    std::string fileBytes(const std::string& hostPath) const;
};

} // namespace ldg::test
