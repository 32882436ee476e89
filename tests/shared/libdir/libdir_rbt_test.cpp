// The red-black unit tree, checked against std::map under random inserts
// and deletes, with its invariants (black height, no red child of a red
// node, order) checked after every change.
#include "shared/libdir/rbt_tree.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

// Drives the tree through its public calls and then inspects its nodes directly. The random test
// applies each insert or delete to both the tree and a map, compares the results, and has
// check_node prove the shape after each step. Counting allocators show that destroying the tree
// gives every block back. The other tests cover inserting a present key, the default string
// comparison and a walk that stops early.
int compare_ints(const void *key, const void *item)
{
    // The integers travel in the pointers themselves and are never dereferenced. Comparing avoids
    // the overflow a subtraction could have.
    intptr_t a = (intptr_t)key, b = (intptr_t)item;
    return a < b ? -1 : a > b ? 1 : 0;
}

int allocated;
void *counting_alloc(size_t size) { allocated++; return calloc(1, size); }
void counting_free(void *block) { allocated--; free(block); }

// Black height of the subtree, or -1 when an invariant is broken.
int check_node(const rbt_node *n, intptr_t lo, intptr_t hi, bool parent_red)
{
    // Missing children are the shared sentinel, not null, and count as one black level.
    if (n == &rbt_sentinel)
        return 1;
    intptr_t v = (intptr_t)n->item;
    // Both bounds are exclusive, so a duplicate item fails as well as a misplaced one.
    if (v <= lo || v >= hi)
        return -1;
    if (n->red && parent_red)
        return -1;
    int l = check_node(n->link[RBT_LESSER], lo, v, n->red);
    int g = check_node(n->link[RBT_GREATER], v, hi, n->red);
    if (l < 0 || g < 0 || l != g)
        return -1;
    // A black node with two sentinel children gives 2, a red one 1.
    return l + (n->red ? 0 : 1);
}

void collect(void *item, void *data)
{
    ((std::vector<intptr_t> *)data)->push_back((intptr_t)item);
}

}  // namespace

TEST(RbtTree, RandomAgainstMap)
{
    allocated = 0;
    rbt_tree *t = rbt_create(compare_ints, counting_alloc, counting_free);
    ASSERT_TRUE(rbt_is_empty(t));
    std::map<intptr_t, bool> model;
    std::mt19937 rng(12345);
    for (int step = 0; step < 20000; step++) {
        // Keys run from 1 to 2000; 0 is left out because as a pointer it would look like "not
        // found".
        intptr_t k = (intptr_t)(rng() % 2000) + 1;
        if (rng() % 3) {
            // Null means the key was new; otherwise the slot holds the item already present.
            void **slot = rbt_insert(t, (void *)k, (void *)k);
            bool had = model.count(k);
            EXPECT_EQ(slot != nullptr, had) << k;
            if (slot) {
                EXPECT_EQ((intptr_t)*slot, k);
            }
            model[k] = true;
        } else {
            void *gone = rbt_delete(t, (void *)k);
            EXPECT_EQ((intptr_t)gone, model.count(k) ? k : 0) << k;
            model.erase(k);
        }
        // The sentinel is shared, so a colour left on it by a delete would upset later operations.
        ASSERT_EQ(rbt_sentinel.red, 0);
        ASSERT_EQ(t->root->red, 0);
        ASSERT_GT(check_node(t->root, 0, INTPTR_MAX, false), 0) << "step " << step;
        if (step % 997 == 0) {
            std::vector<intptr_t> items;
            rbt_walk(t, collect, &items);
            std::vector<intptr_t> want;
            for (auto &kv : model)
                want.push_back(kv.first);
            ASSERT_EQ(items, want);
        }
    }
    for (intptr_t k = 1; k <= 2000; k++)
        EXPECT_EQ((intptr_t)rbt_find(t, (void *)k), model.count(k) ? k : 0);
    rbt_destroy(t);
    EXPECT_EQ(allocated, 0);
}

TEST(RbtTree, InsertOfPresentKeyLeavesTreeAlone)
{
    rbt_tree *t = rbt_create(compare_ints, nullptr, nullptr);
    for (intptr_t k = 1; k <= 7; k++)
        ASSERT_EQ(rbt_insert(t, (void *)k, (void *)k), nullptr);
    rbt_node *root = t->root;
    void *root_item = root->item;
    // Item 99 differs from the stored 4, so an overwrite would show.
    void **slot = rbt_insert(t, (void *)4, (void *)99);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ((intptr_t)*slot, 4);
    EXPECT_EQ(t->root, root);
    EXPECT_EQ(t->root->item, root_item);
    EXPECT_EQ((intptr_t)rbt_find(t, (void *)4), 4);
    // The caller may put another item in the slot.
    *slot = (void *)4;
    EXPECT_EQ(rbt_delete(t, (void *)100), nullptr);
    rbt_destroy(t);
}

TEST(RbtTree, StringKeysByDefaultAndWalkUntil)
{
    rbt_tree *t = rbt_create(nullptr, nullptr, nullptr);
    EXPECT_TRUE(rbt_is_empty(nullptr));
    const char *names[] = {"pear", "apple", "fig", "kiwi"};
    for (const char *n : names)
        rbt_insert(t, n, (void *)n);
    EXPECT_STREQ((const char *)rbt_find(t, "fig"), "fig");
    std::vector<const char *> seen;
    // A nonzero callback result ends the walk and is returned: apple gives 0, fig gives 1, and
    // kiwi and pear are not visited.
    int stopped = rbt_walk_until(
        t,
        [](void *item, void *data) {
            auto *v = (std::vector<const char *> *)data;
            v->push_back((const char *)item);
            return (int)(strcmp((const char *)item, "fig") == 0);
        },
        &seen);
    EXPECT_EQ(stopped, 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_STREQ(seen[0], "apple");
    EXPECT_STREQ(seen[1], "fig");
    for (const char *n : names)
        EXPECT_STREQ((const char *)rbt_delete(t, n), n);
    EXPECT_TRUE(rbt_is_empty(t));
    rbt_destroy(t);
}
