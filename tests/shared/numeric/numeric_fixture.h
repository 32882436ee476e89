// Test fixture of the numeric operator tests: operand descriptors, a report
// recorder in place of the plain rt_report body, and the table of every
// built-in routine by name with its argument and result kinds.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shared/base/messages.h"
#include "shared/numeric/numeric_engine.h"
#include "shared/numeric/numeric_std.h"
#include "shared/base/pools.h"
#include "shared/numeric/std_logic_arith.h"

namespace numtest {

// Two reports are equal only when both severity and text match exactly. Comparing two report
// vectors with == therefore also checks how many reports were written and in which order.
struct report {
    int severity;
    std::string text;
    bool operator==(const report &o) const { return severity == o.severity && text == o.text; }
};
// Every report written since the last clear.
std::vector<report> &reports();

// Element types of operands.
inline type_desc *elem_type(bool bit)
{
    // The order of the literals is the element coding: a literal's index is its code, so '0' is 2
    // and '1' is 3 here, but 0 and 1 in the two-literal table. The same order is repeated in
    // vec::set, text_of and pos_of, and all of them must change together.
    static const char *const stdlit[9] = { "'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'" };
    static const char *const bitlit[2] = { "'0'", "'1'" };
    // One descriptor per element type lives for the whole program and is shared by every vec. Each
    // call rewrites it with the same values, so pointers handed out earlier stay usable. Nobody
    // owns or frees it, and copies of a vec may point at the same one.
    static type_desc std_td, bit_td;
    type_desc *td = bit ? &bit_td : &std_td;
    td->kind = TD_ENUM;
    td->direction = 1;
    td->size = 1;
    td->left.w.lo = 0;
    // Bounds are literal positions, not characters: 0 to 1 for the two-literal type, 0 to 8 for
    // the nine-literal one. text_of later tells the two types apart by this range alone.
    td->right.w.lo = bit ? 1 : 8;
    td->low.w.lo = 0;
    td->high.w.lo = bit ? 1 : 8;
    // For an enumeration the element field holds the table of literals, whereas for an array (see
    // vec::set) it holds the element type's descriptor. The cast also drops const, so the table
    // must not be written through this field.
    td->element = bit ? (void *)bitlit : (void *)stdlit;
    return td;
}

// An operand: its descriptor and elements, built from text such as "01XL".
struct vec {
    // Value-initialised, so descriptor words that set() does not assign start at zero. It holds no
    // pointer into the vec itself, which keeps a copied vec valid on its own.
    type_desc td{};
    // One code per byte, leftmost element first whatever the direction of the range.
    std::vector<uint8_t> e;
    vec() = default;
    // By default the elements are of the nine-literal type and the range is descending.
    vec(const std::string &text, bool bit = false, bool ascending = false) { set(text, bit, ascending); }
    // Rebuilds the operand completely, so a vec can be reused. A pointer taken from p() before the
    // call must not be used after it, because the buffer may have moved.
    void set(const std::string &text, bool bit, bool ascending)
    {
        // The position of a character here is its element code, so "01XL" becomes 2, 3, 1, 6. The
        // search is case-sensitive, and text for nine-literal operands must use only these
        // characters; any other one is stored as 255, which is no element code.
        static const char codes[] = "UX01ZWLH-";
        e.clear();
        for (char c : text) {
            // With bit elements '1' gives 1 and every other character gives 0, so the codes differ
            // from the nine-literal ones, where '1' is 3.
            if (bit)
                e.push_back(c == '1' ? 1 : 0);
            else
                e.push_back((uint8_t)(std::string(codes).find(c)));
        }
        // The length comes from the text, not from e, because e receives a padding byte below when
        // the text is empty.
        int n = (int)text.size();
        td.kind = TD_ARRAY;
        td.size = n;
        td.element = elem_type(bit);
        // Both directions describe the same elements in the same order, only the index range
        // differs. Four characters give 1 to 4 ascending and 3 downto 0 descending. The ascending
        // range starts at 1 rather than 0, so a routine that takes an index for an offset gives a
        // different result. For empty text the bounds become 1 to 0 or -1 downto 0, both of which
        // are null ranges.
        if (ascending) {
            td.direction = 1;
            td.left.w.lo = 1;
            td.right.w.lo = n;
            td.low.w.lo = 1;
            td.high.w.lo = n;
        } else {
            td.direction = -1;
            // Left is the high bound in a descending range, so left pairs with high and right with
            // low, the reverse of the ascending branch.
            td.left.w.lo = n - 1;
            td.right.w.lo = 0;
            td.high.w.lo = n - 1;
            td.low.w.lo = 0;
        }
        // data() of an empty vector may be null. The extra byte is not part of the operand:
        // td.size stays 0 and the range stays null.
        if (e.empty())
            e.push_back(0);   // a valid address for a null array
    }
    // Points into e, so it holds only until the next set() or the end of the vec.
    const uint8_t *p() const { return e.data(); }
};

// Text of an array result ("01X..."), its elements read by its element type.
inline std::string text_of(numeric_array a)
{
    // Descriptor and elements are both taken from the result, so the text follows the length and
    // element type the routine wrote, not what the test expected.
    const type_desc *td = numeric_array_type(a);
    const uint8_t *e = numeric_array_elems(a);
    int n = num_length(td);
    const type_desc *el = td_element(td);
    // The kind is judged by the number of literals: 1 - 0 + 1 = 2 means bit elements, 8 - 0 + 1 =
    // 9 the nine-literal type. A result without an element descriptor is read as nine-literal.
    bool bit = el && td_high(el) - td_low(el) + 1 == 2;
    std::string s;
    for (int i = 0; i < n; i++)
        s += bit ? (e[i] ? '1' : '0') : (e[i] < 9 ? "UX01ZWLH-"[e[i]] : '?');
    return s;
}

// The text of a result, after which the result is freed (results are the
// caller's; unary "+" returns its operand, which is not).
inline std::string take_text(numeric_array a, const type_desc *operand = nullptr)
{
    // The text is copied out before the free, since the elements cannot be read afterwards.
    std::string s = text_of(a);
    // The address of the descriptor decides ownership. A routine that hands back its operand
    // returns the caller's own descriptor, which sits inside a vec and did not come from the pool,
    // so it must not reach mem_free. For a fresh result, freeing the descriptor's address releases
    // the result.
    if (numeric_array_type(a) != operand)
        mem_free(numeric_array_type(a));
    return s;
}

// Gives the element code of a character: 'X' is 1, '1' is 3, '-' is 8. A character outside the
// nine gives -1.
inline int pos_of(char c) { return (int)std::string("UX01ZWLH-").find(c); }

// A common pointer type that lets routines with different parameters share one table. It must
// never be called as it stands: calling a function through the wrong type is undefined, so
// run_case casts each pointer back to its real type first.
typedef void (*numeric_fn)(void);
enum routine_sig { SIG_VV_A, SIG_VN_A, SIG_NV_A, SIG_V_A, SIG_NN_A, SIG_VV_B, SIG_VN_B, SIG_NV_B, SIG_NN_B, SIG_V_I, SIG_N_I };
struct routine_entry {
    const char *name;
    // Must describe the true parameters of fn. The cast in the table hides a mismatch from the
    // compiler, and run_case would then call the routine through the wrong type.
    int sig;
    numeric_fn fn;
};

// Test cases select a routine by the name string, so it has to be spelled as the cases spell it.
// Being an inline variable, the table exists once however many sources include the header. Check
// the signature against the routine's declaration when adding a row; VN and NV are easily swapped,
// as in numstd_minus_unu (vector first) and numstd_minus_nuu (number first).
inline const routine_entry routine_table[] = {
    { "numstd_abs_ss", SIG_V_A, (numeric_fn)numstd_abs_ss },
    { "numstd_unary_minus_ss", SIG_V_A, (numeric_fn)numstd_unary_minus_ss },
    { "numstd_plus_uuu", SIG_VV_A, (numeric_fn)numstd_plus_uuu },
    { "numstd_plus_sss", SIG_VV_A, (numeric_fn)numstd_plus_sss },
    { "numstd_plus_unu", SIG_VN_A, (numeric_fn)numstd_plus_unu },
    { "numstd_plus_nuu", SIG_NV_A, (numeric_fn)numstd_plus_nuu },
    { "numstd_plus_sis", SIG_VN_A, (numeric_fn)numstd_plus_sis },
    { "numstd_plus_iss", SIG_NV_A, (numeric_fn)numstd_plus_iss },
    { "numstd_minus_uuu", SIG_VV_A, (numeric_fn)numstd_minus_uuu },
    { "numstd_minus_sss", SIG_VV_A, (numeric_fn)numstd_minus_sss },
    { "numstd_minus_unu", SIG_VN_A, (numeric_fn)numstd_minus_unu },
    { "numstd_minus_nuu", SIG_NV_A, (numeric_fn)numstd_minus_nuu },
    { "numstd_minus_sis", SIG_VN_A, (numeric_fn)numstd_minus_sis },
    { "numstd_minus_iss", SIG_NV_A, (numeric_fn)numstd_minus_iss },
    { "numstd_mult_uuu", SIG_VV_A, (numeric_fn)numstd_mult_uuu },
    { "numstd_mult_sss", SIG_VV_A, (numeric_fn)numstd_mult_sss },
    { "numstd_mult_unu", SIG_VN_A, (numeric_fn)numstd_mult_unu },
    { "numstd_mult_nuu", SIG_NV_A, (numeric_fn)numstd_mult_nuu },
    { "numstd_mult_sis", SIG_VN_A, (numeric_fn)numstd_mult_sis },
    { "numstd_mult_iss", SIG_NV_A, (numeric_fn)numstd_mult_iss },
    { "numstd_div_uuu", SIG_VV_A, (numeric_fn)numstd_div_uuu },
    { "numstd_div_sss", SIG_VV_A, (numeric_fn)numstd_div_sss },
    { "numstd_div_unu", SIG_VN_A, (numeric_fn)numstd_div_unu },
    { "numstd_div_nuu", SIG_NV_A, (numeric_fn)numstd_div_nuu },
    { "numstd_div_sis", SIG_VN_A, (numeric_fn)numstd_div_sis },
    { "numstd_div_iss", SIG_NV_A, (numeric_fn)numstd_div_iss },
    { "numstd_rem_uuu", SIG_VV_A, (numeric_fn)numstd_rem_uuu },
    { "numstd_rem_sss", SIG_VV_A, (numeric_fn)numstd_rem_sss },
    { "numstd_rem_unu", SIG_VN_A, (numeric_fn)numstd_rem_unu },
    { "numstd_rem_nuu", SIG_NV_A, (numeric_fn)numstd_rem_nuu },
    { "numstd_rem_sis", SIG_VN_A, (numeric_fn)numstd_rem_sis },
    { "numstd_rem_iss", SIG_NV_A, (numeric_fn)numstd_rem_iss },
    { "numstd_mod_uuu", SIG_VV_A, (numeric_fn)numstd_mod_uuu },
    { "numstd_mod_sss", SIG_VV_A, (numeric_fn)numstd_mod_sss },
    { "numstd_mod_unu", SIG_VN_A, (numeric_fn)numstd_mod_unu },
    { "numstd_mod_nuu", SIG_NV_A, (numeric_fn)numstd_mod_nuu },
    { "numstd_mod_sis", SIG_VN_A, (numeric_fn)numstd_mod_sis },
    { "numstd_mod_iss", SIG_NV_A, (numeric_fn)numstd_mod_iss },
    { "numstd_gt_uu", SIG_VV_B, (numeric_fn)numstd_gt_uu },
    { "numstd_gt_ss", SIG_VV_B, (numeric_fn)numstd_gt_ss },
    { "numstd_gt_nu", SIG_NV_B, (numeric_fn)numstd_gt_nu },
    { "numstd_gt_is", SIG_NV_B, (numeric_fn)numstd_gt_is },
    { "numstd_gt_un", SIG_VN_B, (numeric_fn)numstd_gt_un },
    { "numstd_gt_si", SIG_VN_B, (numeric_fn)numstd_gt_si },
    { "numstd_lt_uu", SIG_VV_B, (numeric_fn)numstd_lt_uu },
    { "numstd_lt_ss", SIG_VV_B, (numeric_fn)numstd_lt_ss },
    { "numstd_lt_nu", SIG_NV_B, (numeric_fn)numstd_lt_nu },
    { "numstd_lt_is", SIG_NV_B, (numeric_fn)numstd_lt_is },
    { "numstd_lt_un", SIG_VN_B, (numeric_fn)numstd_lt_un },
    { "numstd_lt_si", SIG_VN_B, (numeric_fn)numstd_lt_si },
    { "numstd_lte_uu", SIG_VV_B, (numeric_fn)numstd_lte_uu },
    { "numstd_lte_ss", SIG_VV_B, (numeric_fn)numstd_lte_ss },
    { "numstd_lte_nu", SIG_NV_B, (numeric_fn)numstd_lte_nu },
    { "numstd_lte_is", SIG_NV_B, (numeric_fn)numstd_lte_is },
    { "numstd_lte_un", SIG_VN_B, (numeric_fn)numstd_lte_un },
    { "numstd_lte_si", SIG_VN_B, (numeric_fn)numstd_lte_si },
    { "numstd_gte_uu", SIG_VV_B, (numeric_fn)numstd_gte_uu },
    { "numstd_gte_ss", SIG_VV_B, (numeric_fn)numstd_gte_ss },
    { "numstd_gte_nu", SIG_NV_B, (numeric_fn)numstd_gte_nu },
    { "numstd_gte_is", SIG_NV_B, (numeric_fn)numstd_gte_is },
    { "numstd_gte_un", SIG_VN_B, (numeric_fn)numstd_gte_un },
    { "numstd_gte_si", SIG_VN_B, (numeric_fn)numstd_gte_si },
    { "numstd_eq_uu", SIG_VV_B, (numeric_fn)numstd_eq_uu },
    { "numstd_eq_ss", SIG_VV_B, (numeric_fn)numstd_eq_ss },
    { "numstd_eq_nu", SIG_NV_B, (numeric_fn)numstd_eq_nu },
    { "numstd_eq_is", SIG_NV_B, (numeric_fn)numstd_eq_is },
    { "numstd_eq_un", SIG_VN_B, (numeric_fn)numstd_eq_un },
    { "numstd_eq_si", SIG_VN_B, (numeric_fn)numstd_eq_si },
    { "numstd_neq_uu", SIG_VV_B, (numeric_fn)numstd_neq_uu },
    { "numstd_neq_ss", SIG_VV_B, (numeric_fn)numstd_neq_ss },
    { "numstd_neq_nu", SIG_NV_B, (numeric_fn)numstd_neq_nu },
    { "numstd_neq_is", SIG_NV_B, (numeric_fn)numstd_neq_is },
    { "numstd_neq_un", SIG_VN_B, (numeric_fn)numstd_neq_un },
    { "numstd_neq_si", SIG_VN_B, (numeric_fn)numstd_neq_si },
    { "numstd_resize_sns", SIG_VN_A, (numeric_fn)numstd_resize_sns },
    { "numstd_resize_unu", SIG_VN_A, (numeric_fn)numstd_resize_unu },
    { "numstd_conv_integer_un", SIG_V_I, (numeric_fn)numstd_conv_integer_un },
    { "numstd_conv_integer_un2", SIG_V_I, (numeric_fn)numstd_conv_integer_un2 },
    { "numstd_conv_integer_si", SIG_V_I, (numeric_fn)numstd_conv_integer_si },
    { "numstd_conv_unsigned_nu", SIG_NN_A, (numeric_fn)numstd_conv_unsigned_nu },
    { "numstd_conv_signed_is", SIG_NN_A, (numeric_fn)numstd_conv_signed_is },
    { "numstd_match_xx", SIG_NN_B, (numeric_fn)numstd_match_xx },
    { "numstd_array_match_1164", SIG_VV_B, (numeric_fn)numstd_array_match_1164 },
    { "numstd_to01_uu", SIG_VN_A, (numeric_fn)numstd_to01_uu },
    { "numstd_to01_ss", SIG_VN_A, (numeric_fn)numstd_to01_ss },
    { "numbit_conv_unsigned_nu", SIG_NN_A, (numeric_fn)numbit_conv_unsigned_nu },
    { "numbit_conv_signed_is", SIG_NN_A, (numeric_fn)numbit_conv_signed_is },
    { "stdarith_plus_uuu", SIG_VV_A, (numeric_fn)stdarith_plus_uuu },
    { "stdarith_plus_sss", SIG_VV_A, (numeric_fn)stdarith_plus_sss },
    { "stdarith_plus_uss", SIG_VV_A, (numeric_fn)stdarith_plus_uss },
    { "stdarith_plus_sus", SIG_VV_A, (numeric_fn)stdarith_plus_sus },
    { "stdarith_plus_uiu", SIG_VN_A, (numeric_fn)stdarith_plus_uiu },
    { "stdarith_plus_iuu", SIG_NV_A, (numeric_fn)stdarith_plus_iuu },
    { "stdarith_plus_sis", SIG_VN_A, (numeric_fn)stdarith_plus_sis },
    { "stdarith_plus_iss", SIG_NV_A, (numeric_fn)stdarith_plus_iss },
    { "stdarith_plus_uxu", SIG_VN_A, (numeric_fn)stdarith_plus_uxu },
    { "stdarith_plus_xuu", SIG_NV_A, (numeric_fn)stdarith_plus_xuu },
    { "stdarith_plus_sxs", SIG_VN_A, (numeric_fn)stdarith_plus_sxs },
    { "stdarith_plus_xss", SIG_NV_A, (numeric_fn)stdarith_plus_xss },
    { "stdarith_minus_uuu", SIG_VV_A, (numeric_fn)stdarith_minus_uuu },
    { "stdarith_minus_sss", SIG_VV_A, (numeric_fn)stdarith_minus_sss },
    { "stdarith_minus_uss", SIG_VV_A, (numeric_fn)stdarith_minus_uss },
    { "stdarith_minus_sus", SIG_VV_A, (numeric_fn)stdarith_minus_sus },
    { "stdarith_minus_uiu", SIG_VN_A, (numeric_fn)stdarith_minus_uiu },
    { "stdarith_minus_iuu", SIG_NV_A, (numeric_fn)stdarith_minus_iuu },
    { "stdarith_minus_sis", SIG_VN_A, (numeric_fn)stdarith_minus_sis },
    { "stdarith_minus_iss", SIG_NV_A, (numeric_fn)stdarith_minus_iss },
    { "stdarith_minus_uxu", SIG_VN_A, (numeric_fn)stdarith_minus_uxu },
    { "stdarith_minus_xuu", SIG_NV_A, (numeric_fn)stdarith_minus_xuu },
    { "stdarith_minus_sxs", SIG_VN_A, (numeric_fn)stdarith_minus_sxs },
    { "stdarith_minus_xss", SIG_NV_A, (numeric_fn)stdarith_minus_xss },
    { "stdarith_unary_plus_uu", SIG_V_A, (numeric_fn)stdarith_unary_plus_uu },
    { "stdarith_unary_plus_ss", SIG_V_A, (numeric_fn)stdarith_unary_plus_ss },
    { "stdarith_unary_minus_ss", SIG_V_A, (numeric_fn)stdarith_unary_minus_ss },
    { "stdarith_abs_ss", SIG_V_A, (numeric_fn)stdarith_abs_ss },
    { "stdarith_mult_uuu", SIG_VV_A, (numeric_fn)stdarith_mult_uuu },
    { "stdarith_mult_sss", SIG_VV_A, (numeric_fn)stdarith_mult_sss },
    { "stdarith_mult_sus", SIG_VV_A, (numeric_fn)stdarith_mult_sus },
    { "stdarith_mult_uss", SIG_VV_A, (numeric_fn)stdarith_mult_uss },
    { "stdarith_lt_uu", SIG_VV_B, (numeric_fn)stdarith_lt_uu },
    { "stdarith_lt_ss", SIG_VV_B, (numeric_fn)stdarith_lt_ss },
    { "stdarith_lt_us", SIG_VV_B, (numeric_fn)stdarith_lt_us },
    { "stdarith_lt_su", SIG_VV_B, (numeric_fn)stdarith_lt_su },
    { "stdarith_lt_ui", SIG_VN_B, (numeric_fn)stdarith_lt_ui },
    { "stdarith_lt_iu", SIG_NV_B, (numeric_fn)stdarith_lt_iu },
    { "stdarith_lt_si", SIG_VN_B, (numeric_fn)stdarith_lt_si },
    { "stdarith_lt_is", SIG_NV_B, (numeric_fn)stdarith_lt_is },
    { "stdarith_lte_uu", SIG_VV_B, (numeric_fn)stdarith_lte_uu },
    { "stdarith_lte_ss", SIG_VV_B, (numeric_fn)stdarith_lte_ss },
    { "stdarith_lte_us", SIG_VV_B, (numeric_fn)stdarith_lte_us },
    { "stdarith_lte_su", SIG_VV_B, (numeric_fn)stdarith_lte_su },
    { "stdarith_lte_ui", SIG_VN_B, (numeric_fn)stdarith_lte_ui },
    { "stdarith_lte_iu", SIG_NV_B, (numeric_fn)stdarith_lte_iu },
    { "stdarith_lte_si", SIG_VN_B, (numeric_fn)stdarith_lte_si },
    { "stdarith_lte_is", SIG_NV_B, (numeric_fn)stdarith_lte_is },
    { "stdarith_gt_uu", SIG_VV_B, (numeric_fn)stdarith_gt_uu },
    { "stdarith_gt_ss", SIG_VV_B, (numeric_fn)stdarith_gt_ss },
    { "stdarith_gt_us", SIG_VV_B, (numeric_fn)stdarith_gt_us },
    { "stdarith_gt_su", SIG_VV_B, (numeric_fn)stdarith_gt_su },
    { "stdarith_gt_ui", SIG_VN_B, (numeric_fn)stdarith_gt_ui },
    { "stdarith_gt_iu", SIG_NV_B, (numeric_fn)stdarith_gt_iu },
    { "stdarith_gt_si", SIG_VN_B, (numeric_fn)stdarith_gt_si },
    { "stdarith_gt_is", SIG_NV_B, (numeric_fn)stdarith_gt_is },
    { "stdarith_gte_uu", SIG_VV_B, (numeric_fn)stdarith_gte_uu },
    { "stdarith_gte_ss", SIG_VV_B, (numeric_fn)stdarith_gte_ss },
    { "stdarith_gte_us", SIG_VV_B, (numeric_fn)stdarith_gte_us },
    { "stdarith_gte_su", SIG_VV_B, (numeric_fn)stdarith_gte_su },
    { "stdarith_gte_ui", SIG_VN_B, (numeric_fn)stdarith_gte_ui },
    { "stdarith_gte_iu", SIG_NV_B, (numeric_fn)stdarith_gte_iu },
    { "stdarith_gte_si", SIG_VN_B, (numeric_fn)stdarith_gte_si },
    { "stdarith_gte_is", SIG_NV_B, (numeric_fn)stdarith_gte_is },
    { "stdarith_eq_uu", SIG_VV_B, (numeric_fn)stdarith_eq_uu },
    { "stdarith_eq_ss", SIG_VV_B, (numeric_fn)stdarith_eq_ss },
    { "stdarith_eq_us", SIG_VV_B, (numeric_fn)stdarith_eq_us },
    { "stdarith_eq_su", SIG_VV_B, (numeric_fn)stdarith_eq_su },
    { "stdarith_eq_ui", SIG_VN_B, (numeric_fn)stdarith_eq_ui },
    { "stdarith_eq_iu", SIG_NV_B, (numeric_fn)stdarith_eq_iu },
    { "stdarith_eq_si", SIG_VN_B, (numeric_fn)stdarith_eq_si },
    { "stdarith_eq_is", SIG_NV_B, (numeric_fn)stdarith_eq_is },
    { "stdarith_neq_uu", SIG_VV_B, (numeric_fn)stdarith_neq_uu },
    { "stdarith_neq_ss", SIG_VV_B, (numeric_fn)stdarith_neq_ss },
    { "stdarith_neq_us", SIG_VV_B, (numeric_fn)stdarith_neq_us },
    { "stdarith_neq_su", SIG_VV_B, (numeric_fn)stdarith_neq_su },
    { "stdarith_neq_ui", SIG_VN_B, (numeric_fn)stdarith_neq_ui },
    { "stdarith_neq_iu", SIG_NV_B, (numeric_fn)stdarith_neq_iu },
    { "stdarith_neq_si", SIG_VN_B, (numeric_fn)stdarith_neq_si },
    { "stdarith_neq_is", SIG_NV_B, (numeric_fn)stdarith_neq_is },
    { "stdarith_shl_uuu", SIG_VV_A, (numeric_fn)stdarith_shl_uuu },
    { "stdarith_shl_sus", SIG_VV_A, (numeric_fn)stdarith_shl_sus },
    { "stdarith_shr_uuu", SIG_VV_A, (numeric_fn)stdarith_shr_uuu },
    { "stdarith_shr_sus", SIG_VV_A, (numeric_fn)stdarith_shr_sus },
    { "stdarith_conv_integer_ii", SIG_N_I, (numeric_fn)stdarith_conv_integer_ii },
    { "stdarith_conv_integer_ui", SIG_V_I, (numeric_fn)stdarith_conv_integer_ui },
    { "stdarith_conv_integer_si", SIG_V_I, (numeric_fn)stdarith_conv_integer_si },
    { "stdarith_conv_integer_xz", SIG_N_I, (numeric_fn)stdarith_conv_integer_xz },
    { "stdarith_conv_integer_ui2", SIG_V_I, (numeric_fn)stdarith_conv_integer_ui2 },
    { "stdarith_conv_unsigned_iu", SIG_NN_A, (numeric_fn)stdarith_conv_unsigned_iu },
    { "stdarith_conv_unsigned_uu", SIG_VN_A, (numeric_fn)stdarith_conv_unsigned_uu },
    { "stdarith_conv_unsigned_su", SIG_VN_A, (numeric_fn)stdarith_conv_unsigned_su },
    { "stdarith_conv_unsigned_xu", SIG_NN_A, (numeric_fn)stdarith_conv_unsigned_xu },
    { "stdarith_conv_signed_is", SIG_NN_A, (numeric_fn)stdarith_conv_signed_is },
    { "stdarith_conv_signed_us", SIG_VN_A, (numeric_fn)stdarith_conv_signed_us },
    { "stdarith_conv_signed_ss", SIG_VN_A, (numeric_fn)stdarith_conv_signed_ss },
    { "stdarith_conv_signed_xs", SIG_NN_A, (numeric_fn)stdarith_conv_signed_xs },
    { "stdarith_conv_slv_iv", SIG_NN_A, (numeric_fn)stdarith_conv_slv_iv },
    { "stdarith_conv_slv_uv", SIG_VN_A, (numeric_fn)stdarith_conv_slv_uv },
    { "stdarith_conv_slv_sv", SIG_VN_A, (numeric_fn)stdarith_conv_slv_sv },
    { "stdarith_conv_slv_xv", SIG_NN_A, (numeric_fn)stdarith_conv_slv_xv },
    { "stdarith_zeroextend_vv", SIG_VN_A, (numeric_fn)stdarith_zeroextend_vv },
    { "stdarith_signextend_vv", SIG_VN_A, (numeric_fn)stdarith_signextend_vv },
};

// Linear search for an exact, case-sensitive match; the first row wins if a name occurs twice. The
// returned pointer refers to the static table and is not to be freed. An unknown name gives
// nullptr, which callers must check.
inline const routine_entry *find_routine(const std::string &name)
{
    for (const routine_entry &r : routine_table)
        if (name == r.name)
            return &r;
    return nullptr;
}

// One call of a routine: arguments as u"01X" (STD_ULOGIC elements),
// b"01" (BIT elements), an integer or 'X'; the result as "01X", true/false
// or an integer; the reports it writes.
struct num_case {
    int line = 0;
    std::string routine;
    // Written in the routine's own argument order. run_case sorts them into vectors and scalars,
    // each kind keeping its order.
    std::vector<std::string> args;
    // In the format run_case returns, so the two strings can be compared directly. run_case itself
    // reads neither this field nor the reports.
    std::string result;
    // To be compared with what reports() holds after the call. run_case does not clear the
    // recorder, so it has to be cleared beforehand or reports of an earlier case are still in it.
    std::vector<report> reports;
};

// Three characters is the shortest form, u"" or b"", which stands for a null array. Only the
// prefix and the opening quote are looked at.
inline bool is_vector_arg(const std::string &a) { return a.size() >= 3 && (a[0] == 'u' || a[0] == 'b') && a[1] == '"'; }
// Drops the prefix, the opening quote and the closing quote: u"01X" has 6 characters, so 3 are
// taken from index 2. Call it only after is_vector_arg has accepted the argument, because with
// fewer than 3 characters the unsigned subtraction wraps around.
inline std::string vector_text(const std::string &a) { return a.substr(2, a.size() - 3); }
// Quoted and bare digits differ: '1' in quotes is the element code 3, while a bare 1 is the
// integer 1. Text that does not start with a number gives 0.
inline int scalar_arg(const std::string &a) { return a[0] == '\'' ? pos_of(a[1]) : (int)strtol(a.c_str(), nullptr, 10); }
// Counts the elements that stand for neither 0 nor 1. L and H are left out because they are the
// weak forms of 0 and 1, so "0XL-" gives 2.
inline int metavalue_count(const std::string &v)
{
    int n = 0;
    for (char c : v)
        n += std::string("UXZW-").find(c) != std::string::npos;
    return n;
}
// Runs one case; vector operands are built ascending or descending.
inline std::string run_case(const num_case &r, bool asc, std::string *why)
{
    // The table entry supplies both the function and the signature that decides how it is called.
    const routine_entry *e = find_routine(r.routine);
    if (!e) {
        *why = "no such routine";
        // An empty string is also the proper text of a null array result, so the caller has to
        // look at *why to recognise a failure. On success *why is left untouched, and it should
        // therefore be empty before the call.
        return "";
    }
    // Two slots of each kind suffice because no signature takes more than two arguments. A case
    // must not list more than two of either kind, and must give as many as its routine's signature
    // needs.
    vec v[2];
    int s[2] = { 0, 0 };
    int nv = 0, ns = 0;
    // Vectors and scalars are numbered separately, so the position among the arguments is lost
    // here and restored by the signature below. For the arguments 5 and u"0011" the number lands
    // in s[0] and the vector in v[0], whether the routine takes VN or NV.
    for (const std::string &a : r.args) {
        if (is_vector_arg(a))
            v[nv++].set(vector_text(a), a[0] == 'b', asc);
        else
            s[ns++] = scalar_arg(a);
    }
    // Large enough for any 32-bit integer, the longest being "-2147483648" with 11 characters plus
    // the terminator. The return statements copy it into a std::string before it goes out of
    // scope.
    char buf[32];
    // Each cast must repeat the signature's parameter list exactly, with a vector passed as its
    // descriptor and then its elements. The vecs live until the function returns, so a result that
    // refers to an operand can still be read by take_text.
    switch (e->sig) {
    case SIG_VV_A:
        return take_text(((numeric_array(*)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *))e->fn)(
            &v[0].td, v[0].p(), &v[1].td, v[1].p()));
    case SIG_VN_A:
        return take_text(((numeric_array(*)(const type_desc *, const uint8_t *, int32_t))e->fn)(&v[0].td, v[0].p(), s[0]));
    case SIG_NV_A:
        // Same slots as the VN case but with the number passed first, which matters for operators
        // that do not commute, such as minus or div.
        return take_text(((numeric_array(*)(int32_t, const type_desc *, const uint8_t *))e->fn)(s[0], &v[0].td, v[0].p()));
    case SIG_V_A:
        // The only case that passes the operand's descriptor on, because unary plus returns its
        // operand instead of a new block. Without it, take_text would free the descriptor inside
        // v[0].
        return take_text(((numeric_array(*)(const type_desc *, const uint8_t *))e->fn)(&v[0].td, v[0].p()), &v[0].td);
    case SIG_NN_A:
        return take_text(((numeric_array(*)(int32_t, int32_t))e->fn)(s[0], s[1]));
    case SIG_VV_B:
        // Any nonzero int counts as true, so routines with a B result need not return exactly 1.
        return ((int (*)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *))e->fn)(
                   &v[0].td, v[0].p(), &v[1].td, v[1].p()) ? "true" : "false";
    case SIG_VN_B:
        return ((int (*)(const type_desc *, const uint8_t *, int32_t))e->fn)(&v[0].td, v[0].p(), s[0]) ? "true" : "false";
    case SIG_NV_B:
        return ((int (*)(int32_t, const type_desc *, const uint8_t *))e->fn)(s[0], &v[0].td, v[0].p()) ? "true" : "false";
    case SIG_NN_B:
        return ((int (*)(int32_t, int32_t))e->fn)(s[0], s[1]) ? "true" : "false";
    case SIG_V_I:
        snprintf(buf, sizeof buf, "%d", ((int32_t(*)(const type_desc *, const uint8_t *))e->fn)(&v[0].td, v[0].p()));
        return buf;
    case SIG_N_I:
        snprintf(buf, sizeof buf, "%d", ((int32_t(*)(int32_t))e->fn)(s[0]));
        return buf;
    }
    *why = "bad signature";
    return "";
}

// Formats reports for a failure message, each on its own indented line with the severity in
// brackets, such as [2] followed by the text. Every report adds at least the brackets, so an empty
// string means there were no reports at all, even if a report's text is empty.
inline std::string describe(const std::vector<report> &rs)
{
    std::string s;
    for (const report &m : rs)
        s += "\n    [" + std::to_string(m.severity) + "] " + m.text;
    return s.empty() ? " (none)" : s;
}

} // namespace numtest
