/*
 * Drives runCloseCheck with a scripted host and compares the order of its questions, saves and
 * closing steps. Host answers from a queue and appends each call to a text log, so one string
 * comparison covers both which steps ran and their order. The helper check resets the process
 * flags and sets the two modified marks before every run.
 */
#include "app/core/CloseCheck.h"
#include "openitems/core/OpenItemData.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace ldg;

namespace {

class Host : public CloseCheckHost {
public:
    int askSaveOpenItems() override { return next("ask op"); }
    int askSaveYear() override { return next("ask year"); }
    int saveOpenItems() override
    {
        log += "save op,";
        items.setModified(false);
        return opStatus;
    }
    int saveYear() override
    {
        log += "save year,";
        // A failed save leaves the year modified, as its data is not on disk.
        if (yearStatus == 1)
            year.setModified(false);
        return yearStatus;
    }
    void showError(int status) override { log += "error " + std::to_string(status) + ","; }
    void clearYear() override { log += "clear,"; }
    void writePlacement() override { log += "placement,"; }
    void quitHelp() override { log += "help,"; }

    int next(const char* what)
    {
        // Each question takes one answer from the front, so a case must supply at least as many
        // answers as the check asks questions.
        log += std::string(what) + ",";
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<int> answers;
    std::string log;
    int opStatus = 1;
    int yearStatus = 1;
    YearData year;
    OpenItemData items;
};

int check(Host& host, bool op, bool year)
{
    // The flags outlive a single run, so a status left by an earlier case would otherwise leak
    // into this one.
    processState() = ProcessState{};
    host.items.setModified(op);
    host.year.setModified(year);
    return runCloseCheck(host, host.year, host.items);
}

} // namespace

TEST(CloseCheck, QuestionOrderAndAnswers)
{
    struct Case {
        bool op, year;
        std::deque<int> answers;
        int opStatus, yearStatus;
        int result;
        const char* log;
    };
    // Answers are the Windows button numbers: 6 Yes, 7 No, 2 Cancel. Cancel or a failed save gives
    // result 0 and none of the closing steps; with {6, 6} and open-item status 3, the year
    // question is never reached.
    const Case cases[] = {
        {false, false, {}, 1, 1, 1, "clear,placement,help,"},
        {true, true, {7, 7}, 1, 1, 1, "ask op,ask year,clear,placement,help,"},
        {true, true, {2}, 1, 1, 0, "ask op,"},
        {true, true, {7, 2}, 1, 1, 0, "ask op,ask year,"},
        {true, false, {6}, 1, 1, 1, "ask op,save op,clear,placement,help,"},
        {false, true, {6}, 1, 3, 0, "ask year,save year,error 3,"},
        {true, true, {6, 6}, 3, 1, 0, "ask op,save op,error 3,"},
        {false, true, {6}, 1, 118, 0, "ask year,save year,error 118,"},
    };
    for (const auto& c : cases) {
        Host host;
        host.answers = c.answers;
        host.opStatus = c.opStatus;
        host.yearStatus = c.yearStatus;
        EXPECT_EQ(check(host, c.op, c.year), c.result) << c.log;
        EXPECT_EQ(host.log, c.log);
    }
    // An answer No stays: a second check asks nothing.
    Host host;
    host.answers = {7, 2};
    EXPECT_EQ(check(host, true, true), 0);
    // No drops the mark of the open items, while Cancel at the year question leaves the year
    // marked.
    EXPECT_FALSE(host.items.isModified());
    EXPECT_TRUE(host.year.isModified());
    EXPECT_EQ(processState().lastStatus, 1);
}
