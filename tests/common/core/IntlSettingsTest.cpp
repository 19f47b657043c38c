/*
 * Checks that the international settings follow WIN.INI from call to call, with German values when
 * there is no such file, and that amounts are written with the decimal character found there. Each
 * test sets up its own TempPc before the first call.
 */
#include "common/core/AmountText.h"
#include "common/core/IntlSettings.h"
#include "platform/dos/ProfileFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ldg;

TEST(IntlSettings, ReadAfreshWithGermanDefaults)
{
    test::TempPc pc;
    // No WIN.INI at all: the German setting.
    EXPECT_EQ(IntlDecimalChar(), ',');
    EXPECT_EQ(IntlDateChar(), '.');
    EXPECT_EQ(IntlTimeChar(), ':');
    EXPECT_STREQ(IntlCurrency(), "DM");

    pc.writeHostFile("c/windows/win.ini",
                     "[intl]\r\nsDecimal=.\r\nsDate=/\r\nsTime=h\r\nsCurrency=Euro-W\xE4hrung\r\n");
    EXPECT_EQ(IntlDecimalChar(), '.');
    EXPECT_EQ(IntlDateChar(), '/');
    EXPECT_EQ(IntlTimeChar(), 'h');
    char target[8];
    // Filled with x so that the closing zero must come from the call: 7 characters and the zero
    // take up all 8 bytes.
    std::memset(target, 'x', sizeof target);
    EXPECT_STREQ(IntlCurrency(target), "Euro-W\xE4"); // cut to 7 characters
    EXPECT_STREQ(target, "Euro-W\xE4");

    // Changed while running: the next call sees it.
    ASSERT_TRUE(dos::writeProfileString("intl", "sDecimal", ","));
    EXPECT_EQ(IntlDecimalChar(), ',');
}

TEST(AmountText, UsesTheWindowsDecimalSeparator)
{
    test::TempPc pc;
    EXPECT_EQ(formatAmount(1234.5), "1234,50");
    // Rounds to zero but keeps its sign.
    EXPECT_EQ(formatAmount(-0.004), "-0,00");
    EXPECT_EQ(formatAmountAs("%10.2f", 12.5), "     12,50");
    // 31 digits, the separator and 2 decimals make 34.
    EXPECT_EQ(formatAmount(3.0e30).size(), 34u); // no fixed buffer to overrun
    pc.writeHostFile("c/windows/win.ini", "[intl]\r\nsDecimal=.\r\n");
    EXPECT_EQ(formatAmount(2.5f), "2.50");
}
