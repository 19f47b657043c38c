// Accelerator tables 1 (main frame) and 2 (open-items window).
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ldg::test::ldgResources;

namespace {

// Each table test hands an id and the expected key and command pairs to one helper, which compares
// them with the compiled table position by position. A reordered table therefore fails even if its
// bindings are the same.
struct Key {
    const char* key;
    int command;
};

void expectTable(int id, const std::vector<Key>& expected)
{
    const ldg::res::AcceleratorTableTemplate* table = ldgResources().acceleratorTable(id);
    ASSERT_NE(table, nullptr) << "table " << id;
    // Has to stop the helper on a mismatch: the loop indexes the entries by the size of the
    // expected list and would run past the end of a shorter table.
    ASSERT_EQ(table->entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& entry = table->entries[i];
        EXPECT_EQ(entry.key, expected[i].key);
        EXPECT_EQ(entry.command, expected[i].command) << expected[i].key;
        // The keys are bound plain, so a single modifier flag is enough to fail.
        EXPECT_FALSE(entry.shift || entry.control || entry.alt) << expected[i].key;
    }
}

} // namespace

TEST(LdgAccelerators, MainTableBindsHelpInsertDeleteEnterAndF3)
{
    expectTable(1, {{"VK_F1", 118}, {"VK_INSERT", 1}, {"VK_DELETE", 102}, {"VK_RETURN", 101}, {"VK_F3", 106}});
}

TEST(LdgAccelerators, OpenItemsTableBindsTheOpenItemCommands)
{
    expectTable(2, {{"VK_F1", 202}, {"VK_RETURN", 210}, {"VK_INSERT", 201}, {"VK_DELETE", 205}, {"VK_F3", 207}});
}

TEST(LdgAccelerators, OnlyTheTwoTablesExist)
{
    EXPECT_EQ(ldgResources().accelerators.size(), 2u);
}
