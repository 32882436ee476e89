// Type-descriptor built-ins: range fields of the VHDL initialisers, the
// remembered standard types, Verilog vector and memory descriptors and the
// type rules of Verilog expressions.
#include "kernel/load/arith/type_desc_builtins.h"

#include "kernel/core/assert_msg.h"
#include "kernel/load/hier/hier.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The same range is given once in each direction: left -5, right 10, direction 1 for the first,
// and left 10, right -5, direction -1 for the second. Both must report high 10 and low -5, so the
// high bound is the right one when ascending and the left one when descending. Swapping this in an
// initialiser would leave callers of td_high and td_low with an inverted range.
TEST(TypeDesc, VhdlInitialisersDeriveHighAndLowFromTheDirection)
{
    type_desc a{}, d{};
    init_scalar_desc(&a, 0, 4, -5, 10, 1);
    init_scalar_desc(&d, 7, 4, 10, -5, -1);
    EXPECT_EQ(a.kind, TD_SCALAR);
    EXPECT_EQ(td_high(&a), 10);
    EXPECT_EQ(td_low(&a), -5);
    EXPECT_EQ(td_high(&d), 10);
    EXPECT_EQ(td_low(&d), -5);
    EXPECT_EQ(d.direction, -1);
    EXPECT_EQ(d.resolution, 7);

    type_desc t{};
    // The 64-bit bounds arrive as pairs of 32-bit words, low word first. The right bound
    // 0xFFFFFFFF, 0x7FFFFFFF joins to 0x7FFFFFFFFFFFFFFF, which is INT64_MAX.
    init_time_desc(&t, 0, 8, 0, 0, 0xFFFFFFFF, 0x7FFFFFFF, 1);
    EXPECT_EQ(t.kind, TD_TIME);
    EXPECT_EQ(t.high.i64, INT64_MAX);
    EXPECT_EQ(t.low.i64, 0);
    type_desc f{};
    // The bound type overlays a double with its two words, so a real bound can be passed in the
    // same low, high order as a time. With direction -1 the left bound 1.5 has to end up as the
    // high one.
    td_bound l, r;
    l.d = 1.5;
    r.d = -2.0;
    init_float_desc(&f, 0, 8, (uint32_t)l.w.lo, l.w.hi, (uint32_t)r.w.lo, r.w.hi, -1);
    EXPECT_EQ(f.high.d, 1.5);
    EXPECT_EQ(f.low.d, -2.0);
}

TEST(TypeDesc, FirstStandardTypesAreRemembered)
{
    // The remembered descriptors are global state in which the first match stays, so a descriptor
    // left by earlier code would keep its place if this reset did not come first.
    remembered_types_reset();
    static const char *names[] = {"FALSE", "TRUE"};
    // The literal table starts with its count, 2, and the name pointers follow as 32-bit words.
    // td_literals steps over the count, which is why index 1 below gives TRUE and not FALSE.
    uint32_t table[3] = {2, (uint32_t)(uintptr_t)names[0], (uint32_t)(uintptr_t)names[1]};
    type_desc boolean{}, character{}, other_bool{}, small{}, time1{}, time2{}, real1{};
    // This enumeration comes first but runs from 0 to 5, so it must not be taken for the boolean
    // type. The range 0 to 1 that follows is, and the later other_bool and time2 must not displace
    // the descriptors already remembered.
    init_enum_desc(&small, 0, 1, 0, 5, 1, nullptr, nullptr);
    init_enum_desc(&boolean, 0, 1, 0, 1, 1, table, nullptr);
    init_enum_desc(&character, 0, 1, 0, 255, 1, nullptr, &boolean);
    init_enum_desc(&other_bool, 0, 1, 0, 1, 1, table, nullptr);
    init_time_desc(&time1, 0, 8, 0, 0, 1, 0, 1);
    init_time_desc(&time2, 0, 8, 0, 0, 1, 0, 1);
    init_float_desc(&real1, 0, 8, 0, 0, 0, 0, 1);
    EXPECT_EQ(remembered_boolean_td, &boolean);
    EXPECT_EQ(remembered_character_td, &character);
    EXPECT_EQ(remembered_time_td, &time1);
    EXPECT_EQ(remembered_real_td, &real1);
    EXPECT_STREQ(td_literals(&boolean)[1], "TRUE");
    EXPECT_EQ(character.element, boolean.element);   // taken from the other descriptor
}

TEST(TypeDesc, VerilogVectorDescriptors)
{
    // The width is the distance between the bounds plus one, and equal bounds count as ascending.
    // The flag is 0 for the row 0:0 but 1 for 5:5, although both are one bit wide. The size grows
    // by 8 bytes for each 32 bits begun: width 32 needs 8, and widths 33 and 64 need 16.
    const struct { int32_t left, right, flag, size, width, direction; } rows[] = {
        {7, 0, 1, 8, 8, -1}, {0, 0, 0, 8, 1, 1}, {63, 0, 1, 16, 64, -1}, {0, 31, 1, 8, 32, 1},
        {5, 5, 1, 8, 1, 1}, {32, 0, 1, 16, 33, -1},
    };
    for (auto &r : rows) {
        type_desc td{};
        // Two results share one 64-bit return value: the vector flag in the low word and the size
        // in bytes in the high word.
        uint64_t res = vl_init_type(&td, TD_REG, r.left, r.right);
        EXPECT_EQ((int32_t)(uint32_t)res, r.flag) << r.left << ":" << r.right;
        EXPECT_EQ((int32_t)(res >> 32), r.size) << r.left << ":" << r.right;
        EXPECT_EQ(td_width(&td), r.width);
        EXPECT_EQ(td_vector_flag(&td), r.flag);
        EXPECT_EQ(td.direction, r.direction);
    }
    type_desc real{};
    vl_init_type(&real, TD_REAL, 0, 0);
    EXPECT_EQ(real.kind, TD_REAL);
    EXPECT_EQ(real.size, 8);
    EXPECT_EQ(real.high.d, 1.0e308);
    EXPECT_EQ(real.low.d, -1.0e308);
}

TEST(TypeDesc, MemoriesIndexingAndAllocation)
{
    type_desc e9{}, mem{}, sel{}, bit{};
    vl_init_type(&e9, TD_REG_SIGNED, 8, 0);
    // The memory does not use the vector descriptor as it stands: its element gets a packed kind
    // of its own. For 9 bits each plane takes 2 bytes, so the element size is 4.
    vl_init_array_desc(&mem, 0, 255, &e9);
    ASSERT_EQ(mem.kind, TD_ARRAY);
    const type_desc *e = td_element(&mem);
    EXPECT_EQ(e->kind, TD_MEMELEM_SIGNED);
    EXPECT_EQ(e->size, 4);                  // a byte plane each for values and X/Z bits
    // Selecting a word turns the packed element kind back into the ordinary signed vector kind and
    // keeps the width of 9.
    vl_index_td(&sel, &mem);
    EXPECT_EQ(sel.kind, TD_REG_SIGNED);
    EXPECT_EQ(td_width(&sel), 9);
    vl_index_td(&bit, &e9);                 // a bit of a vector
    EXPECT_EQ(td_width(&bit), 1);
    EXPECT_EQ(td_vector_flag(&bit), 0);
    // A null result is the expected answer for a missing descriptor and for a whole memory; the
    // vector descriptor does get storage.
    EXPECT_EQ(vl_malloc(nullptr, 0), nullptr);
    EXPECT_EQ(vl_malloc(&mem, 1), nullptr);
    EXPECT_NE(vl_malloc(&e9, 1), nullptr);
}

TEST(TypeDesc, ExpressionTypeRules)
{
    type_desc u8{}, s8{}, u16{}, s16{}, s32{}, real{};
    vl_init_type(&u8, TD_REG, 7, 0);
    vl_init_type(&s8, TD_REG_SIGNED, 7, 0);
    vl_init_type(&u16, TD_REG, 15, 0);
    vl_init_type(&s16, TD_REG_SIGNED, 15, 0);
    vl_init_type(&s32, TD_REG_SIGNED, 31, 0);
    vl_init_type(&real, TD_REAL, 0, 0);

    // Comparing addresses shows that the rules normally hand back one of the operands and build
    // nothing new. The exception is the unsigned 8-bit with signed 16-bit case, where the width of
    // 32 belongs to neither operand.
    EXPECT_EQ(vl_infix_td(&u8, &u8, 0), &u8);
    EXPECT_EQ(vl_infix_td(&s8, &s16, 0), &s8);          // two signed: the left
    EXPECT_EQ(vl_infix_td(&u8, &real, 0), &real);
    EXPECT_EQ(vl_infix_td(&real, &u8, 0), &real);
    EXPECT_EQ(vl_infix_td(&u8, &u16, 0), &u16);         // the wider
    EXPECT_EQ(td_width(vl_infix_td(&u8, &s16, 0)), 32); // a signed winner: 32-bit unsigned
    EXPECT_EQ(vl_infix_td(&u8, &s16, 1), &s16);         // kept signed
    EXPECT_EQ(vl_infix_td(&s8, &u8, 0), &u8);           // equal widths, signed left: the right

    // The argument list has no count and must end with a null pointer. A real wins from the middle
    // of the list as well.
    EXPECT_EQ(vl_max_of_tds(&u8, nullptr), &u8);
    EXPECT_EQ(vl_max_of_tds(&u8, &u16, &u8, nullptr), &u16);
    EXPECT_EQ(vl_max_of_tds(&s8, &u8, nullptr), &u8);
    EXPECT_EQ(vl_max_of_tds(&u8, &real, &u16, nullptr), &real);
    EXPECT_EQ(td_width(vl_max_of_tds(&u8, &s32, nullptr)), 32);
    // The width of 32 alone proves little, since s32 has it too. The kind shows that the signed
    // winner was replaced by an unsigned type.
    EXPECT_EQ(vl_max_of_tds(&u8, &s32, nullptr)->kind, TD_REG);
    // A real operand gives way to the other one, whichever side it stands on.
    EXPECT_EQ(vl_governing_td(&real, &u8), &u8);
    EXPECT_EQ(vl_governing_td(&u8, &real), &u8);

    type_desc cat{}, rep{};
    // A concatenation adds the widths, 8 + 16 + 8 = 32, and is unsigned even though one part is
    // signed.
    vl_sum_of_tds(&cat, &u8, &s16, &u8, nullptr);
    EXPECT_EQ(td_width(&cat), 32);
    EXPECT_EQ(cat.kind, TD_REG);
    // The first word of a vreg holds the value bits and the second marks unknown bits, so both
    // counts here are fully known. Three copies of 8 bits give 24.
    vreg three = {3, 0}, zero = {0, 0};
    type_desc i32{};
    vl_init_type(&i32, TD_REG_SIGNED, 31, 0);
    vl_replicate_td(&rep, &three, &i32, &u8);
    EXPECT_EQ(td_width(&rep), 24);
    vl_replicate_td(&rep, &zero, &i32, &u8);
    EXPECT_EQ(td_width(&rep), 8);                       // a count of 0 or less counts as 1
}

std::vector<std::string> errors;
// Because this hook returns, the routine that raised the error carries on, and several errors can
// be gathered in one test.
void record_error(const char *text) { errors.push_back(text); }

TEST(TypeDesc, UnknownBitsInBoundsAndCountsAreRuntimeErrors)
{
    // The hook is global. It is put back at the end because the next test relies on the default
    // behaviour.
    void (*saved)(const char *) = vl_runtime_error_hook;
    vl_runtime_error_hook = record_error;
    type_desc i32{}, u8{}, td{};
    vl_init_type(&i32, TD_REG_SIGNED, 31, 0);
    vl_init_type(&u8, TD_REG, 7, 0);
    // The set bit in the second word of x makes its bit 0 unknown.
    vreg x = {0, 1}, seven = {7, 0};
    errors.clear();
    vl_replicate_td(&td, &x, &i32, &u8);
    // Here the right bound is unknown and in the array call below it is the left one, so an
    // unknown bit in either is enough to raise the error.
    vl_init_type_vreg(&td, TD_REG, &seven, &i32, &x, &i32);
    vl_init_array_desc_vreg(&td, &x, &i32, &seven, &i32, &u8);
    EXPECT_EQ(errors, (std::vector<std::string>{"Bad multiplier in multiple-concatenate", "Bad index in range",
                                                "Bad index in array-range"}));
    // Known bounds 7:7 add no fourth error and give a usable width of 1.
    vl_init_type_vreg(&td, TD_REG, &seven, &i32, &seven, &i32);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(td_width(&td), 1);
    vl_runtime_error_hook = saved;
}

std::vector<std::string> fatal_reports;
// The text is copied by its stated length, so no terminating zero is needed.
void keep_report(const char *text, int length) { fatal_reports.push_back(std::string(text, length)); }

TEST(TypeDesc, DefaultRuntimeErrorIsFatalAndMarksTheElaborationFailed)
{
    report_hooks_reset();
    report_hooks.write_assert = keep_report;
    type_desc i32{}, u8{}, td{};
    vl_init_type(&i32, TD_REG_SIGNED, 31, 0);
    vl_init_type(&u8, TD_REG, 7, 0);
    vreg x = {0, 1};
    // The three routines take different arguments, so captureless lambdas bring them to one
    // pointer type and one loop can check them all.
    struct Row {
        const char *text;
        void (*call)(type_desc *, const vreg *, const type_desc *, const type_desc *);
    };
    const Row rows[] = {
        {"Bad index in range",
         [](type_desc *d, const vreg *v, const type_desc *t, const type_desc *) {
             vl_init_type_vreg(d, TD_REG, v, t, v, t);
         }},
        {"Bad index in array-range",
         [](type_desc *d, const vreg *v, const type_desc *t, const type_desc *e) {
             vl_init_array_desc_vreg(d, v, t, v, t, e);
         }},
        {"Bad multiplier in multiple-concatenate",
         [](type_desc *d, const vreg *v, const type_desc *t, const type_desc *e) { vl_replicate_td(d, v, t, e); }},
    };
    for (const Row &r : rows) {
        // Flag and list are cleared for each row, otherwise the result of an earlier row could
        // make a later one pass.
        elab_error = 0;
        fatal_reports.clear();
        // In the two range rows x is both bounds, yet a single report is expected from each call.
        r.call(&td, &x, &i32, &u8);
        EXPECT_EQ(elab_error, 1) << r.text;
        ASSERT_EQ(fatal_reports.size(), 1u) << r.text;
        EXPECT_NE(fatal_reports[0].find(r.text), std::string::npos) << fatal_reports[0];
        EXPECT_NE(fatal_reports[0].find("Fatal"), std::string::npos) << fatal_reports[0];
    }
    elab_error = 0;
    report_hooks_reset();
}

TEST(TypeDesc, PhysicalUnitsListedInArgumentOrder)
{
    type_desc td{};
    // The 3 after the direction is the number of name and value pairs that follow, and the routine
    // returns the descriptor it was given.
    EXPECT_EQ(init_physical_desc(&td, 0, 4, 0, 1000000000, 1, 3, "OHM", 1, "KOHM", 1000, "MOHM", 1000000), &td);
    EXPECT_EQ(td.kind, TD_PHYS);
    EXPECT_EQ(td_high(&td), 1000000000);
    EXPECT_EQ(td_low(&td), 0);
    const td_unit *u = static_cast<const td_unit *>(td.element);
    ASSERT_NE(u, nullptr);
    const char *names[] = {"OHM", "KOHM", "MOHM"};
    const int64_t values[] = {1, 1000, 1000000};
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(u[i].name, names[i]);
        EXPECT_EQ(u[i].value, values[i]);
    }
    EXPECT_EQ(u[3].name, nullptr);   // the end of the list
    type_desc none{};
    // With no units the element still points to a list, which holds just the end mark, so a reader
    // can walk it without a null check.
    init_physical_desc(&none, 0, 4, 0, 10, 1, 0);
    EXPECT_EQ(static_cast<const td_unit *>(none.element)[0].name, nullptr);
}

}  // namespace
