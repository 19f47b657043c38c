// The open-item list: ordered insertion, removal at every place, positions.
#include "openitems/core/OpenItemList.h"
#include "openitems/core/OpenItemSortKey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace ldg {
namespace {

// A record labelled by its booking text, with its key built.
OpenItemNode* makeItem(const std::string& label, uint32_t number, const std::string& date,
                       float amount = 100.0f)
{
    OpenItemNode* node = OpenItemList::newOpenItem();
    OpenItem& item = node->item;
    item.itemNumber = number;
    // Neither copy brings a terminating zero or checks the room. The texts end properly because
    // the rest of the new record is zero, so the date and label must be shorter than their fields.
    std::memcpy(item.bookingDate, date.data(), date.size());
    std::memcpy(item.bookingText, label.data(), label.size());
    item.amount = amount;
    // The key is made from the number and the date, so this has to come after both are set.
    makeOpenItemSortKey(item);
    return node;
}

// The labels head to tail; checks that the backward links agree.
std::string labels(const OpenItemList& list)
{
    std::string forward;
    std::string backward;
    // The head may have nothing before it and the tail nothing after it; an empty list passes both
    // checks.
    EXPECT_TRUE(!list.head() || !list.head()->prev);
    EXPECT_TRUE(!list.tail() || !list.tail()->next);
    for (const OpenItemNode* n = list.head(); n; n = n->next)
        forward += std::string(n->item.bookingText) + " ";
    // Walks from the tail and puts each label in front, which gives head-to-tail order again. The
    // strings match only if next and prev describe the same chain.
    for (const OpenItemNode* n = list.tail(); n; n = n->prev)
        backward.insert(0, std::string(n->item.bookingText) + " ");
    EXPECT_EQ(forward, backward);
    return forward;
}

struct Insertion {
    const char* label;
    uint32_t number;
    const char* date;
    float amount;
};

struct InsertCase {
    const char* what;
    std::vector<Insertion> inserted;
    // Labels as labels() returns them, with a blank after each one, the last included.
    const char* order;
};

// Lets GoogleTest name a failing case by its description.
void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.what; }

class OpenItemInsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(OpenItemInsertTest, NewRecordTakesItsPlace)
{
    const InsertCase& c = GetParam();
    OpenItemList list;
    for (const Insertion& i : c.inserted)
        list.insertOpenItem(makeItem(i.label, i.number, i.date, i.amount));
    EXPECT_EQ(labels(list), c.order) << c.what;
    EXPECT_EQ(list.countOpenItems(), static_cast<int>(c.inserted.size()));
}

// Keys compare as text: the number right-aligned in five places, then year, month and day. Number
// 7 gives "    719940520" and 12 gives "   1219930110"; at the fourth character the blank sorts
// before the 1, so 7 comes first although its date is later. Within a number the date decides,
// which puts tz7a of 1 March before op7 of 15 March and tz7b of 20 March after it.
INSTANTIATE_TEST_SUITE_P(
    Order, OpenItemInsertTest,
    testing::Values(
        InsertCase{"one record is head and tail", {{"a", 3, "01.01.1994", 5}}, "a "},
        InsertCase{"group of 7 before group of 12, whatever the dates",
                   {{"op12", 12, "10.01.1993", 50}, {"op7", 7, "20.05.1994", 80}},
                   "op7 op12 "},
        InsertCase{"a payment dated before its item goes in front, inside the group",
                   {{"op7", 7, "15.03.1993", 80},
                    {"op12", 12, "01.02.1993", 50},
                    {"tz7a", 7, "01.03.1993", 0},
                    {"tz7b", 7, "20.03.1993", 0}},
                   "tz7a op7 tz7b op12 "},
        InsertCase{"equal keys: the new one in front",
                   {{"op7", 7, "15.03.1993", 80},
                    {"op9", 9, "15.03.1993", 10},
                    {"tz7", 7, "15.03.1993", 0}},
                   "tz7 op7 op9 "},
        InsertCase{"past the tail",
                   {{"op1", 1, "15.03.1993", 1}, {"op2", 2, "15.03.1993", 1}, {"op3", 3, "15.03.1993", 1}},
                   "op1 op2 op3 "}));

class OpenItemRemoveTest : public testing::Test {
protected:
    // Number and date are the same for all three, and append does not sort, so the order is that
    // of the labels.
    void SetUp() override
    {
        for (const char* label : {"a", "b", "c"})
            list.append(makeItem(label, 1, "01.01.1993"));
    }
    OpenItemList list;
};

TEST_F(OpenItemRemoveTest, HeadTailAndMiddle)
{
    const struct {
        int position;
        const char* left;
    } cases[] = {{0, "b c "}, {1, "a c "}, {2, "a b "}};
    for (const auto& c : cases) {
        // GoogleTest has already run SetUp once, and each removal leaves two records. The list is
        // emptied and refilled so that every position is tried on the same three.
        list.clear();
        SetUp();
        EXPECT_TRUE(list.removeOpenItem(list.openItemAt(c.position)));
        EXPECT_EQ(labels(list), c.left) << c.position;
        EXPECT_EQ(list.countOpenItems(), 2);
    }
}

TEST_F(OpenItemRemoveTest, TheLastOneLeavesNoHeadAndNoTail)
{
    // Each successor is taken before its record is freed.
    for (OpenItemNode* node = list.head(); node;) {
        OpenItemNode* next = node->next;
        EXPECT_TRUE(list.removeOpenItem(node));
        node = next;
    }
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.countOpenItems(), 0);
    // A null node is refused with false, here on a list that is already empty.
    EXPECT_FALSE(list.removeOpenItem(nullptr));
}

TEST_F(OpenItemRemoveTest, PositionsCountFromTheHead)
{
    EXPECT_EQ(list.openItemAt(0), list.head());
    EXPECT_STREQ(list.openItemAt(1)->item.bookingText, "b");
    EXPECT_EQ(list.openItemAt(2), list.tail());
    // Positions run from 0 to 2; one past the end and a negative one both give null, as does
    // position 0 of an empty list.
    EXPECT_EQ(list.openItemAt(3), nullptr);
    EXPECT_EQ(list.openItemAt(-1), nullptr);
    EXPECT_EQ(OpenItemList().openItemAt(0), nullptr);
}

} // namespace
} // namespace ldg
