// The library's table of the nine logic values with the enumeration
// literals that stand for each. In a file of its own so that the library's
// programs take it in place of the shared code's spellings.
#include "tkgui/wlf/wlf_internal.h"

#include <cstring>
#include <strings.h>

static const char *const lit_u[] = {"'U'", nullptr};
static const char *const lit_x[] = {"'X'", "'x'", nullptr};
static const char *const lit_0[] = {"'0'", "FALSE", nullptr};
static const char *const lit_1[] = {"'1'", "TRUE", nullptr};
static const char *const lit_z[] = {"'Z'", "'z'", nullptr};
static const char *const lit_w[] = {"'W'", nullptr};
static const char *const lit_l[] = {"'L'", nullptr};
static const char *const lit_h[] = {"'H'", nullptr};
static const char *const lit_dash[] = {"'-'", nullptr};

struct LogicRow {
    const char *const *literals;
    char code;
};
// A row whose code is the zero byte ends the table.
static constexpr LogicRow LOGIC_TABLE[] = {
    {lit_u, 'U'}, {lit_x, 'X'}, {lit_0, '0'}, {lit_1, '1'}, {lit_z, 'Z'},
    {lit_w, 'W'}, {lit_l, 'L'}, {lit_h, 'H'}, {lit_dash, '-'}, {nullptr, 0},
};

const char *const *wlfiLogicLiterals(int position)
{
    if (position < 0 || position >= 9)
        return nullptr;
    return LOGIC_TABLE[position].literals;
}

char wlfiLogicCode(int position) { return position >= 0 && position < 9 ? LOGIC_TABLE[position].code : 0; }

// The shell gives its force words in place of the table's literals.
const char *const *wlfLogicLiteralName(int index) { return wlf_hooks.logic_literal_name(index); }

int wlfLiteralListContains(const char *const *spellings, const char *literal)
{
    if (!spellings || !literal)
        return 0;
    bool exact = literal[0] == '\'';
    for (; *spellings; spellings++)
        if (exact ? strcmp(*spellings, literal) == 0 : strcasecmp(*spellings, literal) == 0)
            return 1;
    return 0;
}
