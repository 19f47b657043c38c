// Kill trials: a child process saves a large year, the open items and the
// settings over and over; it is killed at a random moment, and each file
// under its name must then load whole, in one of the versions saved. The
// same on a disk without hard links. LEDGORA_KILL_TRIALS sets the number of
// trials per kind of disk (default 16); a long run takes some hundreds.
#include "support/TempPc.h"

#include "common/core/Status.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "platform/dos/DiskFaults.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ldg {
namespace {

const char* const kYear = "C:\\LDG\\LDG.93";
const char* const kItems = "C:\\LDG\\LDG.OP";
const char* const kSettings = "C:\\LDG\\LDG.IN";
constexpr int kVouchers = 6000; // about 1 MB
constexpr int kItemCount = 1500;

// Every version tells its generation in its header and has a count of
// records that follows from it, so that a file cut at a record's end is
// told apart from a whole one.
int voucherCount(int generation) { return kVouchers + generation % 7; }
int itemCount(int generation) { return kItemCount + generation % 5; }

void fillYear(YearData& year, int generation)
{
    year.clearYear();
    year.header().year = 1993;
    year.header().openingBalance = static_cast<float>(generation);
    for (int i = 0; i < voucherCount(generation); ++i) {
        VoucherNode* node = VoucherList::newVoucher();
        std::snprintf(node->voucher.bookingText, sizeof node->voucher.bookingText, "Beleg %d", i);
        std::memcpy(node->voucher.bookingDate, "15.03.1993", 11);
        node->voucher.month = 3;
        node->voucher.income = 1.0f;
        year.vouchers().append(node);
    }
}

void fillItems(OpenItemData& items, int generation)
{
    items.items().clear();
    items.header().nextItemNumber = static_cast<uint32_t>(generation);
    for (int i = 0; i < itemCount(generation); ++i) {
        OpenItemNode* node = OpenItemList::newOpenItem();
        node->item.amount = 2.0f;
        items.items().append(node);
    }
}

void saveGeneration(int generation)
{
    YearData year;
    fillYear(year, generation);
    if (saveYearFile(year, nullptr, kYear, generation % 2 == 0) != kStatusOk)
        std::_Exit(3);
    OpenItemData items;
    fillItems(items, generation);
    if (saveOpenItemList(items, nullptr, kItems, true) != kStatusOk)
        std::_Exit(3);
    ProgramSettings settings{};
    std::snprintf(settings.name, sizeof settings.name, "Generation %d", generation);
    if (saveSettings(settings, PrintOptions{}, kSettings) != kStatusOk)
        std::_Exit(3);
}

// What a file under its name holds must be one whole version.
void expectWhole(int trial)
{
    YearData year;
    ASSERT_EQ(loadYearFile(year, nullptr, kYear), kStatusOk) << "trial " << trial;
    const int generation = static_cast<int>(year.header().openingBalance);
    EXPECT_EQ(year.vouchers().voucherCount(), voucherCount(generation)) << "trial " << trial;

    OpenItemData items;
    ASSERT_EQ(loadOpenItemList(items, nullptr, kItems), kStatusOk) << "trial " << trial;
    EXPECT_EQ(items.items().countOpenItems(), itemCount(static_cast<int>(items.header().nextItemNumber)))
        << "trial " << trial;

    ProgramSettings settings;
    PrintOptions print;
    ASSERT_EQ(loadSettings(settings, print, kSettings), kStatusOk) << "trial " << trial;
    EXPECT_EQ(std::string(settings.name).rfind("Generation ", 0), 0u) << "trial " << trial;
}

int trialCount()
{
    const char* text = std::getenv("LEDGORA_KILL_TRIALS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 16;
}

class KillTrialTest : public testing::TestWithParam<bool> {
protected:
    void TearDown() override { dos::diskFaults().noHardLinks = false; }
};

TEST_P(KillTrialTest, TheFileUnderItsNameIsAlwaysWhole)
{
    test::TempPc pc;
    std::filesystem::create_directories(pc.host("c/ldg"));
    dos::diskFaults().noHardLinks = !GetParam();
    saveGeneration(0);
    std::mt19937 random(GetParam() ? 1993u : 2000u);
    // Kills spread over about one round of saves.
    std::uniform_int_distribution<int> delay(0, 120000);
    int generation = 1;
    int inSave = 0;
    for (int trial = 0; trial < trialCount(); ++trial) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int g = generation;; ++g)
                saveGeneration(g);
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saves failed in trial " << trial;
        // A temporary left behind: the kill fell into a save.
        for (const char* name : {"c/ldg/ldg.93$", "c/ldg/ldg.op$", "c/ldg/ldg.in$"})
            if (std::filesystem::exists(pc.host(name))) {
                ++inSave;
                break;
            }
        expectWhole(trial);
        if (HasFatalFailure() || HasFailure())
            return;
        generation += 3;
    }
    std::printf("%d kills, %d of them during a save\n", trialCount(), inSave);
}

INSTANTIATE_TEST_SUITE_P(Disks, KillTrialTest, testing::Values(true, false),
                         [](const auto& param) { return std::string(param.param ? "WithHardLinks" : "WithoutHardLinks"); });

} // namespace
} // namespace ldg
