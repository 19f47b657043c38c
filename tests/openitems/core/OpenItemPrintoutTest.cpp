// The page flow of the open-items printout: one line per item with its
// payments summed, the total of what is open, the page break before an
// item's line with the running total at the foot.
#include "openitems/core/OpenItemCapture.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemPayment.h"
#include "openitems/core/OpenItemPrintout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ldg {
namespace {

namespace col = openitem_columns;

// The texts are filled in by position, so their order has to follow the members of
// OpenItemPrintTexts. The first two and the page number make the title, as in "Offene
// Posten-Liste, Seite 1".
OpenItemPrintTexts texts()
{
    return {"Offene Posten-Liste", ", Seite ", "Weiter auf Seite ", "Summe der offenen Forderungen: ",
            "Datum", "Buchungstext", "Betrag", "Teilzahlung", "Offen", "Konto"};
}

// With the default limit of 0 the short lists below stay on one page; the page-break test passes a
// real distance instead. Columns are counted in characters, so an edge at column 88 lies at 200 +
// 88 * 20 = 1960, still within the page width of 2100.
PageGeometry geometry(int limit = 0)
{
    PageGeometry g;
    g.left = 200;
    g.top = 150;
    g.charHeight = 40;
    g.charWidth = 20;
    g.lineHeight = 50;
    g.limit = limit;
    g.pageWidth = 2100;
    g.pageLength = 2970;
    return g;
}

class OpenItemPrintoutTest : public testing::Test {
protected:
    // The returned node belongs to data and is kept by the tests so that pay() can book on it
    // after further items have been captured.
    OpenItemNode* item(const char* text, const char* amount)
    {
        OpenItemEntryFields f{"01.03.2024", text, amount, "16", std::string("Kasse")};
        return captureOpenItem(data, f, ',', '.').stored;
    }
    void pay(OpenItemNode* node, const char* amount)
    {
        std::string date = "02.03.2024";
        recordPayment(data, *node, date, amount, ',', '.');
    }
    // Texts on the page at distance d, "column/width:text".
    static std::vector<std::string> line(const PrintedPage& page, int d)
    {
        // The distance has to match exactly, and the texts come back in the order in which they
        // were put on the page, not sorted by column. The expected lists below therefore fix the
        // output order too.
        std::vector<std::string> out;
        for (const PrintItem& i : page.items)
            if (i.kind == PrintItem::Text && i.distance == d)
                out.push_back(std::to_string(i.column) + "/" + std::to_string(i.width) + ":" + i.text);
        return out;
    }
    static std::vector<const PrintItem*> textsOf(const PrintedPage& page)
    {
        // The pointers lead into page.items, so the page must outlive the result. That is why the
        // tests keep the pages in a named variable.
        std::vector<const PrintItem*> out;
        for (const PrintItem& i : page.items)
            if (i.kind == PrintItem::Text)
                out.push_back(&i);
        return out;
    }

    OpenItemData data;
};

TEST_F(OpenItemPrintoutTest, AnItemWithTwoPaymentsPrintsOneLineAndTheTotal)
{
    OpenItemNode* node = item("Rechnung 1", "100");
    pay(node, "30");
    pay(node, "20");
    OpenItemNode* paid = item("bezahlt", "10");
    pay(paid, "10");
    const std::vector<PrintedPage> pages = openItemPages(data.items(), geometry(), false, ',', texts());
    ASSERT_EQ(pages.size(), 1u);
    const PrintedPage& page = pages[0];
    EXPECT_EQ(page.title, "Offene Posten-Liste, Seite 1");
    EXPECT_EQ(page.rightEdge, 200 + 88 * 20);
    const int H = 50;
    // The first item line lies at 150 + 450 + 25 = 625, half a line further below the headings at
    // 550 than a full line would put it.
    const int first = 150 + 9 * H + H / 2;
    EXPECT_EQ(line(page, 150 + 8 * H), (std::vector<std::string>{"0/0:Datum", "11/0:Buchungstext", "52/12:Betrag",
                                                                 "65/12:Teilzahlung", "75/12:Offen"}));
    EXPECT_EQ(line(page, first), (std::vector<std::string>{"0/0:01.03.2024", "11/0:Rechnung 1", "52/12:    100,00",
                                                          "65/12:     50,00", "75/12:     50,00"}));
    EXPECT_EQ(line(page, first + H), (std::vector<std::string>{"0/0:01.03.2024", "11/0:bezahlt", "52/12:     10,00",
                                                              "65/12:     10,00", "75/12:      0,00"}));
    const PrintItem* last = textsOf(page).back();
    // Open are 100 - 30 - 20 = 50 and 10 - 10 = 0. The item paid in full keeps its line but adds
    // nothing to the total.
    EXPECT_EQ(last->text, "Summe der offenen Forderungen: 50,00");
    EXPECT_TRUE(last->bold);
    EXPECT_EQ(last->distance, first + 2 * H + H / 2);
}

TEST_F(OpenItemPrintoutTest, TheAccountColumnOnlyWhenAsked)
{
    item("Rechnung 1", "100");
    // Copied out, because the vector of pages is a temporary that is gone at the end of this
    // statement.
    const PrintedPage page = openItemPages(data.items(), geometry(), true, ',', texts())[0];
    // 135 character widths, lowered to the sheet.
    EXPECT_EQ(page.rightEdge, 2100);
    EXPECT_EQ(line(page, 150 + 8 * 50).back(), "89/0:Konto");
    EXPECT_EQ(line(page, 150 + 9 * 50 + 25).back(), "89/0:Kasse");
}

TEST_F(OpenItemPrintoutTest, AFullPageCarriesTheRunningTotal)
{
    // Room for three lines on a page.
    const int first = 150 + 9 * 50 + 25;
    // The limit is 625 + 150 = 775. Lines at 625, 675 and 725 fit; the fourth would start at 775
    // and goes to the next page.
    OpenItemNode* one = item("eins", "100");
    item("zwei", "10");
    OpenItemNode* three = item("drei", "1");
    pay(three, "1");
    pay(one, "40");
    item("vier", "5");
    const std::vector<PrintedPage> pages = openItemPages(data.items(), geometry(first + 3 * 50), false, ',', texts());
    ASSERT_EQ(pages.size(), 2u);
    const PrintItem* foot = textsOf(pages[0]).back();
    EXPECT_EQ(foot->text, "Weiter auf Seite 2");
    const PrintItem* carried = textsOf(pages[0])[textsOf(pages[0]).size() - 2];
    EXPECT_EQ(carried->column, col::kOpen);
    // Every record before the break counts, the payment after the third line too.
    EXPECT_EQ(carried->text, "70,00");
    EXPECT_EQ(pages[1].title, "Offene Posten-Liste, Seite 2");
    EXPECT_EQ(line(pages[1], first).at(1), "11/0:vier");
    EXPECT_EQ(textsOf(pages[1]).back()->text, "Summe der offenen Forderungen: 75,00");
}

TEST_F(OpenItemPrintoutTest, AnEmptyListPrintsNothing)
{
    // No page at all, so neither headings nor a total of zero reach the printer.
    EXPECT_TRUE(openItemPages(data.items(), geometry(), false, ',', texts()).empty());
}

} // namespace
} // namespace ldg
