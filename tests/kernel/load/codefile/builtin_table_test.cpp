// The built-in routine table: its fixed layout (checked against a separate
// listing of every family's slots and every nonzero write mask), reference
// resolution with its fatal messages, and the retired-slot routine.
#include "kernel/load/codefile/builtin_table.h"
#include "shared/base/messages.h"
#include "shared/numeric/numeric_std.h"
#include "shared/numeric/std_logic_arith.h"
#include "shared/vreg/vreg.h"
#include "support/report_hook.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <map>
#include <set>
#include <string>
#include <vector>

// The list outlives each test, so a test has to clear it before the call whose messages it checks.
static std::vector<std::string> reports;

// The severity goes into the text as a prefix, F: for fatal and ?: for anything else, so one
// string comparison checks both the message and its severity.
int keep_report(int severity, const char *text)
{
    reports.push_back(std::string(severity == SEV_FATAL ? "F:" : "?:") + text);
    return 0;
}

namespace {

// Expands a list such as "44, 87-89" into 44, 87, 88, 89, with both ends of a range included. The
// list may hold only numbers, dashes, commas and spaces: at any other character strtol consumes
// nothing and the loop would not move on.
std::vector<int> slots_of(const char *list)
{
    std::vector<int> out;
    const char *p = list;
    while (*p) {
        char *end;
        long a = strtol(p, &end, 10);
        // A lone number is treated as a range whose two ends are equal, so the loop below handles
        // both forms.
        long b = a;
        if (*end == '-')
            b = strtol(end + 1, &end, 10);
        for (long i = a; i <= b; i++)
            out.push_back(static_cast<int>(i));
        p = end;
        while (*p == ',' || *p == ' ')
            p++;
    }
    return out;
}

// The count repeats what the slot list already says, so a slip in a range shows up as a wrong
// total. The counts add up to 1070, one family for each slot; moving a slot means changing both
// rows concerned.
struct Family { builtin_family family; int count; const char *slots; };
const Family families[] = {
    {BF_TIME, 1, "218"},
    {BF_POOLS, 1, "12"},
    {BF_NUMERIC_STD, 87, "498-584"},
    {BF_STD_ARITH, 103, "334-436"},
    {BF_VL_VALUES, 43, "698-735, 740-742, 787, 858"},
    {BF_TIME_WHEEL, 1, "751"},
    {BF_KERNEL_RUN, 1, "79"},
    {BF_SIGNALS, 23, "44, 67, 69, 87-91, 118-119, 163, 169, 213, 215-216, 223-224, 459-464"},
    {BF_SIGNAL_ATTRS, 14, "111-113, 120-125, 131-134, 219"},
    {BF_PROCESSES, 10, "2, 16, 19-22, 86, 155, 278, 874"},
    {BF_REPORTS, 3, "66, 126-127"},
    {BF_COMPOSITES, 44, "14, 23-38, 43, 48-49, 52, 65, 78, 148-153, 179-185, 229-231, 282-284, 312, 483"},
    {BF_SSA_PROCESSES, 3, "330, 332-333"},
    {BF_PRIORITY_PROCESSES, 3, "309-311"},
    {BF_VL_NBA, 8, "775-776, 785, 816, 821, 853, 856, 864"},
    {BF_VL_THREADS, 17, "745-748, 759, 761-762, 778, 783-784, 790, 818, 820, 843, 848, 860, 871"},
    {BF_UNIT_LOADER, 2, "64, 141"},
    {BF_HIERARCHY, 2, "788, 863"},
    {BF_INSTANCES, 7, "795-796, 826, 846, 855, 901-902"},
    {BF_SIGNAL_CREATION, 16, "1, 68, 104-105, 114, 225-227, 326, 465-471"},
    {BF_GENERICS, 9, "103, 138-140, 200-202, 300-301"},
    {BF_ELAB_BUILTINS, 10, "17, 70, 99, 102, 156-158, 232, 308, 774"},
    {BF_ARITH_TYPES, 43, "45-47, 53-63, 81-85, 128-129, 199, 220, 306-307, 749, 763-770, 777, 781, 875, 895-900"},
    {BF_COMPOSITE_BUILTINS, 45, "13, 15, 39-42, 50-51, 71-75, 77, 80, 92-98, 100-101, 106, 115-116, 130, 137, 143, "
                                "154, 164, 170, 178, 188, 214, 217, 279, 305, 454, 486-490"},
    {BF_ATTR_CHECKS, 36, "107-110, 117, 135-136, 160-162, 165, 193-198, 203-212, 228, 273, 304, 472-474, 484-485, 598"},
    {BF_VHDL_LIBRARY, 176, "4-11, 142, 144-147, 186-187, 190-192, 221-222, 240-272, 274-277, 280-281, 285-299, "
                           "302-303, 315-325, 327-329, 448-453, 475-482, 998-1069"},
    {BF_VERILOG_RUNTIME, 102, "736-739, 743-744, 750, 752-758, 760, 771-773, 779-780, 782, 786, 789, 791-793, "
                              "797-805, 811, 813-815, 817, 819, 822-824, 827-842, 844-845, 847, 850-852, 854, 857, "
                              "859, 861-862, 865-870, 872-873, 876-889, 891-894, 903-907"},
    {BF_FOREIGN, 9, "166-168, 806-810, 812"},
    {BF_COMMANDS, 1, "314"},
    {BF_DATA, 19, "3, 171-177, 233-239, 313, 794, 825, 849"},
    {BF_NULL, 2, "18, 159"},
    {BF_RETIRED, 228, "0, 189, 331, 437-447, 455-458, 491-497, 585-597, 599-697, 890, 908-997"},
    {BF_MEMCPY, 1, "76"},
};

// Slots that appear in no row are expected to have a mask of 0. A slot must stand in one row only,
// since a later row would silently overwrite an earlier one.
struct Mask { int mask; const char *slots; };
const Mask masks[] = {
    {0x01, "6, 45-49, 52, 67-69, 71-73, 76, 118, 144, 199, 216, 220, 224, 465, 698-729, 733-739, 741-742, 750, "
           "764-765, 767-770, 773, 787, 797, 808, 811-812, 814, 827-832, 834-842, 848, 858, 875"},
    {0x02, "1, 8, 146-147, 186-187, 221-222, 744, 819, 843, 873"},
    {0x03, "476, 478, 480, 482"},
    {0x04, "103"},
    {0x07, "475, 477, 479, 481"},
    {0x1C, "145"},
    {0x20, "872"},
    {0xFC, "15"},
    {0xFF, "246-248, 250, 255-257, 271-272, 289-291, 295-298, 472, 763, 810, 844"},
};

// This is the second line of the resolver's messages. Its leading space follows the newline that
// ends the first line, and it has no newline of its own.
const char out_of_date[] =
    " TAROK version is out of date with respect to CORRA. Please recompile libraries with -refresh.";

} // namespace

TEST(BuiltinTable, LayoutFamiliesAndMasks)
{
    // The literal number pins the layout, because code refers to these routines by slot number. A
    // failed assertion stops the test here, before the lists below are applied to a table of
    // another size.
    ASSERT_EQ(BUILTIN_COUNT, 1070);
    EXPECT_EQ(builtin_count, 1070u);

    // The value -1 means that no family has claimed the slot yet. A second claim is caught while
    // the lists are read, and a slot left unclaimed is caught later, when -1 is compared with the
    // family in the table.
    std::vector<int> owner(BUILTIN_COUNT, -1);
    for (const Family &f : families) {
        std::vector<int> s = slots_of(f.slots);
        EXPECT_EQ(static_cast<int>(s.size()), f.count) << "family " << f.family;
        for (int slot : s) {
            // These are assertions and not expectations because the slot is used as an index right
            // after them.
            ASSERT_GE(slot, 0);
            ASSERT_LT(slot, BUILTIN_COUNT);
            EXPECT_EQ(owner[slot], -1) << "slot " << slot << " listed twice";
            owner[slot] = f.family;
        }
    }
    std::vector<int> mask(BUILTIN_COUNT, 0);
    for (const Mask &m : masks)
        for (int slot : slots_of(m.slots))
            mask[slot] = m.mask;

    // Collects the names of live slots. They have to be unique, since a lookup by name can give
    // back only one slot, and each name must lead back to the slot it came from.
    std::set<std::string> names;
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        const builtin_slot &s = builtin_table[i];
        EXPECT_EQ(s.family, owner[i]) << "slot " << i << " " << s.name;
        EXPECT_EQ(s.write_mask, mask[i]) << "slot " << i << " " << s.name;
        EXPECT_EQ(builtin_write_mask(i), mask[i]);
        std::string name = s.name;
        // Retired slots share one name and one address, and null slots share the name NULL, so
        // both groups are kept out of the uniqueness check.
        if (s.family == BF_RETIRED) {
            EXPECT_EQ(name, "dummy_fn") << i;
            EXPECT_EQ(s.address, reinterpret_cast<void *>(&dummy_fn)) << i;
        } else if (s.family == BF_NULL) {
            EXPECT_EQ(name, "NULL") << i;
            EXPECT_EQ(s.address, nullptr) << i;
        } else {
            EXPECT_TRUE(names.insert(name).second) << "name " << name << " used twice";
            EXPECT_EQ(builtin_lookup(s.name), i);
        }
    }
    // Names a unit may name by slot, spot-checked at both ends and at the data.
    struct Row { int slot; const char *name; };
    const Row rows[] = {
        {1, "create_signal"}, {3, "&now"}, {16, "init_process"}, {17, "init_arch"}, {76, "memcpy"},
        {171, "STDLOGIC_AND"}, {228, "double_to_time"}, {598, "check_length"}, {825, "&nba_tail"},
        {907, "vl_net_bitsel_alias"}, {998, "mathr_starstar"}, {1069, "mathc_clog_p"},
    };
    for (const Row &r : rows)
        EXPECT_STREQ(builtin_slot_name(r.slot), r.name);
    // 1070 is the first number past the end, and -1 lies just before the start. Both must give
    // null and not read outside the table.
    EXPECT_EQ(builtin_slot_name(1070), nullptr);
    EXPECT_EQ(builtin_slot_name(-1), nullptr);
    // For a shared name the lookup gives the lowest slot: 0 among the retired ones, and 18 where
    // NULL is held by 18 and 159.
    EXPECT_EQ(builtin_lookup("dummy_fn"), 0);
    EXPECT_EQ(builtin_lookup("NULL"), 18);
    EXPECT_EQ(builtin_lookup("no_such_routine"), -1);
}

TEST(BuiltinTable, FilledSlots)
{
    // The least possible count is 228 retired slots plus the byte copy, 229 in all. The stronger
    // bound further down adds the five families that must be complete: 229 + 1 + 1 + 87 + 103 + 43
    // = 464.
    int filled = builtin_filled_count();
    // Retired slots and the byte copy are always there; the rest arrive
    // with the code that owns them.
    EXPECT_GE(filled, 229);
    printf("built-in slots filled: %d of %d (%d retired)\n", filled, BUILTIN_COUNT, 228);
    EXPECT_NE(builtin_table[76].address, nullptr);
    // Families whose code exists in this build are bound in full.
    EXPECT_NE(builtin_table[12].address, nullptr);
    // A family belongs in this list once all its slots have an address. Adding one here also calls
    // for its count in the sum below.
    const int complete[] = {BF_TIME, BF_POOLS, BF_NUMERIC_STD, BF_STD_ARITH, BF_VL_VALUES};
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        if (std::find(std::begin(complete), std::end(complete), builtin_table[i].family) == std::end(complete))
            continue;
        EXPECT_NE(builtin_table[i].address, nullptr) << builtin_table[i].name;
    }
    EXPECT_GE(filled, 229 + 1 + 1 + 87 + 103 + 43);
    // Slots hold the routine they are named for.
    struct Row { int slot; void *address; };
    // A non-null address could still be the wrong routine. These rows compare addresses at the
    // first and last slots of the arithmetic families, where a table shifted by one entry would
    // show.
    const Row rows[] = {
        {334, reinterpret_cast<void *>(&stdarith_plus_uuu)},
        {436, reinterpret_cast<void *>(&stdarith_conv_integer_ui2)},
        {498, reinterpret_cast<void *>(&numstd_abs_ss)},
        {579, reinterpret_cast<void *>(&numstd_match_xx)},
        {584, reinterpret_cast<void *>(&numbit_conv_signed_is)},
        {698, reinterpret_cast<void *>(&vl_reg_to_int)},
    };
    for (const Row &r : rows)
        EXPECT_EQ(builtin_table[r.slot].address, r.address) << builtin_table[r.slot].name;

    char dst[4] = {0};
    // The table keeps plain addresses, so the caller must supply the right signature. The length
    // of 4 takes in the terminating zero of "abc".
    auto copy = reinterpret_cast<void *(*)(void *, const void *, uint32_t)>(builtin_table[76].address);
    copy(dst, "abc", 4);
    EXPECT_STREQ(dst, "abc");

    // int64_abs takes the low and high words and returns the 64-bit result
    // in one piece, as generated code calls it.
    auto abs64 = reinterpret_cast<uint64_t (*)(uint32_t, int32_t)>(builtin_table[218].address);
    struct Abs { int64_t in, out; };
    // The row -0x100000000 has a low word of 0 and a high word of -1, so it checks the negation
    // across the two words. INT64_MIN has no positive counterpart in 64 bits and comes back
    // unchanged.
    const Abs abs_rows[] = {
        {-5, 5}, {5, 5}, {0, 0}, {-0x100000000LL, 0x100000000LL}, {INT64_MIN, INT64_MIN}, {INT64_MAX, INT64_MAX},
    };
    for (const Abs &a : abs_rows) {
        // The unsigned copy makes the split into words well defined: -5 becomes low word
        // 0xFFFFFFFB and high word 0xFFFFFFFF, which is passed as -1.
        uint64_t u = static_cast<uint64_t>(a.in);
        EXPECT_EQ(abs64(static_cast<uint32_t>(u), static_cast<int32_t>(u >> 32)), static_cast<uint64_t>(a.out))
            << a.in;
    }
}

TEST(BuiltinResolve, SlotsAndTheirMessages)
{
    struct Row { long number; const char *message; };
    // Three kinds of refusal are told apart: a number outside the table, a slot that is null by
    // design, and a slot whose routine was retired.
    const Row rows[] = {
        {1070, "Built-in function pointer (1070) out of bounds.\n"},
        {-1, "Built-in function pointer (-1) out of bounds.\n"},
        {18, "Null built-in function pointer (18).\n"},
        {159, "Null built-in function pointer (159).\n"},
        {189, "Empty built-in function pointer (189).\n"},
        {0, "Empty built-in function pointer (0).\n"},
    };
    for (const Row &r : rows) {
        reports.clear();
        // A first argument of -1 selects the built-in table, and the second is then the slot
        // number.
        EXPECT_EQ(builtin_resolve(-1, r.number), nullptr);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::string("F:") + r.message + out_of_date);
    }
    // Every slot: its address when it holds a routine or datum, else the
    // fatal message that refuses the unit.
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        reports.clear();
        void *p = builtin_resolve(-1, i);
        const builtin_slot &s = builtin_table[i];
        // This test must come before the one for a null address. A retired slot does have an
        // address, that of dummy_fn, and the resolver still has to refuse it.
        if (s.family == BF_RETIRED) {
            EXPECT_EQ(p, nullptr);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].compare(0, 9, "F:Empty b"), 0) << i;
        } else if (!s.address) {
            // This branch covers the two slots that are null by design and also any slot whose
            // routine has not been bound, as both give the same message.
            EXPECT_EQ(p, nullptr);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0], "F:Null built-in function pointer (" + std::to_string(i) + ").\n" + out_of_date);
        } else {
            EXPECT_EQ(p, s.address) << i;
            EXPECT_TRUE(reports.empty()) << i;
        }
    }
}

// The fakes leave their arguments here, so the tests can check what the resolver passed on and in
// which order.
static long seen_key, seen_index;
static int foreign_target, export_target;
static void *fake_foreign(long key)
{
    seen_key = key;
    // Key 5 stands for a foreign routine that cannot be found; other keys give a recognisable
    // address.
    return key == 5 ? nullptr : &foreign_target;
}
static void *fake_export(long key, long index)
{
    seen_key = key;
    seen_index = index;
    return &export_target;
}

TEST(BuiltinResolve, ForeignPointersAndExports)
{
    // With no lookups installed the resolver must report the failure and not call through a null
    // pointer. For a foreign pointer the message is the same as when the lookup finds nothing.
    builtin_set_unit_lookups(nullptr, nullptr);
    reports.clear();
    EXPECT_EQ(builtin_resolve(-2, 3), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::string("F:Null foreign pointer (3).\n") + out_of_date);
    reports.clear();
    // A first argument of 0 or 4 goes to the export lookup, with the second as the index. Its
    // failure counts as an internal error, so the advice to recompile is not appended.
    EXPECT_EQ(builtin_resolve(0, 3), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "F:TAROK Internal Error: export_lookup failed\n");

    builtin_set_unit_lookups(fake_foreign, fake_export);
    reports.clear();
    EXPECT_EQ(builtin_resolve(-2, 2), &foreign_target);
    EXPECT_EQ(seen_key, 2);
    EXPECT_EQ(builtin_resolve(-2, 5), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::string("F:Null foreign pointer (5).\n") + out_of_date);
    EXPECT_EQ(builtin_resolve(4, 9), &export_target);
    EXPECT_EQ(seen_key, 4);
    EXPECT_EQ(seen_index, 9);
    // The lookups are global, so the fakes are taken out again before other tests run.
    builtin_set_unit_lookups(nullptr, nullptr);
}

static int exit_code_seen;
// _exit skips the usual flushing of streams, so stdout is flushed by hand. Without that, buffered
// message text would be lost and the death test would find nothing to match.
static void record_exit(int code)
{
    exit_code_seen = code;
    fflush(stdout);
    _exit(code);
}

TEST(BuiltinTableDeath, RetiredSlotEndsTheKernel)
{
    // The slot holds the routine itself, so code that reaches it anyway
    // ends the kernel with the out-of-date message and exit code 120.
    auto retired = reinterpret_cast<void (*)()>(builtin_table[189].address);
    // The statement runs in a child process, and GoogleTest matches the pattern against that
    // child's stderr. Pointing descriptor 1 at descriptor 2 makes text written to stdout visible
    // to the match, while the parent's own output stays as it was.
    EXPECT_EXIT({ dup2(2, 1); retired(); }, ::testing::ExitedWithCode(120),
                "ERROR: Bad simulator function call\\. TAROK version is out of date with respect to CORRA\\. "
                "Please recompile libraries with -refresh\\.");
    // The kernel's orderly exit path takes over once installed.
    builtin_set_exit(record_exit);
    // The exit code of 120 now comes by way of the installed routine, which shows that the code is
    // handed to it unchanged.
    EXPECT_EXIT({ dup2(2, 1); dummy_fn(); }, ::testing::ExitedWithCode(120), "Bad simulator function call");
    // Passing null removes the exit routine, so later tests do not leave through record_exit.
    builtin_set_exit(nullptr);
}
