// The allocator, string and list packages.
#include "devtools/allocpkg.h"
#include "devtools/listpkg.h"
#include "devtools/msg_codes.h"
#include "devtools/strngpkg.h"
#include "dt_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using dttest::in_child;

#if defined(TVR_SANITIZE)
// Has to be a macro, because GTEST_SKIP returns from the function it stands in. A helper function
// would only leave itself, and the test would go on.
#define SKIP_WITHOUT_OWN_RECORDS() GTEST_SKIP() << "the sanitizer build uses the system allocator"
#else
// An empty statement, so that the semicolon after the macro fits in both builds.
#define SKIP_WITHOUT_OWN_RECORDS() (void)0
#endif

// A second entry with the same code fails the insert, and each text must carry its own code in
// brackets, which the other tests search for.
TEST(MessageCodes, EachCodeOnceAndNamedInItsText)
{
    std::set<std::string> seen;
    for (const cu_message_entry &m : cu_message_table) {
        EXPECT_TRUE(seen.insert(m.code).second) << m.code;
        EXPECT_NE(std::string(m.text).find(std::string("[") + m.code + "]"), std::string::npos)
            << m.code;
    }
    // Has to be changed together with the table whenever a message is added or removed.
    EXPECT_EQ(seen.size(), 44u);
}

// The sizes lie on both sides of each limit. Four bytes of a record are not usable: 12 bytes fit a
// record of 16, while 13 need 17 and get the one of 20. 1020 is the largest request with a class,
// as 1021 would need 1025.
TEST(Allocator, ClassChoice)
{
    struct {
        int size, record;
    } rows[] = {{1, 8}, {4, 8}, {5, 16}, {12, 16}, {13, 20}, {60, 64}, {61, 128}, {1020, 1024}};
    for (auto r : rows) {
        int cls = ap_class_for(r.size);
        // Ends the test before a class out of range is used as an index below.
        ASSERT_LT(cls, AP_CLASS_COUNT) << r.size;
        EXPECT_EQ(ap_record_size[cls], r.record) << r.size;
    }
    EXPECT_EQ(ap_class_for(1021), AP_LONG_CLASS);
}

TEST(Allocator, RecordsCountedAndReused)
{
    SKIP_WITHOUT_OWN_RECORDS();
    int cls = ap_class_for(10);
    // Counts are compared with this state, as earlier tests in the same process may have used the
    // class already.
    ap_class_counts before = ap_class_stats(cls);
    char *p = (char *)ap_malloc(10);
    ap_class_counts mid = ap_class_stats(cls);
    EXPECT_EQ(mid.in_use, before.in_use + 1);
    EXPECT_EQ(mid.allocated, before.allocated + 1);
    EXPECT_EQ(mid.requested, before.requested + 10);
    // The usable size of the 16-byte record, not the 10 bytes asked for, which are what the
    // requested count grows by.
    EXPECT_EQ(ap_alloc_size(p), 12);
    // The marker lies in the four bytes before the pointer, and ap_free checks it; the misuse test
    // below overwrites it.
    EXPECT_EQ((unsigned char)p[-3], AP_MAGIC);
    strcpy(p, "abcdefghi");
    char *copy = (char *)ap_duplicate(p);
    EXPECT_STREQ(copy, "abcdefghi");
    // The copy is freed before p on purpose: the record freed last is served first, so the next
    // request of this class must return p.
    ap_free(copy);
    ap_free(p);
    EXPECT_EQ(ap_class_stats(cls).in_use, before.in_use);
    EXPECT_EQ(ap_malloc(10), p);  // the freed record is served again
    ap_free(p);
    // Freeing a null pointer is allowed and does nothing that ends the run.
    ap_free(nullptr);
}

TEST(Allocator, LongRecordsSortedAndReused)
{
    SKIP_WITHOUT_OWN_RECORDS();
    void *a = ap_malloc(1021);
    // The request is rounded up from 1021 to 1024 bytes, and a long record needs 12 more: 1024 +
    // 12 = 1036.
    EXPECT_EQ(ap_long_total(a), 1036);
    EXPECT_EQ(ap_alloc_size(a), 1024);
    // Filled with a value other than zero, so that the zero found later proves that the record was
    // cleared.
    memset(a, 0x5a, 1021);
    ap_free(a);
    void *b = ap_malloc(1024);  // fits the freed record of total 1036
    EXPECT_EQ(b, a);
    EXPECT_EQ(((unsigned char *)b)[0], 0);  // zeroed when freed
    ap_free(b);
}

// Each misuse ends its process, so each runs in a child of its own and is recognized by the code
// in the output.
TEST(Allocator, MisuseEndsTheRun)
{
    SKIP_WITHOUT_OWN_RECORDS();
    struct {
        const char *code;
        void (*misuse)();
    } rows[] = {
        {"[d031]", [] { ap_malloc(0); }},
        {"[d001]", [] { ap_set_max_allowed_allocation(0); }},
        {"[d002]", [] {
             void *p = ap_malloc(2000);
             ap_free(p);
             ap_free(p);
         }},
        {"[d015]", [] {
             char *p = (char *)ap_malloc(8);
             // Damages the first of the four bytes before the pointer. The next row damages the
             // marker byte behind it, and each has its own message.
             p[-4] = 15;
             ap_free(p);
         }},
        {"[d003]", [] {
             char *p = (char *)ap_malloc(8);
             p[-3] = 0;
             ap_free(p);
         }},
        {"[g163]", [] {
             // Lowered so that the endless loop below stops soon: no more than 20 requests of 5000
             // bytes fit into 100000.
             ap_set_max_allowed_allocation(100000);
             for (;;)
                 ap_malloc(5000);
         }},
    };
    for (auto &r : rows) {
        dttest::child_result c = in_child([&] {
            dttest::reset_library();
            cu_settings.tech_dir = nullptr;  // no design: the fatal ends with [g040]
            r.misuse();
        });
        // The fatal bit alone, without the error bit that a failed environment check adds.
        EXPECT_EQ(c.status, CU_EXIT_FATAL) << r.code;
        EXPECT_NE(c.out.find(r.code), std::string::npos) << r.code << c.out;
    }
}

TEST(Allocator, StatisticsReport)
{
    SKIP_WITHOUT_OWN_RECORDS();
    dttest::child_result c = in_child([] {
        void *p = ap_malloc(3);
        // Left allocated, so that the report has a long record to list: 1500 bytes asked for and
        // 1512 in total.
        ap_malloc(1500);
        ap_free(p);
        ap_print_statistics(stdout, "Run");
    });
    EXPECT_NE(c.out.find("\n\n Run\n Memory Allocation Statistics:\n"), std::string::npos);
    // The 3-byte request took a record of 8 with 4 usable bytes, and after the free none is in
    // use.
    EXPECT_NE(c.out.find("         8         4         0         1"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find(" Long Records:\n"), std::string::npos);
    EXPECT_NE(c.out.find("        1512      1500       y\n"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("Max Allowed: 10000000\n"), std::string::npos);
}

TEST(Strings, NameLists)
{
    char *list = new_name_string("a");
    // The list continues from the returned pointer, not from the one passed in.
    list = add_name_to_string("bc", list);
    EXPECT_STREQ(list, "  a  bc ");
    EXPECT_TRUE(name_in_string("bc", list));
    // Whole names are compared, so "b" is not found inside "bc".
    EXPECT_FALSE(name_in_string("b", list));
    EXPECT_EQ(count_names(list), 2);
    // The first occurrence of each name stays, in its original order.
    char *u = unique_names(string_copy("b a b"));
    EXPECT_STREQ(u, "  b  a ");
    EXPECT_STREQ(format_declaration("a b"), "\"a\",\"b\", \"\"");
    // Each character of the last argument separates names by itself.
    EXPECT_TRUE(name_in_list("x,y;z", "z", ",;"));
    EXPECT_FALSE(name_in_list("x,y", "xy", ","));
    EXPECT_FALSE(name_in_list(nullptr, "x", ","));

    // An array and not a literal, because next_name changes the text while it walks through it. As
    // with strtok, a null argument continues in the same text, and an empty name marks the end.
    char text[] = "one two  three";
    EXPECT_STREQ(next_name(text), "one");
    EXPECT_STREQ(next_name(nullptr), "two");
    EXPECT_STREQ(next_name(nullptr), "three");
    EXPECT_STREQ(next_name(nullptr), "");
    EXPECT_STREQ(text, "one two  three");  // whole again
}

TEST(Strings, ConversionsAndHierarchicalNames)
{
    EXPECT_STREQ(make_hier_name("top", "u1"), "top.u1");
    // Cuts at the first dot, while name_before_last_dot cuts at the last one. A name without a dot
    // comes back whole.
    EXPECT_STREQ(name_after_dot("a.b.c"), "b.c");
    EXPECT_STREQ(name_after_dot("abc"), "abc");
    EXPECT_STREQ(name_before_last_dot("a.b.c"), "a.b");
    char up[] = "MixEd1";
    EXPECT_STREQ(upper_string(up), "MIXED1");
    EXPECT_STREQ(i_to_a(-42), "-42");
    EXPECT_EQ(a_to_i("17x"), 17);
    EXPECT_DOUBLE_EQ(a_to_f("2.5"), 2.5);
    char bits[40];
    // The second argument is the number of digits, so 5 is filled up to "0101".
    EXPECT_EQ(make_binary_string(5, 4, bits), 1);
    EXPECT_STREQ(bits, "0101");
    EXPECT_EQ(binary_string_value("0101"), 5);
    // Only the left side is filled: (80 - 10) / 2 = 35 blanks. A text wider than the field comes
    // back unchanged, and a width of 1024 gives an empty string.
    std::string c = center_string("0123456789", 80);
    EXPECT_EQ(c, std::string(35, ' ') + "0123456789");
    EXPECT_STREQ(center_string("abc", 2), "abc");
    EXPECT_STREQ(center_string("abc", 1024), "");
}

TEST(Strings, ValueChecksReport)
{
    struct {
        const char *text;
        int         (*check)(const char *);
        int         result;
        // Compared only when valid_integer accepts the text, so the value in the other rows has no
        // effect.
        int         value;
        const char *message;  // "" for none
    } rows[] = {
        {"2.5", valid_integer, 1, 2, "[g136]"},
        {"2.0004", valid_integer, 1, 2, ""},
        {"-3", valid_integer, 0, -1, "[g221]"},
        {".5", valid_integer, 1, 0, "[g136]"},
        {"1e3", valid_integer, 0, 0, "[g004]"},
        {"-0.5", valid_float, 0, 0, "[g221]"},
    };
    for (auto &r : rows) {
        dttest::child_result c = in_child([&] {
            dttest::reset_library();
            int ok = r.check(r.text);
            // The checks return only whether the text is valid; the converted number is fetched
            // separately. "2.5" is accepted as 2 with a message, "2.0004" as 2 without one.
            printf("=%d,%d\n", ok, sp_last_integer());
        });
        std::string tail = "=" + std::to_string(r.result) + ",";
        EXPECT_NE(c.out.find(tail), std::string::npos) << r.text << c.out;
        if (r.check == valid_integer && r.result) {
            EXPECT_NE(c.out.find(tail + std::to_string(r.value)), std::string::npos) << r.text;
        }
        if (*r.message)
            EXPECT_NE(c.out.find(r.message), std::string::npos) << r.text << c.out;
        else
            EXPECT_EQ(c.out.find('['), std::string::npos) << r.text << c.out;
    }
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        // The starting values differ from the expected results, which shows what the calls store.
        // "25MHz" is rejected, and yet d becomes 25.
        int v = 7;
        double d = 1;
        int a = is_number("500", &v, "K");
        int b = is_floating_number("25MHz", &d, "F");
        printf("%d %d %d %g\n", a, v, b, d);
        char bits[8];
        // 17 is 10001 in binary and does not fit four digits: the call reports it, returns 0 and
        // leaves an empty string.
        printf("%d<%s>\n", make_binary_string(17, 4, bits), bits);
    });
    EXPECT_NE(c.out.find("1 500 0 25\n"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("F value \"25MHz\" should be floating point [g341]"), std::string::npos);
    EXPECT_NE(c.out.find("[d004]"), std::string::npos);
    EXPECT_NE(c.out.find("0<>"), std::string::npos);
}

TEST(Strings, PrintStringColumnsAndLineStack)
{
    dttest::child_result c = in_child([] {
        char *list = initialize_string();
        for (const char *n : {"a", "bb", "ccc", "d", "eeeeeeeeeeeeeeeeeeeeeee"})
            list = add_name_to_string(n, list);
        print_string(stdout, list);
        push_line_onto_stack("first\n");
        push_line_onto_stack("second\n");
        print_line_stack(stdout);
    });
    // The first four names share a line and the long one starts the next. The stacked lines come
    // out last first.
    EXPECT_EQ(c.out, " a                  bb                  ccc                 d\n\n"
                     " eeeeeeeeeeeeeeeeeeeeeee                \n\nsecond\nfirst\n");
}

// Tells whether a belongs before b, so ">" gives descending order. It is not a three-way
// comparison like that of qsort.
static int by_value_desc(void *a, void *b) { return *(int *)a > *(int *)b; }
// The caller's argument comes first and the list's data second.
static int is_value(void *arg, void *data) { return *(int *)data == *(int *)arg; }
// for_all_list adds up what the callback returns: 1 + 3 + 5 + 3 + 9 + 7 = 28.
static int add_up(void *, void *data) { return *(int *)data; }

TEST(Lists, InsertFindWalkSort)
{
    // The list stores the addresses of these elements, so the two 3s can be told apart although
    // their values are equal.
    int v[6] = {1, 3, 5, 3, 9, 7};
    list_rec *l = make_list();
    add_to_tail_val(l, &v[0], 1);
    add_to_tail_val(l, &v[1], 3);
    add_to_tail_val(l, &v[2], 5);
    insert_list_val(l, &v[3], 3);  // before the existing 3
    EXPECT_EQ(in_list(l, &v[3]), 2);
    EXPECT_EQ(in_list(l, &v[1]), 3);
    insert_list_pos(l, &v[4], 1);
    // A position beyond the end appends. The list is now 9, 1, 3, 3, 5, 7, with v[3] before v[1].
    insert_list_pos(l, &v[5], 99);
    EXPECT_EQ(get_list_head(l), &v[4]);
    EXPECT_EQ(get_list_tail(l), &v[5]);
    EXPECT_EQ(list_length(l), 6);
    EXPECT_EQ(get_list_val(l, 5), &v[2]);
    EXPECT_EQ(get_list_next(l, nullptr), &v[4]);
    EXPECT_EQ(get_list_next(l, &v[4]), &v[0]);
    EXPECT_EQ(get_list_prev(l, &v[1]), &v[3]);
    int nine = 9;
    EXPECT_EQ(search_list(l, &nine, is_value), &v[4]);
    EXPECT_EQ(for_all_list(l, nullptr, add_up), 28);
    sort_list_func(l, by_value_desc);
    int order[6];
    int i = 0;
    for (void *d = get_list_next(l, nullptr); d; d = get_list_next(l, d))
        order[i++] = *(int *)d;
    EXPECT_EQ(std::vector<int>(order, order + 6), (std::vector<int>{9, 7, 5, 3, 3, 1}));
    EXPECT_EQ(delete_list_node(l, &v[2]), &v[2]);
    // Data that is no longer in the list gives a null pointer and no fatal error.
    EXPECT_EQ(delete_list_node(l, &v[2]), nullptr);
    EXPECT_EQ(get_from_head(l), &v[4]);
    EXPECT_EQ(get_from_tail(l), &v[0]);
    list_rec *m = make_list();
    add_to_head(m, &v[0]);
    EXPECT_EQ(append_list(l, m), l);
    // Sorting, one deletion and two removals at the ends left 7, 3, 3, and m adds one element.
    EXPECT_EQ(list_length(l), 4);
    EXPECT_EQ(get_list_tail(l), &v[0]);
    // Appending a list to itself must change nothing; linking the tail to its own head would make
    // a ring.
    EXPECT_EQ(append_list(l, l), l);
    EXPECT_EQ(list_length(l), 4);
    // The data are elements of a local array that the allocator never handed out, so the list must
    // not free them.
    flush_list(l, LIST_KEEP_DATA);
    EXPECT_TRUE(list_empty(l));
    free_list(l, LIST_KEEP_DATA);
}

TEST(Lists, FlushFreesDataAndMisuseIsFatal)
{
    list_rec *l = make_list();
    // This string comes from the library's allocator, so the list may free it together with its
    // nodes.
    add_to_tail(l, string_copy("x"));
    free_list(l, LIST_FREE_DATA);
    // Null lists, null data, a null compare function and an unknown flush mode each have their own
    // code, and each ends the process.
    struct {
        const char *code;
        void (*misuse)();
    } rows[] = {
        {"[d007]", [] { list_length(nullptr); }},
        {"[d013]", [] { add_to_head(make_list(), nullptr); }},
        {"[d006]", [] { insert_list_val(make_list(), nullptr, 1); }},
        {"[d008]", [] { search_list(make_list(), nullptr, nullptr); }},
        {"[d023]", [] { flush_list(make_list(), 7); }},
    };
    for (auto &r : rows) {
        dttest::child_result c = in_child([&] {
            dttest::reset_library();
            r.misuse();
        });
        EXPECT_EQ(c.status, CU_EXIT_FATAL) << r.code;
        EXPECT_NE(c.out.find(r.code), std::string::npos) << r.code << c.out;
        // The codes of the list package stand for errors in the calling program, so this text
        // comes with each of them.
        EXPECT_NE(c.out.find("Internal program problem. Returned from Program: "), std::string::npos);
    }
}
