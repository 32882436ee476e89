#include "kernel/util/ptr_index.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<void *> blocks;
void *test_alloc(size_t size)
{
    blocks.push_back(calloc(1, size));
    return blocks.back();
}

// Keys that differ only in their low bits and in their high bits, values
// past several growths, and a key holding three values: each is found,
// the key's values newest first, absent keys not at all.
TEST(PtrIndex, FindsEveryKeyAndTheValuesOfOneNewestFirst)
{
    ptr_index x{};
    x.alloc = test_alloc;
    EXPECT_EQ(ptr_index_find(&x, &x), nullptr);
    static char area[40000];
    for (int i = 0; i < 5000; i++)
        ptr_index_add(&x, &area[i * 8], &area[i * 8 + 1]);
    int shared[3];
    ptr_index_add(&x, area, &shared[0]);
    ptr_index_add(&x, area, &shared[1]);
    for (int i = 5000; i < 5000 + 700; i++)   // more growth after the shared key
        ptr_index_add(&x, (char *)nullptr + 0x10000000u + (uintptr_t)i * 0x1000u, &area[0]);
    ptr_index_add(&x, area, &shared[2]);
    for (int i = 1; i < 5000; i++)
        ASSERT_EQ(ptr_index_find(&x, &area[i * 8]), &area[i * 8 + 1]) << i;
    for (int i = 5000; i < 5700; i++)
        ASSERT_EQ(ptr_index_find(&x, (char *)nullptr + 0x10000000u + (uintptr_t)i * 0x1000u), &area[0]) << i;
    std::vector<void *> of_area;
    for (ptr_index_node *n = ptr_index_first(&x, area); n; n = ptr_index_next(n))
        of_area.push_back(n->value);
    EXPECT_EQ(of_area, (std::vector<void *>{&shared[2], &shared[1], &shared[0], &area[1]}));
    EXPECT_EQ(ptr_index_find(&x, &area[4]), nullptr);
    EXPECT_EQ(x.count, 5703u);
    for (void *b : blocks)
        free(b);
    blocks.clear();
}

}  // namespace
