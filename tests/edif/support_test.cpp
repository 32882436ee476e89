// Support packages: hash table, lists, groups and string helpers.
#include "edif/hash_table.h"
#include "edif/support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks the support code by direct calls: a hash table with string keys, linked lists, and small
// string, stack and number helpers. The hash tests pass in their own hash functions to force
// shared bins or a bad index. Printed messages are part of what is checked, so the calls that
// cause them must stay between the start of a capture and its reading. List and stack calls return
// the list or stack to go on with, and the tests keep that result in place of the old pointer.
TEST(HashTable, PutFindDelete)
{
    Hash_Table *t = Hash_Create(0, nullptr, nullptr);
    // A size of 0 selects the default of 251 bins.
    ASSERT_EQ(t->bins, 251);
    int a = 1, b = 2;
    Hash_Entry *e = nullptr;
    EXPECT_EQ(Hash_Put(t, "k", &a, &e), 1);
    Hash_Entry *first = e;
    // A duplicate key gives 0 and still hands back the entry already stored.
    EXPECT_EQ(Hash_Put(t, "k", &b, &e), 0);
    EXPECT_EQ(e, first);
    EXPECT_EQ(Hash_Find(t, "k"), &a);   // the value is not replaced
    EXPECT_EQ(Hash_Find(t, "absent"), nullptr);
    Hash_DeleteEntry(t, "k", nullptr, nullptr);
    EXPECT_EQ(Hash_Find(t, "k"), nullptr);
    Hash_Destroy(t, nullptr, nullptr);
}

// Puts every key into bin 7, a valid index for 251 bins, so that all entries clash.
int one_bin(const char *, int) { return 7; }

TEST(HashTable, SharedBinKeepsEveryEntryAndCountsClashes)
{
    Hash_Table *t = Hash_Create(0, nullptr, one_bin);
    const char *keys[] = {"x", "y", "z"};
    for (const char *k : keys) EXPECT_EQ(Hash_Put(t, k, (void *)k), 1);
    // Deleting the newest and then the oldest entry keeps the cycle intact.
    Hash_DeleteEntry(t, "z", nullptr, nullptr);
    EXPECT_EQ(Hash_Find(t, "x"), keys[0]);
    EXPECT_EQ(Hash_Find(t, "y"), keys[1]);
    Hash_Put(t, "z", (void *)keys[2]);
    Hash_DeleteEntry(t, "x", nullptr, nullptr);
    EXPECT_EQ(Hash_Find(t, "z"), keys[2]);
    Hash_Put(t, "x", (void *)keys[0]);
    std::string seen;
    Hash_ForEach(t, [](const char *k, void *, void *u) { *(std::string *)u += k; }, &seen);
    // The order follows from the steps above: x, y, z at first; z taken out and put back stays
    // last; x taken out and put back moves behind it.
    EXPECT_EQ(seen, "yzx");   // oldest first
    testing::internal::CaptureStdout();
    Hash_Statistics(t, nullptr);
    std::string s = testing::internal::GetCapturedStdout();
    EXPECT_NE(s.find("-i- bin[    7]\n"), std::string::npos) << s;
    // Five puts were made, but the totals reflect the three entries now present. They share one
    // bin, so 251 - 1 = 250 are empty.
    EXPECT_NE(s.find("Total Entries = 3, Total Clashes = 3, -i- max-depth = 3, empty bins = 250\n"),
              std::string::npos) << s;
    Hash_Destroy(t, nullptr, nullptr);
}

int bad_hash(const char *, int) { return -3; }

TEST(HashTable, IndexIsAlwaysInRange)
{
    // Bytes above 127 count as unsigned, so the default index is never negative.
    const char *keys[] = {"\xff\xfe\xfd", "\x80", "plain", "\xc3\xa9t\xc3\xa9"};
    // Where char is signed, "\x80" is -128, and a remainder taken from it could be negative.
    for (const char *k : keys) {
        int i = Hash_Default(k, 251);
        EXPECT_GE(i, 0);
        EXPECT_LT(i, 251);
    }
    Hash_Table *t = Hash_Create(0, nullptr, bad_hash);
    testing::internal::CaptureStderr();
    // A bad index gives 0, the same result as a duplicate key; the message is what tells them
    // apart.
    EXPECT_EQ(Hash_Put(t, "k", nullptr), 0);
    EXPECT_EQ(Hash_Find(t, "k"), nullptr);
    std::string s = testing::internal::GetCapturedStderr();
    EXPECT_NE(s.find("*ERROR* Hash_Put: invalid index -3 returned by hash function"), std::string::npos);
    EXPECT_NE(s.find("*ERROR* Hash_Find: invalid index -3 returned by hash function"), std::string::npos);
    Hash_Destroy(t, nullptr, nullptr);
}

TEST(Support, ListsAndNullWarnings)
{
    // Adding to a null list creates one.
    List *l = list_add_end(nullptr, element_new((void *)"b"));
    l = list_add_front(l, element_new((void *)"a"));
    l = list_join(l, list_new(element_new((void *)"c")));
    std::string order;
    for (Element *e = list_get_first(l); e; e = element_get_next(e)) order += (const char *)element_get_data(e);
    EXPECT_EQ(order, "abc");
    EXPECT_STREQ((const char *)element_get_data(list_get_last(l)), "c");
    // After the join the elements of both lists hang on l, so one call frees them.
    list_free(l, nullptr);

    // Null arguments bring a warning and a null or 0 result instead of a crash. These warnings go
    // to standard output, while the hash table's errors go to standard error.
    testing::internal::CaptureStdout();
    EXPECT_EQ(element_get_next(nullptr), nullptr);
    element_set_data(nullptr, nullptr);
    EXPECT_EQ(list_get_first(nullptr), nullptr);
    EXPECT_EQ(group_get_lower(nullptr), 0);
    std::string s = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s, "*WARNING* get next field from NULL Element structure\n"
                 "*WARNING* set data field in NULL Element structure\n"
                 "*WARNING* get first field from NULL List structure\n"
                 "*WARNING* get lower field from NULL Group structure\n");
}

TEST(Support, StringHelpers)
{
    // The minus sign counts as a digit, so -120 has 4. The smallest int is written as a difference
    // because 2147483648 does not fit an int.
    struct { int v, digits; } rows[] = {{0, 1}, {7, 1}, {-120, 4}, {2147483647, 10}, {-2147483647 - 1, 11}};
    for (auto &r : rows) EXPECT_EQ(str_digit_count(r.v), r.digits) << r.v;
    EXPECT_TRUE(str_is_digits("0123"));
    EXPECT_FALSE(str_is_digits("12a"));
    EXPECT_FALSE(str_is_digits(""));
    EXPECT_STREQ(str_find("abcabc", "ca"), "cabc");
    EXPECT_EQ(str_find("ab", "abc"), nullptr);
    char *j = str_join("ab", "cd");
    EXPECT_STREQ(j, "abcd");
    // str_join returns memory that the caller must free.
    free(j);
    int_stack *s = stack_push(stack_push(nullptr, 1), 2);
    EXPECT_EQ(s->value, 2);
    s = stack_pop(s);
    EXPECT_EQ(s->value, 1);
    // Popping the last value gives null, which is also how an empty stack is passed to stack_push.
    EXPECT_EQ(stack_pop(s), nullptr);
    struct { long long v; const char *text; } decimals[] = {
        {0, "0"}, {9, "9"}, {-7, "-7"}, {16777215, "16777215"}, {-2147483648LL, "-2147483648"},
        {2147483648LL, "2147483648"}, {-9223372036854775807LL - 1, "-9223372036854775808"},
    };
    for (auto &r : decimals) {
        char buf[24];
        // put_decimal returns the position after the last character, and the length is taken from
        // that, not from a closing zero. The longest value here needs 20 characters, which fit in
        // 24.
        char *end = put_decimal(buf, r.v);
        EXPECT_EQ(std::string(buf, (size_t)(end - buf)), r.text) << r.v;
    }
}

} // namespace
