#include "kernel/util/bintree.h"
#include "kernel/util/kernel_utility.h"
#include "kernel/util/slist.h"
#include "shared/base/messages.h"
#include "support/report_hook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// This program's body of the report hook (the command scanner reports
// through it); the kernel's own body is not linked here.
int keep_report(int severity, const char *text)
{
    return fprintf(stderr, "** %s: %s\n", severity_name(severity), text);
}

namespace {

// Allocator pair that keeps count, so the tests see every cell come and go.
int cells_live;
void *count_alloc(size_t n) { cells_live++; return calloc(1, n); }
void count_free(void *p) { cells_live--; free(p); }

void *W(intptr_t v) { return (void *)v; }

std::vector<intptr_t> items(slist_cell *list)
{
    std::vector<intptr_t> out;
    for (slist_cell *c = slist_next(list, nullptr); c; c = slist_next(list, c))
        out.push_back((intptr_t)slist_data(c));
    return out;
}

slist_cell *make(std::initializer_list<intptr_t> vals)
{
    slist_cell *list = nullptr;
    slist_cell *last = nullptr;
    for (intptr_t v : vals) {
        slist_cell *c = slist_insert_after(last, W(v), count_alloc);
        if (!list)
            list = c;
        last = c;
    }
    return list;
}

void drop(slist_cell *list)
{
    while (list)
        list = slist_remove(list, list, count_free);
}

} // namespace

TEST(Slist, PrependKeepsFirstCell)
{
    slist_cell *list = make({2, 3});
    slist_cell *holder = list;
    EXPECT_EQ(slist_prepend(list, W(1), count_alloc), holder);
    EXPECT_EQ(items(holder), (std::vector<intptr_t>{1, 2, 3}));
    slist_cell *empty = nullptr;
    slist_cell *one = slist_prepend(empty, W(9), count_alloc);
    EXPECT_EQ(items(one), (std::vector<intptr_t>{9}));
    drop(holder);
    drop(one);
    EXPECT_EQ(cells_live, 0);
}

TEST(Slist, RemoveCases)
{
    struct Row { const char *what; std::initializer_list<intptr_t> start; int index; std::vector<intptr_t> expect; };
    const Row rows[] = {
        {"first of three", {1, 2, 3}, 0, {2, 3}},
        {"middle of three", {1, 2, 3}, 1, {1, 3}},
        {"last of two", {1, 2}, 1, {1}},
        {"only cell", {7}, 0, {}},
    };
    for (const Row &r : rows) {
        slist_cell *list = make(r.start);
        slist_cell *first = list;
        slist_cell *cell = list;
        for (int i = 0; i < r.index; i++)
            cell = cell->next;
        list = slist_remove(list, cell, count_free);
        EXPECT_EQ(items(list), r.expect) << r.what;
        if (!r.expect.empty())
            EXPECT_EQ(list, first) << r.what;
        else
            EXPECT_EQ(list, nullptr) << r.what;
        drop(list);
        EXPECT_EQ(cells_live, 0) << r.what;
    }
    // Null arguments and a stranger cell leave the list as it is.
    slist_cell *list = make({1, 2});
    slist_cell *other = make({5});
    EXPECT_EQ(slist_remove(list, nullptr, count_free), list);
    EXPECT_EQ(slist_remove(nullptr, list, count_free), nullptr);
    EXPECT_EQ(slist_remove(list, other, count_free), list);
    EXPECT_EQ(items(list), (std::vector<intptr_t>{1, 2}));
    drop(list);
    drop(other);
}

TEST(Slist, QueriesReverseAppend)
{
    slist_cell *list = make({1, 2, 3});
    slist_cell *second = list->next;
    EXPECT_FALSE(slist_is_empty(list));
    EXPECT_TRUE(slist_is_empty(nullptr));
    EXPECT_EQ(slist_first(list), list);
    EXPECT_EQ(slist_count(list), 3);
    EXPECT_EQ(slist_count(nullptr), 0);
    EXPECT_EQ(slist_last(list), second->next);
    EXPECT_EQ(slist_predecessor(list, second), list);
    EXPECT_EQ(slist_predecessor(list, list), nullptr);
    EXPECT_EQ(slist_predecessor(list, nullptr), nullptr);
    EXPECT_EQ(slist_data(nullptr), nullptr);
    static intptr_t sum;
    sum = 0;
    slist_foreach(list, [](void *d) { sum = sum * 10 + (intptr_t)d; });
    EXPECT_EQ(sum, 123);
    list = slist_reverse(list);
    EXPECT_EQ(items(list), (std::vector<intptr_t>{3, 2, 1}));
    list = slist_append(list, make({8, 9}));
    EXPECT_EQ(items(list), (std::vector<intptr_t>{3, 2, 1, 8, 9}));
    slist_cell *tail = make({4});
    EXPECT_EQ(slist_append(nullptr, tail), tail);
    drop(list);
    drop(tail);
    EXPECT_EQ(cells_live, 0);
}

namespace {
int compare_int(const void *key, const void *item) { return (int)((intptr_t)key - *(const intptr_t *)item); }
std::vector<intptr_t> visited;
int record(void *item) { visited.push_back(*(intptr_t *)item); return (int)*(intptr_t *)item; }
} // namespace

TEST(Bintree, InsertFindVisitDelete)
{
    bintree *tree = bintree_create(compare_int, count_alloc, count_free);
    static intptr_t vals[] = {50, 30, 70, 20, 40, 60, 80, 35, 45, 65};
    for (intptr_t &v : vals)
        EXPECT_EQ(bintree_insert(tree, W(v), &v), nullptr);
    static intptr_t again = 40;
    EXPECT_EQ(bintree_insert(tree, W(40), &again), &vals[4]);   // replaced, no new node
    EXPECT_EQ(cells_live, 11);
    visited.clear();
    EXPECT_EQ(bintree_visit(tree, record), 80);
    EXPECT_EQ(visited, (std::vector<intptr_t>{20, 30, 35, 40, 45, 50, 60, 65, 70, 80}));
    EXPECT_EQ(bintree_find(tree, W(40)), &again);
    EXPECT_EQ(bintree_find(tree, W(41)), nullptr);
    EXPECT_EQ(bintree_find(nullptr, W(1)), nullptr);

    struct Row { intptr_t key; bool present; };
    const Row rows[] = {{30, true}, {50, true}, {20, true}, {99, false}, {65, true}};
    std::set<intptr_t> left(std::begin(vals), std::end(vals));
    for (const Row &r : rows) {
        void *got = bintree_delete(tree, W(r.key));
        EXPECT_EQ(got != nullptr, r.present) << r.key;
        if (got) {
            EXPECT_EQ(*(intptr_t *)got, r.key);
        }
        left.erase(r.key);
        visited.clear();
        bintree_visit(tree, record);
        EXPECT_EQ(visited, std::vector<intptr_t>(left.begin(), left.end())) << "after " << r.key;
        for (intptr_t k : left)
            EXPECT_NE(bintree_find(tree, W(k)), nullptr) << k;
    }
    bintree_destroy(tree);
    EXPECT_EQ(cells_live, 0);
}

TEST(Bintree, DefaultsCompareTextAndUseKernelAllocator)
{
    bintree *tree = bintree_create(nullptr, nullptr, nullptr);
    EXPECT_EQ(bintree_find(tree, "x"), nullptr);
    const char *words[] = {"mid", "alpha", "zulu", "beta"};
    for (const char *w : words)
        bintree_insert(tree, w, (void *)w);
    EXPECT_STREQ((const char *)bintree_find(tree, "beta"), "beta");
    char probe[] = "zulu";
    EXPECT_EQ(bintree_find(tree, probe), words[2]);
    static std::string order;
    order.clear();
    bintree_visit(tree, [](void *item) { order += (const char *)item; order += ' '; return 0; });
    EXPECT_EQ(order, "alpha beta mid zulu ");
    bintree_destroy(tree);
}

TEST(KernelUtility, CodeMemoryRunsAndWarnsOnce)
{
    static const unsigned char mov_eax_42_ret[] = {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3};
    void *area = code_mem_alloc(nullptr, 4096);
    ASSERT_NE(area, nullptr);
    memcpy(area, mov_eax_42_ret, sizeof mov_eax_42_ret);
    EXPECT_EQ(((int (*)())area)(), 42);

    long phys = physical_memory_mb();
    ASSERT_GT(phys, 0);
    EXPECT_EQ(physical_memory_mb(), phys);
    // Count (without allocating) up to just below 1.5 times the physical
    // memory, then past it.
    uint64_t limit = (uint64_t)phys * 3 / 2 * 1048576;
    CaptureStdout();
    while (code_mem_total() + 0x40000000u < limit)
        code_mem_account(0x40000000u);
    code_mem_account((size_t)(limit - code_mem_total()));
    EXPECT_EQ(GetCapturedStdout(), "");
    const char *warning =
        "Warning: Allocated space significantly exceeds machines physical memory\n"
        " - The simulator may start to cause excessive paging to disk during a run\n";
    CaptureStdout();
    code_mem_account(2 * 1048576);
    code_mem_account(0x40000000u);
    EXPECT_EQ(GetCapturedStdout(), warning);
}

TEST(KernelUtility, SplitPathWords)
{
    char *words[8];
    int n = split_path_words("top / u1  /  clk", words, 8, count_alloc);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(words[0], "top");
    EXPECT_STREQ(words[1], "u1");
    EXPECT_STREQ(words[2], "clk");
    for (int i = 0; i < n; i++)
        count_free(words[i]);
    // The array's room bounds the words stored.
    n = split_path_words("a b c d", words, 2, count_alloc);
    EXPECT_EQ(n, 2);
    for (int i = 0; i < n; i++)
        count_free(words[i]);
    EXPECT_EQ(split_path_words("", words, 8, count_alloc), 0);
    EXPECT_EQ(cells_live, 0);
}

TEST(KernelUtility, EscapeExtendedBackslashes)
{
    struct Row { const char *what; const char *in; const char *out; const char *message; };
    const Row rows[] = {
        {"no backslash", "/top/u1/clk", "/top/u1/clk", ""},
        {"closed at the end", "/top/\\a\\b\\", "/top/\\a\\\\b\\", ""},
        {"closed before an index", "/top/\\bus\\[3]", "/top/\\bus\\[3]", ""},
        {"inner backslashes doubled", "\\x\\y\\z\\", "\\x\\\\y\\\\z\\", ""},
        {"never closed", "/top/\\abc", "/top/\\abc", "Error parsing extended identifier"},
        {"not an index", "\\a\\[x]\\", "\\a\\\\[x]\\", ""},
    };
    for (const Row &r : rows) {
        char buf[ESCAPED_COMMAND_MAX + 1];
        strcpy(buf, r.in);
        CaptureStdout();
        int n = escape_extended_backslashes_limited(buf, sizeof buf);
        EXPECT_EQ(GetCapturedStdout(), r.message) << r.what;
        EXPECT_STREQ(buf, r.out) << r.what;
        EXPECT_EQ(n, (int)strlen(r.out)) << r.what;
    }
}

TEST(KernelUtility, EscapedResultIsCut)
{
    // 1500 inner backslashes would double to more than 2048 characters.
    std::string in = "\\";
    for (int i = 0; i < 1500; i++)
        in += "a\\";
    static char buf[4096];
    strcpy(buf, in.c_str());
    int errors = run_error_word;
    CaptureStdout();
    int n = escape_extended_backslashes_limited(buf, sizeof buf);
    EXPECT_EQ(GetCapturedStdout(), "Error: Expanded command is larger than maximum length: 2048\n");
    EXPECT_EQ(n, 2048);
    EXPECT_EQ(strlen(buf), 2048u);
    EXPECT_EQ(run_error_word, errors + 1);

    // A small buffer is never written past its end.
    char small[16];
    memset(small, '#', sizeof small);
    strcpy(small, "\\a\\b\\c\\d\\");   // 9 characters, 12 escaped
    char guard[8];
    memset(guard, '#', sizeof guard);
    CaptureStdout();
    n = escape_extended_backslashes_limited(small, 12);
    EXPECT_EQ(GetCapturedStdout(), "Error: Expanded command is larger than maximum length: 11\n");
    EXPECT_EQ(n, 11);
    EXPECT_STREQ(small, "\\a\\\\b\\\\c\\\\d");
    EXPECT_EQ(small[12], '#');
    EXPECT_EQ(guard[0], '#');
}
